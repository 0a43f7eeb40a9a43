// What the service does with requests that it must refuse, and with garbage.
#include "service_fixture.h"

#include "service/endpoints.h"
#include "service/signing.h"
#include "service/taobaoke_items.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <pugixml.hpp>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <random>
#include <regex>
#include <thread>
#include <vector>

namespace selvane::test {
namespace {

// Seconds in one day, used to move a stamp three days away from the present.
constexpr std::int64_t kDay = 86400;

// A script request with the query pairs as given, stamped and signed over `signedValues`.
std::string Signed(std::string_view script, const std::string &query, const std::string &signedValues,
                   const std::string &pid = kPid, std::int64_t stamp = std::time(nullptr))
{
    // The same decimal string goes into the query and into the signature, so the two always agree.
    // The caller supplies the signed values in the form the service expects: for example, "0" for
    // cid=0 with an empty keyword.
    const std::string s = std::to_string(stamp);
    // The stamp, pid and sign pairs are appended after the caller's pairs, so the caller's query
    // must not already contain them.
    return std::string(script) + "?" + query + "&stamp=" + s + "&pid=" + pid
        + "&sign=" + SignRequest(pid, s, signedValues);
}

// One bad request and the reply it must get: the HTTP status and the code inside the XML
// error_response.
struct Refusal {
    std::string name;
    std::string target;  // under the service base
    int status;
    int code;
};

class RequestErrorsTest : public ServiceTest {
protected:
    static int Port() { return std::stoi(service->base().substr(service->base().rfind(':') + 1)); }

    // Sends raw bytes on a new connection, ends the sending side and reads until the service closes.
    static std::string SendRaw(const std::string &bytes)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(Port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A 10-second receive timeout ends the read loop even if the service keeps the connection
        // open, so one stuck connection cannot hang the test.
        const timeval limit{10, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        std::string reply;
        // If the connection fails, the reply stays empty. Callers ignore the reply, and only the
        // service's survival is checked later.
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) {
            ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            ::shutdown(fd, SHUT_WR);
            char buffer[4096];
            // The loop stops when recv returns 0 (the service closed the connection) or -1
            // (timeout or error).
            for (ssize_t got; (got = ::recv(fd, buffer, sizeof buffer, 0)) > 0;)
                reply.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(fd);
        return reply;
    }

    // Runs an ordinary client search with cid "0" through the real client class. It is true only
    // when the query succeeds and its first row has a non-empty title.
    static bool SearchStillWorks()
    {
        Tbk_Items_Cond cond;
        cond.pid = kPid;
        cond.url = Url(endpoints::kItemSearch);
        cond.cid = "0";
        TTaobaoke_Items client;
        const ATbk_Items_Info *rows = nullptr;
        return client.Query(cond, {}, rows) && !(*rows)[0].title.empty();
    }
};

// Each refusal must get its HTTP status, an XML error_response with the expected code, and no
// total_results element. The unaltered request is checked first, so each refusal is known to come
// from its one change.
TEST_F(RequestErrorsTest, RefusedRequestsGetAnErrorReplyAndNoRows)
{
    const std::string search(endpoints::kItemSearch);
    const std::string categories(endpoints::kItemCategories);
    const std::string shop(endpoints::kShopItems);
    const std::string convert(endpoints::kLinkConversion);
    // The baseline request: category 0, an empty keyword, and a signature over "0".
    const std::string valid = Signed(search, "fields=title&cid=0&keyword=", "0");
    // Holds 41 numbers, "1000," through "1040,", each with a trailing comma. This gives the
    // conversion endpoint more numbers than it accepts.
    std::string numbers41;
    for (int k = 0; k < 41; ++k)
        numbers41 += std::to_string(1000 + k) + ",";

    // "altered signature" flips the last character between '0' and '1', so it differs whatever it
    // was. "signature over other values" signs cid=0 but sends cid=5. In this table, code 25 goes
    // with signature faults, 29 with the pid, 31 with the stamp, 40 with a missing required value,
    // and 41 with a malformed or out-of-range value. Only the over-long target gets HTTP 414.
    const std::vector<Refusal> refusals{
        {"altered signature", valid.substr(0, valid.size() - 1) + (valid.back() == '0' ? "1" : "0"), 400, 25},
        {"no signature", valid.substr(0, valid.find("&sign=")), 400, 25},
        {"signature over other values", Signed(search, "fields=title&cid=5&keyword=", "0"), 400, 25},
        {"absent keyword signed as empty", Signed(search, "fields=title&cid=0", "0"), 400, 25},
        {"pid with two numbers", Signed(search, "fields=title&cid=0&keyword=", "0", "mm_1_2"), 400, 29},
        {"pid with a letter", Signed(search, "fields=title&cid=0&keyword=", "0", "mm_1_2_x"), 400, 29},
        {"stamp three days old",
         Signed(search, "fields=title&cid=0&keyword=", "0", kPid, std::time(nullptr) - 3 * kDay), 400, 31},
        {"stamp three days ahead",
         Signed(search, "fields=title&cid=0&keyword=", "0", kPid, std::time(nullptr) + 3 * kDay), 400, 31},
        {"no stamp", search + "?fields=title&cid=0&keyword=&pid=" + kPid + "&sign=0", 400, 31},
        {"bad percent sequence", Signed(search, "fields=title&cid=0&keyword=%ZZ", "0"), 400, 41},
        {"key given twice", Signed(search, "fields=title&cid=0&cid=0&keyword=", "0"), 400, 41},
        {"neither category nor keyword", Signed(search, "fields=title&keyword=", ""), 400, 40},
        {"no field list", Signed(search, "cid=0&keyword=", "0"), 400, 40},
        {"page not a number", Signed(search, "fields=title&cid=0&keyword=&page_no=abc", "0abc"), 400, 41},
        {"page zero", Signed(search, "fields=title&cid=0&keyword=&page_no=0", "00"), 400, 41},
        {"page past the bound", Signed(search, "fields=title&cid=0&keyword=&page_no=1001", "01001"), 400, 41},
        {"unknown sort key", Signed(search, "fields=title&cid=0&sort=best&keyword=", "0best"), 400, 41},
        {"unknown credit level", Signed(search, "fields=title&cid=0&keyword=&start_credit=6heart", "06heart"), 400, 41},
        {"guarantee not a flag", Signed(search, "fields=title&cid=0&keyword=&guarantee=yes", "0yes"), 400, 41},
        {"price with three decimals", Signed(search, "fields=title&cid=0&keyword=&start_price=1.234", "01.234"), 400,
         41},
        {"keyword not UTF-8", Signed(search, "fields=title&cid=0&keyword=%FF", "0\xFF"), 400, 41},
        {"keyword too long",
         Signed(search, "fields=title&cid=0&keyword=" + std::string(300, 'a'), "0" + std::string(300, 'a')), 400, 41},
        {"area with an empty place", Signed(search, "fields=title&cid=0&area=%2C&keyword=", "0,"), 400, 41},
        {"categories without parent or list", Signed(categories, "fields=cid", ""), 400, 40},
        {"category list with a gap", Signed(categories, "fields=cid&cids=1,,2", "1,,2"), 400, 41},
        {"shop without nick, query or category", Signed(shop, "fields=title&page_no=1", "1"), 400, 40},
        {"shop in an unknown order", Signed(shop, "fields=title&nicks=a&order_by=best", "abest"), 400, 41},
        {"conversion without numbers", Signed(convert, "fields=num_iid", ""), 400, 40},
        {"conversion of a word", Signed(convert, "fields=num_iid&num_iids=1,x", "1,x"), 400, 41},
        {"conversion of too many numbers", Signed(convert, "fields=num_iid&num_iids=" + numbers41, numbers41), 400, 41},
        {"request too long", Signed(search, "fields=title&cid=0&keyword=&x=" + std::string(5000, 'x'), "0"), 414, 41},
    };

    // ASSERT stops the test here, because refusals prove nothing if the valid request also fails.
    ASSERT_EQ(Fetch(Url(valid)).status, 200) << "the unaltered request must pass";
    for (const Refusal &refusal : refusals) {
        // Puts the case name into any failure message raised inside this loop iteration.
        SCOPED_TRACE(refusal.name);
        const HttpReply reply = Fetch(Url(refusal.target));
        EXPECT_EQ(reply.status, refusal.status);
        EXPECT_EQ(reply.content_type, "text/xml; charset=utf-8");
        pugi::xml_document xml;
        // If the body is not XML, the remaining cases are skipped and the body is printed.
        ASSERT_TRUE(xml.load_string(reply.body.c_str())) << reply.body;
        const pugi::xml_node root = xml.document_element();
        EXPECT_STREQ(root.name(), "error_response");
        EXPECT_EQ(root.child("code").text().as_int(), refusal.code);
        // A refused request must carry no rows.
        EXPECT_FALSE(root.child("total_results"));
    }
}

// The raw connections and the queries with random values must neither stop the service nor be
// answered with anything but a refusal.
TEST_F(RequestErrorsTest, ServiceStaysUpThroughABurstOfGarbage)
{
    // A fixed seed gives the same garbage on every run, so a failure can be repeated.
    std::mt19937 random(20240601);
    const auto randomBytes = [&random](std::size_t count) {
        std::string bytes(count, '\0');
        for (char &byte : bytes)
            byte = static_cast<char>(random() & 0xFF);
        return bytes;
    };
    // Request openings that leave the parser in different states: an empty query, a Content-Length
    // with no body behind it, an over-long target, an over-long header line, an unknown method,
    // and a header section without its closing blank line.
    const std::vector<std::string> shapes{
        "GET /taobao/tbk_items.php?",
        "GET /taobao/tb_items.php?fields=title&nicks=",
        "POST /taobao/tbk_items.php HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n",
        "GET /" + std::string(10000, 'a') + " HTTP/1.1\r\n\r\n",
        "GET / HTTP/1.1\r\n" + std::string(20000, 'h') + "\r\n\r\n",
        "BREW /pot HTTP/1.1\r\n\r\n",
        "GET /pic/123.jpg_sum.jpg HTTP/1.1\r\nHost: x\r\n",
    };
    // Every third round sends 1 to 2000 purely random bytes. The other rounds send a shape, up to
    // 199 random bytes and a request-line ending. The shape index is round % 7.
    for (int round = 0; round < 150; ++round) {
        const std::string &shape = shapes[static_cast<std::size_t>(round) % shapes.size()];
        SendRaw(round % 3 == 0 ? randomBytes(1 + random() % 2000)
                               : shape + randomBytes(random() % 200) + " HTTP/1.1\r\n\r\n");
    }
    // Fifty search requests, each with four random keys whose values are random percent-encoded
    // bytes. Each one is expected to be refused with 400 or 414.
    for (int round = 0; round < 50; ++round) {
        std::string query = "fields=title";
        for (int k = 0; k < 4; ++k) {
            const std::string key = std::vector<std::string>{"cid",  "keyword", "page_no", "sort",
                                                             "area", "pid",     "stamp",   "sign"}[random() % 8];
            query += "&" + key + "=";
            for (char c : randomBytes(random() % 12))
                query += "%" + std::string(1, "0123456789ABCDEF"[(c >> 4) & 0xF]) + "0123456789ABCDEF"[c & 0xF];
        }
        const int status = Fetch(Url(std::string(endpoints::kItemSearch) + "?" + query)).status;
        EXPECT_TRUE(status == 400 || status == 414) << query;
    }
    // After the burst, a normal client search must still return rows.
    EXPECT_TRUE(SearchStillWorks());
}

TEST_F(RequestErrorsTest, EveryRequestLeavesOneAccessLogLine)
{
    // Rereads the whole log on each call and counts its lines.
    const auto lineCount = [] {
        std::ifstream log(service->access_log_path());
        std::size_t lines = 0;
        for (std::string line; std::getline(log, line);)
            ++lines;
        return lines;
    };
    // The service is shared by the suite, so earlier tests' lines are already in the log; only the
    // growth is checked.
    const std::size_t before = lineCount();
    // An unknown path, which is answered with 404.
    Fetch(Url("no/such/page?x=1"));
    Fetch(Url(endpoints::kCounterPage));
    // A line is written once its reply has gone out, so it may trail the reply a little.
    for (int wait = 0; wait < 500 && lineCount() < before + 2; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The wait above lasts at most 500 × 10 ms, which is 5 seconds.
    ASSERT_EQ(lineCount(), before + 2);

    // Each line follows its reply, so the second request's line may come first.
    std::ifstream log(service->access_log_path());
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);)
        lines.push_back(line);
    // The last two lines are taken as this test's, since nothing else requests in between.
    std::vector<std::string> added(lines.end() - 2, lines.end());
    // Orders the two lines so that the /no/such/page line comes first, whichever was written
    // first.
    std::sort(added.begin(), added.end(), [](const std::string &a, const std::string &b) {
        return a.find("/no/such/page") != std::string::npos && b.find("/no/such/page") == std::string::npos;
    });
    // A UTC timestamp with milliseconds, the client address and the method. After them come the
    // quoted target, the status, an integer and a number with three decimals.
    const std::string stamp = R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z 127\.0\.0\.1 GET )";
    // The target is logged with its query string as it was sent.
    EXPECT_TRUE(std::regex_match(added[0], std::regex(stamp + R"("/no/such/page\?x=1" 404 \d+ \d+\.\d{3})")))
        << added[0];
    EXPECT_TRUE(std::regex_match(added[1], std::regex(stamp + R"("/taobao/III/count\.html" 200 \d+ \d+\.\d{3})")))
        << added[1];
}

}  // namespace
}  // namespace selvane::test
