#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "transport/Compression.h"

namespace httplib {
class Server;
struct Response;
}  // namespace httplib

namespace qan::server {

enum class WebPage { Notice, DatabaseChecksum, DatabaseArchive, UpdateArchive };

enum class WebFault {
    None,
    Error,    ///< Status 503.
    Cut,      ///< The connection ends halfway through the body.
    Damaged,  ///< The body arrives whole, with one byte changed.
    Stalled,  ///< Two bytes of the body, then silence until the fault is lifted.
    Endless,  ///< Bytes without end, and no length announced.
};

/// The HTTP side of the server: the notice, the database's checksum and the two archives. Safe to call from any thread.
class WebService {
public:
    WebService();
    ~WebService();

    /// Listens on loopback `port`, or on a free one for 0. False when the port cannot be had.
    bool start(std::uint16_t port);
    std::uint16_t port() const { return m_port; }

    void setNotice(std::string text);
    /// Offers these bytes as the static database: their checksum, and an archive of them.
    void setDatabase(const std::string& bytes);
    /// Offers an archive of the files, and gives its address.
    std::string setUpdate(const FileSet& files);

    /// Holds until it is set to `None`.
    void setFault(WebPage page, WebFault fault);
    /// While it is unavailable every page gives an error.
    void setAvailable(bool available);
    /// The pages asked for so far, in order.
    std::vector<WebPage> requests() const;

private:
    void setPage(WebPage page, std::string body);
    void serve(WebPage page, httplib::Response& response);
    void sendAndStall(WebPage page, httplib::Response& response, const std::string& body);
    bool isStalled(WebPage page) const;

    mutable std::mutex m_mutex;
    std::map<WebPage, std::string> m_pages;
    std::map<WebPage, WebFault> m_faults;
    std::vector<WebPage> m_requests;
    bool m_available = true;

    std::uint16_t m_port = 0;
    std::atomic<bool> m_stopping = false;
    std::unique_ptr<httplib::Server> m_http;
    std::thread m_thread;
};

}  // namespace qan::server
