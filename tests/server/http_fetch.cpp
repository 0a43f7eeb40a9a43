#include "service_fixture.h"

#include <httplib.h>

namespace selvane::test {

HttpReply Fetch(const std::string &url)
{
    const std::size_t hostStart = url.find("://") + 3;
    const std::size_t pathStart = url.find('/', hostStart);
    httplib::Client client(url.substr(0, pathStart));
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    client.set_url_encode(false);
    const httplib::Result result = client.Get(url.substr(pathStart));
    if (!result)
        return {};
    return {result->status, result->get_header_value("Content-Type"), result->body};
}

}  // namespace selvane::test
