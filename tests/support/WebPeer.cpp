/*
 * Answers requests on a thread of its own from a table of pages that the test fills, and counts
 * the requests for each path. The table and the counts are shared with the server's handlers, so
 * both are touched under the mutex. `answer` copies the page out and releases the lock, then sends
 * the body whole or in timed pieces.
 */
#include "support/WebPeer.h"

#include <httplib.h>

#include <chrono>

namespace qan::test {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr char kContentType[] = "application/octet-stream";
constexpr int kNotFound = 404;
/// A paced body goes in this many pieces a second.
constexpr std::size_t kPiecesPerSecond = 10;

}  // namespace

WebPeer::WebPeer() : m_http(std::make_unique<httplib::Server>()) {
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        answer(request.path, response);
    };
    m_http->Get(".*", handler);
    m_http->Post(".*", handler);
    // Binding comes before the thread starts, so the port is known to `url` by the time the
    // constructor returns.
    m_port = m_http->bind_to_any_port(kLoopback);
    m_thread = std::thread([this] { m_http->listen_after_bind(); });
    while (!m_http->is_running()) std::this_thread::yield();
}

WebPeer::~WebPeer() {
    // Set before the server is stopped, so that a slowly paced body gives up at its next piece and
    // the join need not wait for all of it.
    m_stopping = true;
    m_http->stop();
    m_thread.join();
}

void WebPeer::serve(const std::string& path, std::string body, std::size_t bytesPerSecond, Length length) {
    const std::scoped_lock lock(m_mutex);
    // A body already on its way keeps its own shared pointer, so replacing the page does not
    // disturb it.
    m_pages[path] = {std::make_shared<const std::string>(std::move(body)), bytesPerSecond, length};
}

std::string WebPeer::url(const std::string& path) const {
    return root() + path;
}

std::string WebPeer::root() const {
    return "http://" + std::string(kLoopback) + ':' + std::to_string(m_port);
}

int WebPeer::fetches(const std::string& path) const {
    const std::scoped_lock lock(m_mutex);
    const auto found = m_fetches.find(path);
    return found == m_fetches.end() ? 0 : found->second;
}

void WebPeer::answer(const std::string& path, httplib::Response& response) {
    Page page;
    {
        const std::scoped_lock lock(m_mutex);
        // Counted before the lookup, so requests answered with 404 count too.
        ++m_fetches[path];
        const auto found = m_pages.find(path);
        if (found == m_pages.end()) {
            response.status = kNotFound;
            return;
        }
        page = found->second;
    }
    if (page.bytesPerSecond == 0 && page.length == Length::Told) return response.set_content(*page.body, kContentType);

    // At 1000 bytes a second a piece is 100 bytes, sent every 100 ms. At 3 a second the division
    // gives 0, so a piece is raised to one byte, and the pause becomes 333333 microseconds.
    const std::size_t piece =
        page.bytesPerSecond == 0 ? page.body->size() : std::max<std::size_t>(1, page.bytesPerSecond / kPiecesPerSecond);
    const auto pause = page.bytesPerSecond == 0 ? std::chrono::microseconds(0)
                                                : std::chrono::microseconds(1'000'000 * piece / page.bytesPerSecond);
    // Everything but `this` is captured by value, because the providers run after `answer` has
    // returned.
    const auto write = [this, page, piece, pause](std::size_t offset, httplib::DataSink& sink) {
        if (m_stopping) return false;
        std::this_thread::sleep_for(pause);
        return sink.write(page.body->data() + offset, std::min(piece, page.body->size() - offset));
    };
    if (page.length == Length::Told) {
        return response.set_content_provider(
            page.body->size(), kContentType,
            [write](std::size_t offset, std::size_t, httplib::DataSink& sink) { return write(offset, sink); });
    }
    response.set_chunked_content_provider(
        kContentType, [write, size = page.body->size()](std::size_t offset, httplib::DataSink& sink) {
            // With no length told, the end must be signalled; this also covers an empty body.
            if (offset >= size) {
                sink.done();
                return true;
            }
            return write(offset, sink);
        });
}

}  // namespace qan::test
