#include "transport/WebService.h"

#include <fmt/core.h>
#include <httplib.h>

namespace qan::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kUpdatePath = "/update.zip";
constexpr const char* kContentType = "application/octet-stream";
constexpr int kNotFound = 404;
constexpr int kUnavailable = 503;
constexpr std::size_t kWorkers = 2;
constexpr std::size_t kMaxRequestBody = 4096;
/// The longest that a peer which says nothing can keep a worker, and so the server's end, waiting.
constexpr time_t kPatienceSeconds = 1;

void sendEndlessly(httplib::Response& response) {
    response.set_chunked_content_provider(kContentType, [](std::size_t, httplib::DataSink& sink) {
        static const std::string kZeros(std::size_t{64} << 10, '\0');
        return sink.write(kZeros.data(), kZeros.size());
    });
}

void sendHalf(httplib::Response& response, const std::string& body) {
    response.set_content_provider(body.size(), kContentType, [body](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size() / 2);
        return false;
    });
}

/// In an archive the changed byte lies in the last entry's checksum, so that it still opens but cannot be extracted.
void damage(std::string& body) {
    constexpr std::size_t kChecksumOffset = 16;
    const std::size_t entry = body.rfind("PK\1\2");
    body[entry == std::string::npos ? 0 : entry + kChecksumOffset] ^= '\xFF';
}

}  // namespace

WebService::WebService() : m_http(std::make_unique<httplib::Server>()) {
    const auto page = [this](WebPage which) {
        return [this, which](const httplib::Request&, httplib::Response& response) { serve(which, response); };
    };
    m_http->Post("/game/notice", page(WebPage::Notice));
    m_http->Post("/game/getdbcrc32", page(WebPage::DatabaseChecksum));
    m_http->Post("/[^/]*/data.zip", page(WebPage::DatabaseArchive));
    m_http->Get(kUpdatePath, page(WebPage::UpdateArchive));

    m_http->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    m_http->set_payload_max_length(kMaxRequestBody);
    m_http->set_keep_alive_max_count(1);
    m_http->set_keep_alive_timeout(kPatienceSeconds);
    m_http->set_read_timeout(kPatienceSeconds);
    m_http->set_tcp_nodelay(true);
    // The library's default would let a second server share the port and take half of the requests.
    m_http->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
}

WebService::~WebService() {
    if (!m_thread.joinable()) return;
    m_stopping = true;
    m_http->stop();
    m_thread.join();
}

bool WebService::start(std::uint16_t port) {
    int bound = port;
    if (port == 0) {
        bound = m_http->bind_to_any_port(kLoopback);
    } else if (!m_http->bind_to_port(kLoopback, port)) {
        return false;
    }
    if (bound < 0) return false;
    m_port = static_cast<std::uint16_t>(bound);
    m_thread = std::thread([this] { m_http->listen_after_bind(); });
    // The library ignores a stop that comes before its loop runs.
    while (!m_http->is_running()) std::this_thread::yield();
    return true;
}

void WebService::setNotice(std::string text) {
    setPage(WebPage::Notice, std::move(text));
}

void WebService::setDatabase(const std::string& bytes) {
    setPage(WebPage::DatabaseChecksum, fmt::format("{:X}", checksum(bytes)));
    setPage(WebPage::DatabaseArchive, zip({{"data.db", bytes}}));
}

std::string WebService::setUpdate(const FileSet& files) {
    setPage(WebPage::UpdateArchive, zip(files));
    return fmt::format("http://{}:{}{}", kLoopback, m_port, kUpdatePath);
}

void WebService::setFault(WebPage page, WebFault fault) {
    const std::scoped_lock lock(m_mutex);
    m_faults[page] = fault;
}

void WebService::setAvailable(bool available) {
    const std::scoped_lock lock(m_mutex);
    m_available = available;
}

std::vector<WebPage> WebService::requests() const {
    const std::scoped_lock lock(m_mutex);
    return m_requests;
}

void WebService::setPage(WebPage page, std::string body) {
    const std::scoped_lock lock(m_mutex);
    m_pages[page] = std::move(body);
}

void WebService::serve(WebPage page, httplib::Response& response) {
    const std::scoped_lock lock(m_mutex);
    m_requests.push_back(page);
    const WebFault fault = m_available ? m_faults[page] : WebFault::Error;
    std::string body = m_pages[page];
    if (fault == WebFault::Error || body.empty()) {
        response.status = fault == WebFault::Error ? kUnavailable : kNotFound;
        return;
    }
    if (fault == WebFault::Cut) return sendHalf(response, body);
    if (fault == WebFault::Stalled) return sendAndStall(page, response, body);
    if (fault == WebFault::Endless) return sendEndlessly(response);
    if (fault == WebFault::Damaged) damage(body);
    response.set_content(body, kContentType);
}

void WebService::sendAndStall(WebPage page, httplib::Response& response, const std::string& body) {
    constexpr std::size_t kSentBytes = 2;
    response.set_content_provider(
        body.size(), kContentType,
        [this, page, body, kSentBytes](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (offset == 0) return sink.write(body.data(), std::min(kSentBytes, body.size()));
            while (isStalled(page)) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return false;
        });
}

bool WebService::isStalled(WebPage page) const {
    const std::scoped_lock lock(m_mutex);
    const auto fault = m_faults.find(page);
    return !m_stopping && fault != m_faults.end() && fault->second == WebFault::Stalled;
}

}  // namespace qan::server
