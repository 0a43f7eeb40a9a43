#include "server/request_check.h"

#include "service/signing.h"

#include <gtest/gtest.h>

namespace selvane::server {
namespace {

constexpr std::int64_t kNow = 1300000000;

QueryParams SignedParams(Script script, QueryParams params, std::int64_t stamp = kNow, std::string pid = "mm_1_2_3")
{
    params["pid"] = pid;
    params["stamp"] = std::to_string(stamp);
    params["sign"] = SignRequest(pid, params["stamp"], SignedValues(script, params));
    return params;
}

TEST(RequestCheckTest, SignedValuesFollowEachScriptsOrder)
{
    struct Case {
        Script script;
        QueryParams params;
        std::string values;
    };
    const Case cases[] = {
        {Script::ItemSearch,
         {{"keyword", "k"}, {"cid", "1"}, {"area", "上海"}, {"guarantee", "true"}, {"page_no", "2"}},
         "1上海k2true"},
        // An absent keyword is the word "keyword", which the client never sends.
        {Script::ItemSearch, {{"cid", "1"}, {"start_commissionRate", "9"}}, "1keyword9"},
        {Script::ItemSearch, {{"cid", "1"}, {"keyword", ""}}, "1"},
        {Script::Categories, {{"parent_cid", "0"}, {"cids", "1,2,"}}, "1,2,0"},
        {Script::ShopItems, {{"order_by", "volume"}, {"nicks", "小店"}, {"page_no", "3"}, {"q", "a"}}, "a小店3volume"},
        {Script::LinkConversion, {{"num_iids", "1,2,"}, {"fields", "num_iid"}}, "1,2,"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SignedValues(c.script, c.params), c.values) << c.values;
}

TEST(RequestCheckTest, StampsAreOnlyCheckedForBeingAboutNow)
{
    const std::pair<std::int64_t, bool> cases[] = {
        {kNow, true},
        {kNow - 28800, true},  // a client clock on UTC
        {kNow - kStampTolerance, true},
        {kNow + kStampTolerance, true},
        {kNow - kStampTolerance - 1, false},
        {kNow + kStampTolerance + 1, false},
    };
    for (const auto &[stamp, accepted] : cases) {
        const auto error = CheckSignedRequest(Script::Categories,
                                              SignedParams(Script::Categories, {{"parent_cid", "0"}}, stamp), kNow);
        EXPECT_EQ(!error, accepted) << stamp;
        if (error) {
            EXPECT_EQ(error->code, 31);
        }
    }
}

TEST(RequestCheckTest, PidsAreMmAndThreeNumbers)
{
    const std::pair<std::string, bool> cases[] = {
        {"mm_10000001_0_0", true}, {"mm_1_2_3", true},    {"mm_1_2", false},
        {"mm_1_2_3_4", false},     {"mm__2_3", false},    {"MM_1_2_3", false},
        {"mm_1_2_x", false},       {"mm_1_2_3\n", false}, {"", false},
    };
    for (const auto &[pid, valid] : cases)
        EXPECT_EQ(IsAffiliatePid(pid), valid) << pid;
}

TEST(RequestCheckTest, ASignatureHoldsOnlyForTheValuesItWasMadeOver)
{
    const QueryParams signedParams = SignedParams(Script::ShopItems, {{"nicks", "小店"}, {"page_no", "1"}});
    EXPECT_FALSE(CheckSignedRequest(Script::ShopItems, signedParams, kNow));

    QueryParams otherPage = signedParams;
    otherPage["page_no"] = "2";
    QueryParams otherPid = signedParams;
    otherPid["pid"] = "mm_1_2_4";
    QueryParams upperCase = signedParams;
    for (char &c : upperCase["sign"])
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const QueryParams &params : {otherPage, otherPid, upperCase}) {
        const auto error = CheckSignedRequest(Script::ShopItems, params, kNow);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code, 25);
    }
}

}  // namespace
}  // namespace selvane::server
