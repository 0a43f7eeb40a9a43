/*
 * Builds the service's fixed refusals and renders any ServiceError as an XML error_response with
 * its code and message, sent with the error's HTTP status. Several refusals share a code and
 * differ only in message or status; for example, RequestTooLong goes out with 414 and
 * InvalidArgument with 400.
 */
#include "server/script_reply.h"

#include "server/xml_writer.h"

namespace selvane::server {

namespace service_errors {

ServiceError ServiceUnavailable()
{
    return {15, "Remote service error", 500};
}

ServiceError InvalidSignature()
{
    return {25, "Invalid signature", 400};
}

ServiceError InvalidPid()
{
    return {29, "Invalid pid", 400};
}

ServiceError InvalidStamp()
{
    return {31, "Invalid stamp", 400};
}

ServiceError MalformedQuery()
{
    return {41, "Invalid arguments: malformed query string", 400};
}

ServiceError MissingArgument(std::string_view what)
{
    return {40, "Missing required arguments: " + std::string(what), 400};
}

ServiceError InvalidArgument(std::string_view key)
{
    return {41, "Invalid arguments: " + std::string(key), 400};
}

ServiceError RequestTooLong()
{
    return {41, "Invalid arguments: request too long", 414};
}

}  // namespace service_errors

ScriptReply ErrorReply(const ServiceError &error)
{
    XmlWriter xml("error_response");
    xml.Element("code", std::to_string(error.code));
    xml.Element("msg", error.message);
    // The reply carries the error's own HTTP status, not the 200 default.
    return {error.status, xml.Finish()};
}

}  // namespace selvane::server
