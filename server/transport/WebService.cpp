/*
 * Answers a few fixed pages over HTTP/1.1 on loopback, one request to a connection, and spoils an
 * answer where a fault is set. A single thread runs the loop: a connection goes from accept to
 * admit, then round read and take until its request is whole, and on to answer, write and the
 * close. Peers belong to that thread alone, and their callbacks carry an id instead of a pointer,
 * so one that finds its peer gone just returns. Pages, faults and counts are shared with the
 * calling threads under the service's mutex, and a body is copied out under it, so no lock is held
 * while a socket is written.
 */
#include "transport/WebService.h"

#include <fmt/core.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <cctype>
#include <charconv>

namespace qan::server {
namespace {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kUpdatePath = "/update.zip";
constexpr const char* kContentType = "application/octet-stream";
constexpr int kOk = 200;
constexpr int kNotFound = 404;
constexpr int kTooLarge = 413;
constexpr int kUnavailable = 503;
constexpr std::size_t kLongestHead = 8 << 10;
// Compared with the length that the head announces, so a longer body is refused before it arrives.
constexpr std::size_t kLongestBody = 4096;
/// Peers at once, whether they are still sending their request or are being answered.
constexpr std::size_t kPlaces = 256;
constexpr std::size_t kEndlessChunk = 64 << 10;
constexpr std::chrono::milliseconds kStallCheck{20};

// A status without a case of its own reads as "Service Unavailable", so a new one needs its line
// here.
const char* reasonOf(int status) {
    switch (status) {
        case kOk: return "OK";
        case kNotFound: return "Not Found";
        case kTooLarge: return "Payload Too Large";
        default: return "Service Unavailable";
    }
}

/// In an archive the changed byte lies in the last entry's checksum, so that it still opens but cannot be extracted.
void damage(std::string& body) {
    // The offset of the CRC-32 in a central directory record, which begins with the signature
    // searched for below. Searching from the back finds the last entry.
    constexpr std::size_t kChecksumOffset = 16;
    const std::size_t entry = body.rfind("PK\1\2");
    // A body without the signature, such as the notice, has its first byte inverted instead. The
    // body must not be empty; WebService::answer turns empty pages away before it comes to this.
    body[entry == std::string::npos ? 0 : entry + kChecksumOffset] ^= '\xFF';
}

std::string lowered(std::string_view text) {
    std::string lower(text);
    // The parameter is an unsigned char because tolower is undefined for negative values, which a
    // plain char may hold.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

/// What the head of a request says; nothing for a head that cannot be read.
struct Head {
    std::string method;
    std::string path;
    std::size_t bodyLength = 0;
    bool expectsContinue = false;
};

// Takes the head without its closing blank line. For "GET /update.zip?v=3 HTTP/1.1" the spaces are
// at 3 and 19, so the path is the 15 characters from 4 on, and cutting at the question mark leaves
// "/update.zip".
std::optional<Head> readHead(std::string_view head) {
    const std::size_t lineEnd = head.find("\r\n");
    const std::string_view line = head.substr(0, lineEnd);
    const std::size_t first = line.find(' ');
    const std::size_t second = line.find(' ', first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos) return std::nullopt;
    Head read{.method = std::string(line.substr(0, first)),
              .path = std::string(line.substr(first + 1, second - first - 1))};
    read.path = read.path.substr(0, read.path.find('?'));
    // Starts at the line break that ends the request line, so even the first field has one before
    // it and the searches below match only at the start of a line. Lowered because field names may
    // come in either case.
    const std::string fields = lowered(head.substr(lineEnd == std::string_view::npos ? head.size() : lineEnd));
    if (const std::size_t length = fields.find("\r\ncontent-length:"); length != std::string::npos) {
        // 17 is the length of the text just found, line break and colon included.
        std::size_t at = length + 17;
        while (at < fields.size() && fields[at] == ' ') ++at;
        // Fails when no digit follows or the number does not fit. Without the field the length
        // stays 0, and the request is whole with its head.
        const auto [end, error] = std::from_chars(fields.data() + at, fields.data() + fields.size(), read.bodyLength);
        if (error != std::errc()) return std::nullopt;
    }
    read.expectsContinue = fields.find("\r\nexpect: 100-continue") != std::string::npos;
    return read;
}

// No page means a 404 in take. The method counts too: the archive of the update is had only by
// GET, the other pages only by POST.
std::optional<WebPage> pageOf(const Head& head) {
    if (head.method == "GET") return head.path == kUpdatePath ? std::optional(WebPage::UpdateArchive) : std::nullopt;
    if (head.method != "POST") return std::nullopt;
    if (head.path == "/game/notice") return WebPage::Notice;
    if (head.path == "/game/getdbcrc32") return WebPage::DatabaseChecksum;
    // Under any one folder.
    const std::size_t folderEnd = head.path.find('/', 1);
    // For "/s1/data.zip" the second slash is at 3 and the rest matches. "/data.zip" has no second
    // slash, and "/a/b/data.zip" leaves "/b/data.zip", so neither is a page.
    if (head.path.starts_with('/') && folderEnd != std::string::npos && head.path.substr(folderEnd) == "/data.zip") {
        return WebPage::DatabaseArchive;
    }
    return std::nullopt;
}

}  // namespace

// Sockets are only waited on asynchronously, so a slow peer costs a place and a few bytes, never a thread.
class WebService::Loop {
public:
    Loop(WebService& service, std::chrono::milliseconds requestTime) : m_service(service), m_requestTime(requestTime) {}

    // Once a step has failed the later ones are skipped. The port is read back from the socket, so
    // asking for 0 gives the one that the system chose. The first accept is only queued here, and
    // completes once run is called.
    std::optional<std::uint16_t> listen(std::uint16_t port) {
        asio::error_code error;
        m_acceptor.open(tcp::v4(), error);
        // Not SO_REUSEPORT, which would let a second server share the port and take half of the requests.
        if (!error) m_acceptor.set_option(tcp::acceptor::reuse_address(true), error);
        if (!error) m_acceptor.bind({asio::ip::make_address_v4(kLoopback), port}, error);
        if (!error) m_acceptor.listen(tcp::acceptor::max_listen_connections, error);
        if (error) return std::nullopt;
        accept();
        return m_acceptor.local_endpoint().port();
    }

    void run() { m_io.run(); }
    // May be called from another thread. Handlers still waiting are not called any more.
    void stop() { m_io.stop(); }

private:
    // Erasing a peer closes its socket and cancels its timer; the handlers of what was pending
    // still run, and find the id gone.
    struct Peer {
        explicit Peer(tcp::socket accepted) : socket(std::move(accepted)), timer(socket.get_executor()) {}

        tcp::socket socket;
        asio::steady_timer timer;
        std::string input;
        // The socket writes straight from this string, so it must stay unchanged until the write
        // has ended.
        std::string output;
        bool whole = false;  ///< Its request has come whole, and is being answered.
        bool continued = false;
        std::array<char, 4096> block;
    };
    using PeerId = std::uint64_t;

    void accept() {
        m_acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
            if (error) return;
            // With 256 peers, one that is still sending is erased and the new one becomes the
            // 256th. If all of them are being answered, the new one is closed instead.
            if (m_peers.size() >= kPlaces && !closeSlowest()) {
                asio::error_code ignored;
                socket.close(ignored);
            } else {
                admit(std::move(socket));
            }
            accept();
        });
    }

    /// The peer that has been sending its request the longest; ids grow with time.
    bool closeSlowest() {
        const auto slowest = std::ranges::find_if(m_peers, [](const auto& entry) { return !entry.second->whole; });
        if (slowest == m_peers.end()) return false;
        spdlog::info("server: closed a web peer that was slow to ask, for a new one");
        m_peers.erase(slowest);
        return true;
    }

    void admit(tcp::socket socket) {
        const PeerId id = ++m_lastId;
        Peer& peer = *m_peers.emplace(id, std::make_unique<Peer>(std::move(socket))).first->second;
        // One deadline for the whole request: bytes that trickle in do not put it off.
        peer.timer.expires_after(m_requestTime);
        peer.timer.async_wait([this, id](asio::error_code error) {
            Peer* late = find(id);
            // The error is set when answer has cancelled the timer. The check of whole is needed
            // besides, since a timer that had already run out when it was cancelled still calls
            // its handler without an error.
            if (error || !late || late->whole) return;
            spdlog::info("server: closed a web peer whose request was not whole within {} ms", m_requestTime.count());
            m_peers.erase(id);
        });
        read(id);
    }

    void read(PeerId id) {
        Peer& peer = *find(id);
        peer.socket.async_read_some(asio::buffer(peer.block), [this, id](asio::error_code error, std::size_t size) {
            Peer* reading = find(id);
            if (!reading) return;
            // The end of the stream is an error too, so a peer that stops sending before its
            // request is whole gets no answer.
            if (error) return close(id);
            reading->input.append(reading->block.data(), size);
            take(id, *reading);
        });
    }

    /// Answers once the request is whole, and reads on until then.
    void take(PeerId id, Peer& peer) {
        // Parses from the start again with each block that arrives; the limits on head and body
        // keep that cheap.
        const std::size_t headEnd = peer.input.find("\r\n\r\n");
        if (headEnd == std::string::npos) return peer.input.size() > kLongestHead ? close(id) : read(id);
        const std::optional<Head> head = readHead(std::string_view(peer.input).substr(0, headEnd));
        if (!head) return close(id);
        if (head->bodyLength > kLongestBody) return answer(id, {.status = kTooLarge}, {});
        // The 4 is the blank line's own bytes: a head of 60 bytes and a body of 10 are whole at
        // 74. The body is waited for but not looked at.
        if (peer.input.size() < headEnd + 4 + head->bodyLength) {
            // Such a client holds its body back until it is told to go on. The flag keeps the line
            // from being sent again when the body comes in pieces.
            if (head->expectsContinue && !peer.continued) {
                peer.continued = true;
                asio::error_code ignored;
                asio::write(peer.socket, asio::buffer(std::string_view("HTTP/1.1 100 Continue\r\n\r\n")), ignored);
            }
            return read(id);
        }
        const std::optional<WebPage> page = pageOf(*head);
        answer(id, page ? m_service.answer(*page) : Answer{.status = kNotFound}, page);
    }

    void answer(PeerId id, Answer answer, std::optional<WebPage> page) {
        Peer& peer = *find(id);
        // From here closeSlowest passes the peer over, and its timer is free for awaitStallsEnd.
        peer.whole = true;
        peer.timer.cancel();
        if (answer.status != kOk) {
            peer.output = fmt::format("HTTP/1.1 {} {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", answer.status,
                                      reasonOf(answer.status));
            return write(id, [this, id] { finish(id); });
        }
        if (answer.fault == WebFault::Endless) {
            peer.output = fmt::format(
                "HTTP/1.1 200 OK\r\nContent-Type: {}\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n",
                kContentType);
            return write(id, [this, id] { sendEndlessly(id); });
        }
        const std::string body = std::move(answer.body);
        // The full length is announced even when a fault sends less, which is how the client can
        // tell: of 1001 bytes a cut answer carries 500.
        peer.output =
            fmt::format("HTTP/1.1 200 OK\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n",
                        kContentType, body.size());
        if (answer.fault == WebFault::Cut) {
            peer.output.append(body, 0, body.size() / 2);
            return write(id, [this, id] { close(id); });
        }
        if (answer.fault == WebFault::Stalled) {
            constexpr std::size_t kSentBytes = 2;
            peer.output.append(body, 0, std::min(kSentBytes, body.size()));
            // The page is there to be read, since status 200 comes only from the service's answer,
            // which take calls only with a page.
            return write(id, [this, id, page] { awaitStallsEnd(id, *page); });
        }
        peer.output += body;
        write(id, [this, id] { finish(id); });
    }

    // Calls `then` once all of the output has gone and only while the peer is still there, so
    // `then` may use find(id) without a check. One write at a time for each peer.
    void write(PeerId id, std::function<void()> then) {
        Peer& peer = *find(id);
        asio::async_write(peer.socket, asio::buffer(peer.output),
                          [this, id, then = std::move(then)](asio::error_code error, std::size_t) {
                              if (!find(id)) return;
                              if (error) return close(id);
                              then();
                          });
    }

    void sendEndlessly(PeerId id) {
        // The size in hexadecimal, the zero bytes and a line break: "10000" for 65536. The chunk
        // of size 0 that would end the body is never sent.
        static const std::string kChunk =
            fmt::format("{:x}\r\n", kEndlessChunk) + std::string(kEndlessChunk, '\0') + "\r\n";
        find(id)->output = kChunk;
        // The next call comes from the loop once this write has ended, so the stack does not grow.
        // It goes on until a write fails or the peer is gone.
        write(id, [this, id] { sendEndlessly(id); });
    }

    // Looks again at each interval, because setFault runs on other threads and does not wake the
    // loop. Once the fault is lifted the connection closes without the rest of the body.
    void awaitStallsEnd(PeerId id, WebPage page) {
        Peer& peer = *find(id);
        peer.timer.expires_after(kStallCheck);
        peer.timer.async_wait([this, id, page](asio::error_code error) {
            if (error || !find(id)) return;
            if (!m_service.isStalled(page)) return close(id);
            awaitStallsEnd(id, page);
        });
    }

    /// The peer reads to the end of the answer before the connection goes.
    void finish(PeerId id) {
        asio::error_code ignored;
        find(id)->socket.shutdown(tcp::socket::shutdown_send, ignored);
        close(id);
    }

    // Destroys the Peer, so no reference to it may be used after this call.
    void close(PeerId id) { m_peers.erase(id); }

    Peer* find(PeerId id) {
        const auto found = m_peers.find(id);
        return found == m_peers.end() ? nullptr : found->second.get();
    }

    WebService& m_service;
    std::chrono::milliseconds m_requestTime;
    // Declared before the acceptor and the peers, so that it is destroyed after them: their
    // sockets and timers need it to the last.
    asio::io_context m_io;
    // Keeps run from returning while nothing is pending.
    asio::executor_work_guard<asio::io_context::executor_type> m_work = asio::make_work_guard(m_io);
    tcp::acceptor m_acceptor{m_io};
    std::map<PeerId, std::unique_ptr<Peer>> m_peers;
    // Ids are not used again, so a late handler cannot take a newer peer for its own.
    PeerId m_lastId = 0;
};

WebService::WebService() = default;

// The thread must have ended before the loop that it runs is destroyed. After a failed start there
// is a loop but no thread, hence the second check.
WebService::~WebService() {
    if (!m_loop) return;
    m_loop->stop();
    if (m_thread.joinable()) m_thread.join();
}

bool WebService::start(std::uint16_t port, std::chrono::milliseconds requestTime) {
    m_loop = std::make_unique<Loop>(*this, requestTime);
    const std::optional<std::uint16_t> bound = m_loop->listen(port);
    if (!bound) return false;
    // Set before the thread begins, and not changed by it.
    m_port = *bound;
    m_thread = std::thread([this] { m_loop->run(); });
    return true;
}

void WebService::setNotice(std::string text) {
    setPage(WebPage::Notice, std::move(text));
}

void WebService::setDatabase(const std::string& bytes) {
    // Upper-case hexadecimal without leading zeros: 0x0A1B2C3D becomes "A1B2C3D".
    setPage(WebPage::DatabaseChecksum, fmt::format("{:X}", checksum(bytes)));
    setPage(WebPage::DatabaseArchive, zip({{"data.db", bytes}}));
}

// The address holds the bound port, so this is to be called after start has succeeded.
std::string WebService::setUpdate(const FileSet& files) {
    setPage(WebPage::UpdateArchive, zip(files));
    return fmt::format("http://{}:{}{}", kLoopback, m_port, kUpdatePath);
}

void WebService::setFault(WebPage page, WebFault fault) {
    const std::scoped_lock lock(m_mutex);
    m_faults[page] = fault;
}

// Leaves the faults as they are: once available again, each page shows the fault that was set for
// it.
void WebService::setAvailable(bool available) {
    const std::scoped_lock lock(m_mutex);
    m_available = available;
}

// Counts requests that were answered with an error too, but not those for unknown paths, which
// never reach the service's answer.
std::uint64_t WebService::asked(std::optional<WebPage> page) const {
    const std::scoped_lock lock(m_mutex);
    std::uint64_t count = 0;
    for (const auto& [each, times] : m_asked) count += !page || each == *page ? times : 0;
    return count;
}

void WebService::setPage(WebPage page, std::string body) {
    const std::scoped_lock lock(m_mutex);
    m_pages[page] = std::move(body);
}

// Counts first, then chooses: an error comes before a missing page, and a page that is empty or
// was never set gives 404 whatever other fault it has. Looking up a page without an entry adds
// one, with no fault and an empty body.
WebService::Answer WebService::answer(WebPage page) {
    const std::scoped_lock lock(m_mutex);
    ++m_asked[page];
    const WebFault fault = m_available ? m_faults[page] : WebFault::Error;
    std::string body = m_pages[page];
    if (fault == WebFault::Error || body.empty())
        return {.status = fault == WebFault::Error ? kUnavailable : kNotFound};
    // Changes the copy only, so the page is whole again when the fault is lifted.
    if (fault == WebFault::Damaged) damage(body);
    return {.status = kOk, .body = std::move(body), .fault = fault};
}

bool WebService::isStalled(WebPage page) const {
    const std::scoped_lock lock(m_mutex);
    const auto fault = m_faults.find(page);
    return fault != m_faults.end() && fault->second == WebFault::Stalled;
}

}  // namespace qan::server
