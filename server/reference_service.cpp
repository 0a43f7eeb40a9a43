/*
 * Runs the HTTP service. Create opens the catalog, the optional access log and the release,
 * configures and binds the server, and sets the public base URL from the bound port. It then
 * builds the static pages and registers the routes. Script routes parse the query, pass a
 * ScriptContext with the current clock to an Answer function and send its reply as XML; other
 * routes serve pictures, rank images, item and shop pages and the release archive. A thread-local
 * start time carries each request's timing from the pre-routing handler to the logger, and Run and
 * Stop share a mutex so that a Stop arriving before or during Run's start still ends the service.
 */
#include "server/reference_service.h"

#include "server/access_log.h"
#include "server/catalog.h"
#include "server/category_list.h"
#include "server/item_picture.h"
#include "server/item_search.h"
#include "server/link_convert.h"
#include "server/param_values.h"
#include "server/public_addresses.h"
#include "server/request_check.h"
#include "server/request_limits.h"
#include "server/shop_items.h"
#include "server/site_pages.h"
#include "server/software_release.h"
#include "server/static_site.h"

#include "service/endpoints.h"
#include "service/fixed_tables.h"

#include <httplib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

namespace selvane::server {

namespace {

constexpr const char *kXmlType = "text/xml; charset=utf-8";
constexpr const char *kHtmlType = "text/html; charset=utf-8";
constexpr const char *kTextType = "text/plain; charset=utf-8";

// Requests that trickle in are cut off after this long without data.
constexpr std::chrono::seconds kReadTimeout{5};
constexpr std::chrono::seconds kWriteTimeout{5};
// Upper bound, in bytes, on a request body, handed to the library.
constexpr std::size_t kMaxPayload = 16 * 1024;
// Requests on one connection before it is closed (the library's default is 5).
constexpr std::size_t kKeepAliveRequests = 1000;

using Answer = ScriptReply (*)(const ScriptContext &, const QueryParams &);

std::int64_t SystemClock()
{
    // Whole seconds since the Unix epoch, the clock that signed requests are checked against.
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string Path(std::string_view relative)
{
    return "/" + std::string(relative);
}

// A file name as a route pattern that matches only itself.
std::string LiteralPattern(std::string_view text)
{
    std::string pattern;
    for (const char c : text) {
        // Each regex metacharacter is escaped, so "app-1.2.zip" becomes "app-1\.2\.zip".
        if (std::string_view(".^$|()[]{}*+?\\").find(c) != std::string_view::npos)
            pattern += '\\';
        pattern += c;
    }
    return pattern;
}

// A file open for reading; it stays readable even when replaced or removed meanwhile.
struct OpenFile {
    // -1 means no descriptor, so a failed open leaves nothing for the destructor to close.
    int fd = -1;
    std::size_t size = 0;
    ~OpenFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

std::shared_ptr<const OpenFile> OpenRegularFile(const std::filesystem::path &path)
{
    // Returned through shared_ptr so that a streaming reply can keep the descriptor open until its
    // last read.
    auto file = std::make_shared<OpenFile>();
    file->fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    // A failed open, a failed fstat, or a directory or other non-regular file gives no file;
    // returning drops the pointer, whose destructor closes any descriptor opened.
    if (file->fd < 0 || ::fstat(file->fd, &status) != 0 || !S_ISREG(status.st_mode))
        return nullptr;
    file->size = static_cast<std::size_t>(status.st_size);
    return file;
}

// The time at which the request being handled on this thread reached routing.
thread_local std::optional<std::chrono::steady_clock::time_point> t_requestStart;

}  // namespace

struct ReferenceService::Parts {
    httplib::Server http;
    std::unique_ptr<Catalog> catalog;
    std::unique_ptr<AccessLog> access_log;
    // Holds an empty base until Create knows the bound port.
    PublicAddresses addresses{""};
    SoftwareRelease release;
    // Opened anew for each download, so that a release can be replaced while the service runs.
    std::filesystem::path release_archive;
    StaticSite site;
    // The bound port, or -1 when binding failed.
    int port = 0;
};

std::unique_ptr<ReferenceService> ReferenceService::Create(const ServiceConfig &config, std::string &error)
{
    auto parts = std::make_unique<Parts>();
    // A failing step returns nullptr, and `parts` is destroyed with everything opened so far.
    parts->catalog = Catalog::Open(config.catalog_path, error);
    if (!parts->catalog)
        return nullptr;
    // The access log is optional; with an empty path, no request is written.
    if (!config.access_log.empty() && !(parts->access_log = AccessLog::Open(config.access_log, error)))
        return nullptr;
    if (!config.release_dir.empty()) {
        const auto release = LoadRelease(config.release_dir, error);
        if (!release)
            return nullptr;
        parts->release = *release;
        parts->release_archive = std::filesystem::path(config.release_dir) / release->archive_file;
    }

    // Set before binding: connections take their socket options from the listening socket.
    const auto threads = static_cast<std::size_t>(config.threads);
    // The pool is created with config.threads workers whenever the server asks for its task queue.
    parts->http.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    parts->http.set_read_timeout(kReadTimeout);
    parts->http.set_write_timeout(kWriteTimeout);
    // Idle keep-alive connections are closed after the same 5 seconds as a slow read.
    parts->http.set_keep_alive_timeout(kReadTimeout.count());
    parts->http.set_keep_alive_max_count(kKeepAliveRequests);
    parts->http.set_payload_max_length(kMaxPayload);
    // Headers and body go out in separate writes; without this the body waits on a delayed ACK.
    parts->http.set_tcp_nodelay(true);
    // The library's default shares the port with any other process bound to it; a second
    // service on a port in use must fail instead.
    parts->http.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    // Port 0 asks the library for any free port, which then becomes the reported one; otherwise
    // the configured port is kept on success, and -1 marks failure.
    parts->port = config.port == 0 ? parts->http.bind_to_any_port(config.host)
                                   : (parts->http.bind_to_port(config.host, config.port) ? config.port : -1);
    if (parts->port < 0) {
        error = "cannot listen on " + config.host + ":" + std::to_string(config.port);
        return nullptr;
    }
    // Without a public URL the base is built from the host and the bound port, so addresses are
    // right even when the port was chosen at bind time.
    parts->addresses
        = PublicAddresses(config.public_url.empty() ? "http://" + config.host + ":" + std::to_string(parts->port) + "/"
                                                    : config.public_url);
    // Built only now because the pages embed addresses made from the final base URL.
    auto site = BuildStaticSite(*parts->catalog, parts->addresses);
    if (!site) {
        error = "cannot read the catalog " + config.catalog_path;
        return nullptr;
    }
    parts->site = std::move(*site);

    std::unique_ptr<ReferenceService> service(new ReferenceService(std::move(parts)));
    // Routes capture references into Parts, which the service owns for as long as the server runs.
    service->Route();
    return service;
}

ReferenceService::ReferenceService(std::unique_ptr<Parts> parts)
    : m_parts(std::move(parts))
{
}

ReferenceService::~ReferenceService() = default;

int ReferenceService::port() const
{
    return m_parts->port;
}

const std::string &ReferenceService::public_url() const
{
    return m_parts->addresses.base();
}

bool ReferenceService::Run()
{
    {
        std::lock_guard lock(m_runMutex);
        // After an earlier Stop, Run never listens and reports success.
        if (m_stopRequested)
            return true;
        m_runEntered = true;
    }
    // Blocks serving requests until stop() ends the accept loop; returns false if listening fails.
    const bool served = m_parts->http.listen_after_bind();
    // Lets a waiting Stop give up when the server never reached its accept loop.
    m_runFinished = true;
    return served;
}

void ReferenceService::Stop()
{
    {
        std::lock_guard lock(m_runMutex);
        m_stopRequested = true;
        // Run has not begun yet; it will see the flag and return without listening.
        if (!m_runEntered)
            return;
    }
    // The server ignores a stop until its accept loop has begun.
    while (!m_parts->http.is_running() && !m_runFinished)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Also reached when Run's listen failed: m_runFinished ends the wait, since is_running would
    // never turn true then.
    m_parts->http.stop();
}

void ReferenceService::Route()
{
    Parts &p = *m_parts;
    httplib::Server &http = p.http;

    http.set_pre_routing_handler([](const httplib::Request &req, httplib::Response &res) {
        // Recorded before the length check, so even a rejected target gets a duration in the log.
        t_requestStart = std::chrono::steady_clock::now();
        // Over-long targets get the XML RequestTooLong error without reaching any route.
        if (req.target.size() <= kMaxTargetLength)
            return httplib::Server::HandlerResponse::Unhandled;
        const ScriptReply reply = ErrorReply(service_errors::RequestTooLong());
        res.status = reply.status;
        res.set_content(reply.body, kXmlType);
        return httplib::Server::HandlerResponse::Handled;
    });
    http.set_logger([&p](const httplib::Request &req, const httplib::Response &res) {
        std::optional<std::chrono::microseconds> duration;
        if (t_requestStart)
            duration = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now()
                                                                             - *t_requestStart);
        // Cleared so that the next request on this worker thread never uses a stale start.
        t_requestStart.reset();
        // A streamed reply has no body here; the length it went out with is in its header.
        const std::size_t bytes = res.body.empty()
            ? static_cast<std::size_t>(res.get_header_value<std::uint64_t>("Content-Length"))
            : res.body.size();
        // Without an access log the measured values are discarded.
        if (p.access_log)
            p.access_log->Write({std::chrono::system_clock::now(), req.remote_addr,
                                 req.method.empty() ? "-" : req.method, req.target, res.status, bytes, duration});
    });
    // Any exception from a handler becomes the service-unavailable XML error, and its detail is
    // dropped.
    http.set_exception_handler([](const httplib::Request &, httplib::Response &res, std::exception_ptr) {
        const ScriptReply reply = ErrorReply(service_errors::ServiceUnavailable());
        res.status = reply.status;
        res.set_content(reply.body, kXmlType);
    });
    http.set_error_handler([](const httplib::Request &, httplib::Response &res) {
        // A body set by a handler is kept; only bare statuses, such as a route's 404, get the
        // not-found page or a one-line "error N" text.
        if (res.body.empty())
            res.set_content(res.status == 404 ? NotFoundPage() : "error " + std::to_string(res.status) + "\n",
                            res.status == 404 ? kHtmlType : kTextType);
    });

    const auto script = [&http, &p](std::string_view path, Answer answer) {
        http.Get(Path(path), [&p, answer](const httplib::Request &req, httplib::Response &res) {
            // A query that fails to parse is answered with the MalformedQuery error and never
            // reaches the script.
            const auto params = ParseQuery(QueryOf(req.target));
            // The context is built per request, so each script sees the clock at that moment.
            const ScriptReply reply = params ? answer(ScriptContext{*p.catalog, p.addresses, SystemClock()}, *params)
                                             : ErrorReply(service_errors::MalformedQuery());
            res.status = reply.status;
            res.set_content(reply.body, kXmlType);
        });
    };
    script(endpoints::kItemSearch, AnswerItemSearch);
    script(endpoints::kItemCategories, AnswerCategories);
    script(endpoints::kShopItems, AnswerShopItems);
    script(endpoints::kLinkConversion, AnswerLinkConversion);

    http.Get(Path(endpoints::kSoftInfo), [&p](const httplib::Request &req, httplib::Response &res) {
        const auto params = ParseQuery(QueryOf(req.target));
        // Only a present pid that passes IsAffiliatePid gets the release text; anything else gets
        // status 400 with "error".
        const bool known = params && params->count("pid") && IsAffiliatePid(params->at("pid"));
        res.status = known ? 200 : 400;
        res.set_content(known ? SoftInfoText(p.release, p.addresses) : "error", kTextType);
    });

    const auto page = [&http](std::string_view path, const std::string &html) {
        // html refers to a string in p.site, which lives as long as the server.
        http.Get(Path(path),
                 [&html](const httplib::Request &, httplib::Response &res) { res.set_content(html, kHtmlType); });
    };
    page(endpoints::kCounterPage, p.site.counter_page);
    page(endpoints::kChannelPage, p.site.channel_page);
    page(endpoints::kActivityPage, p.site.activity_page);

    http.Get(Path(site_paths::kPictures) + R"((\d{1,18})\.jpg(_sum\.jpg|_160x160\.jpg)?)",
             [](const httplib::Request &req, httplib::Response &res) {
                 // The pattern admits only 1 to 18 digits, which ParseWhole always accepts, so the
                 // fallback 0 is never used.
                 const std::int64_t numIid = ParseWhole(req.matches[1].str(), 0, kMaxWhole).value_or(0);
                 const std::string suffix = req.matches[2].str();
                 // "_sum.jpg" gives 80 pixels, "_160x160.jpg" gives 160 and the bare ".jpg" gives
                 // 310; every size is sent as SVG despite the .jpg name.
                 const int size = suffix == "_sum.jpg" ? 80 : suffix == "_160x160.jpg" ? 160 : 310;
                 res.set_content(ItemPictureSvg(numIid, size), "image/svg+xml");
             });

    http.Get(Path(site_paths::kRankImages) + R"(([a-z_0-9]{1,32}\.gif))",
             [&p](const httplib::Request &req, httplib::Response &res) {
                 // Only names in CreditImageNames are served, from the image prerendered at the
                 // same position in rank_images; any other name that matches the pattern gets 404.
                 for (std::size_t k = 0; k < CreditImageNames.size(); ++k)
                     if (CreditImageNames[k] == req.matches[1].str()) {
                         res.set_content(p.site.rank_images[k], "image/gif");
                         return;
                     }
                 res.status = 404;
             });

    http.Get(
        Path(site_paths::kItems) + R"((\d{1,18})\.html)", [&p](const httplib::Request &req, httplib::Response &res) {
            const std::int64_t numIid = ParseWhole(req.matches[1].str(), 0, kMaxWhole).value_or(0);
            // Looked up as a one-element list; a catalog failure and an unknown number both give
            // 404.
            const auto items = p.catalog->ItemsByNumber({&numIid, 1});
            if (!items || items->empty()) {
                res.status = 404;
                return;
            }
            const auto params = ParseQuery(QueryOf(req.target));
            const bool credited = params && params->count("pid") && IsAffiliatePid(params->at("pid"));
            // An absent or unrecognised pid is passed on as empty.
            res.set_content(ItemPageHtml(items->front(), credited ? params->at("pid") : "", p.addresses), kHtmlType);
        });

    http.Get(Path(site_paths::kShops) + R"((\d{1,18})\.html)",
             [&p](const httplib::Request &req, httplib::Response &res) {
                 // An unknown seller number and a failed item search both give 404.
                 const auto seller = p.catalog->Seller(ParseWhole(req.matches[1].str(), 0, kMaxWhole).value_or(0));
                 ItemQuery query;
                 if (seller) {
                     // The seller's items, found by nick, highest volume first.
                     query.nicks = {seller->nick};
                     query.order = ItemOrder::VolumeDesc;
                 }
                 const auto items = seller ? p.catalog->FindItems(query) : std::nullopt;
                 if (!items) {
                     res.status = 404;
                     return;
                 }
                 res.set_content(ShopPageHtml(*seller, *items, p.addresses), kHtmlType);
             });

    // The download route exists only when a release was loaded, and it matches just its archive's
    // file name.
    if (!p.release.archive_file.empty())
        http.Get(Path(site_paths::kReleases) + LiteralPattern(p.release.archive_file),
                 [&p](const httplib::Request &, httplib::Response &res) {
                     // Opened per request, so a replaced archive is picked up and a missing one
                     // gives 404.
                     const auto archive = OpenRegularFile(p.release_archive);
                     if (!archive) {
                         res.status = 404;
                         return;
                     }
                     // Streamed: an archive holds a whole program, too much to copy per download.
                     res.set_content_provider(
                         archive->size, "application/zip",
                         [archive](std::size_t offset, std::size_t length, httplib::DataSink &sink) {
                             char buffer[64 * 1024];
                             // Each call reads at most 64 KiB; pread reads at the given offset
                             // without moving a file position.
                             const ssize_t got = ::pread(archive->fd, buffer, std::min(length, sizeof buffer),
                                                          static_cast<off_t>(offset));
                             // A failed or empty read, or a failed write to the client, returns
                             // false and ends the stream.
                             return got > 0 && sink.write(buffer, static_cast<std::size_t>(got));
                         });
                 });
}

}  // namespace selvane::server
