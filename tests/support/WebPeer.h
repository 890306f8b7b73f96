#pragma once

#include <atomic>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Response;
}  // namespace httplib

namespace qan::test {

/// A web server of the test's own on loopback, for answers that the local server's web service never gives: every
/// path, asked by GET or POST, is answered with the body set for it, announced by its length, and sent at its pace.
///
///     WebPeer peer;
///     peer.serve("/update.zip", zipOfZeros(5, 2 << 30));
///     peer.serve("/game/notice", "News", 3);  // Three bytes a second.
///     peer.serve("/data.zip", archive, 1000, WebPeer::Length::Untold);  // Sent in chunks, with no length told.
class WebPeer {
public:
    WebPeer();
    ~WebPeer();

    /// Whether the answer tells its length before the body, or the body only ends.
    enum class Length { Told, Untold };

    /// With no pace the body goes at once; a path that is not served gets status 404.
    void serve(const std::string& path, std::string body, std::size_t bytesPerSecond = 0, Length length = Length::Told);
    std::string url(const std::string& path) const;
    /// Without the trailing slash.
    std::string root() const;
    int fetches(const std::string& path) const;

private:
    struct Page {
        std::shared_ptr<const std::string> body;
        std::size_t bytesPerSecond = 0;
        Length length = Length::Told;
    };

    void answer(const std::string& path, httplib::Response& response);

    mutable std::mutex m_mutex;
    std::map<std::string, Page> m_pages;
    std::map<std::string, int> m_fetches;
    std::atomic<bool> m_stopping = false;
    int m_port = 0;
    std::unique_ptr<httplib::Server> m_http;
    std::thread m_thread;
};

}  // namespace qan::test
