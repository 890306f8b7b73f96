#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "transport/Compression.h"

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
/// One thread serves every peer, and waits on none: a request that is not whole by its deadline is dropped, and when
/// every place is taken, the peer that has been sending its request the longest gives up its place.
class WebService {
public:
    WebService();
    ~WebService();

    /// Listens on loopback `port`, or on a free one for 0. False when the port cannot be had.
    bool start(std::uint16_t port, std::chrono::milliseconds requestTime = std::chrono::seconds(5));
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
    /// How many times the page has been asked for; without a page, every page.
    std::uint64_t asked(std::optional<WebPage> page = std::nullopt) const;

private:
    class Loop;
    friend class Loop;

    /// The answer to a request of the page, as it stands now.
    struct Answer {
        int status = 200;
        std::string body;
        WebFault fault = WebFault::None;
    };
    Answer answer(WebPage page);
    bool isStalled(WebPage page) const;

    void setPage(WebPage page, std::string body);

    mutable std::mutex m_mutex;
    std::map<WebPage, std::string> m_pages;
    std::map<WebPage, WebFault> m_faults;
    std::map<WebPage, std::uint64_t> m_asked;  ///< A count, since peers may ask without end.
    bool m_available = true;

    std::uint16_t m_port = 0;
    std::unique_ptr<Loop> m_loop;
    std::thread m_thread;
};

}  // namespace qan::server
