#pragma once
#include <string>
#include <string_view>

namespace selvane::server {

// A script's answer: an XML document and the HTTP status it goes out with.
struct ScriptReply {
    int status = 200;
    std::string body;
};

// Why a script request is refused. The codes follow the marketplace's API.
struct ServiceError {
    int code = 0;
    std::string message;
    int status = 400;
};

namespace service_errors {
ServiceError ServiceUnavailable();  // the catalog failed
ServiceError InvalidSignature();
ServiceError InvalidPid();
ServiceError InvalidStamp();
ServiceError MalformedQuery();
ServiceError MissingArgument(std::string_view what);
ServiceError InvalidArgument(std::string_view key);
ServiceError RequestTooLong();
}  // namespace service_errors

// <error_response><code>…</code><msg>…</msg></error_response>
ScriptReply ErrorReply(const ServiceError &error);

}  // namespace selvane::server
