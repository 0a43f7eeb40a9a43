#pragma once
#include "catalog_model.h"
#include "test_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace selvane::test {

inline constexpr char kPid[] = "mm_10000001_0_0";

// One service and its catalog model for a whole suite: seeding and starting take longer than the checks.
class ServiceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        service = std::make_unique<TestService>();
        model = std::make_unique<CatalogModel>(CatalogModel::Load(service->catalog_path()));
    }
    static void TearDownTestSuite()
    {
        model.reset();
        service.reset();
    }

    static std::string Url(std::string_view path) { return service->base() + std::string(path); }

    static inline std::unique_ptr<TestService> service;
    static inline std::unique_ptr<CatalogModel> model;
};

struct HttpReply {
    int status = 0;  // 0: no reply
    std::string content_type;
    std::string body;
};

// A GET of a full URL on the test service, the target sent exactly as given.
HttpReply Fetch(const std::string &url);

}  // namespace selvane::test
