#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/Singleton.h"

namespace qan {

class HttpWorker;

/// How long a request may take, and how much it may bring.
struct HttpOptions {
    std::chrono::seconds connect{30};
    /// How long the server may stay silent before the request fails. Every request has such a limit: a server that
    /// stops halfway would otherwise keep the player waiting for good.
    std::chrono::seconds read{60};
    /// The slowest that the answer may come, in bytes a second on average over `read`: a server that trickles fails
    /// like one that is silent.
    std::uint64_t slowestRate = 1024;
    /// A body of n bytes fails unless it has all come `read` plus n over this rate seconds after the connection was
    /// made. When its length is not told, n is `maxBytes`.
    std::uint64_t deadlineRate = 16 * 1024;
    /// A longer body fails the request as soon as it is seen to be longer.
    std::uint64_t maxBytes = std::uint64_t{4} << 20;
    /// Streams the body into this file, made anew, rather than into memory. It is removed when the request fails.
    std::string saveTo;
};

struct HttpResponse {
    /// The whole body has arrived, with a status of the 200s.
    bool succeeded = false;
    int status = 0;
    /// Empty when the body went into a file.
    std::string body;
    std::string error;
};

/// Makes HTTP requests on a worker thread, side by side. Each callback runs once, on the main thread, in a later frame,
/// and keeps what it captures alive until then. Purging the client drops the open requests at once, uncalled.
///
///     HttpClient::sharedInstance().get(url, [self = RefPtr(this)](const HttpResponse& reply) { self->show(reply); });
class HttpClient : public Singleton<HttpClient> {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();

    /// The callback may be empty.
    void get(std::string url, Callback callback, HttpOptions options = {});
    /// Sends the body as form data.
    void post(std::string url, std::string body, Callback callback, HttpOptions options = {});

    /// True when every reply has been delivered.
    bool isIdle() const { return m_callbacks->empty(); }
    /// True while a reply has yet to arrive. Those that have are delivered in the next frame.
    bool isWaiting() const { return m_unanswered > 0; }

private:
    using Callbacks = std::map<int, Callback>;

    int remember(Callback callback);

    std::shared_ptr<Callbacks> m_callbacks;  // Replies on their way to the main thread watch this.
    std::atomic<int> m_unanswered = 0;
    std::unique_ptr<HttpWorker> m_worker;
    int m_lastId = 0;
};

}  // namespace qan
