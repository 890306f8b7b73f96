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

/// How far a download has come, and whether to stop it: the worker writes the counts and the caller reads them, on
/// any thread.
struct HttpProgress {
    std::atomic<std::uint64_t> received = 0;
    /// 0 while the length is not told.
    std::atomic<std::uint64_t> announced = 0;
    /// Set to break the request off: it then fails as stopped, within a second.
    std::atomic<bool> stop = false;
};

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
    /// made, or `longest` after it, whichever comes first.
    std::uint64_t deadlineRate = 16 * 1024;
    /// The most that a request may take from its connection to its end, whatever its length, and when its length is
    /// not told.
    std::chrono::seconds longest{15 * 60};
    /// A longer body fails the request as soon as it is seen to be longer.
    std::uint64_t maxBytes = std::uint64_t{4} << 20;
    /// Streams the body into this file, made anew, rather than into memory. It is removed when the request fails.
    std::string saveTo;
    /// Told how far it has come, and asked whether to stop; may be null.
    std::shared_ptr<HttpProgress> progress;
};

struct HttpResponse {
    /// The whole body has arrived, with a status of the 200s.
    bool succeeded = false;
    int status = 0;
    /// Empty when the body went into a file.
    std::string body;
    std::string error;
    /// It failed because it was asked to stop.
    bool stopped = false;
    /// It failed because it could not have come within its deadline.
    bool late = false;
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
    /// True while a request that tells its progress has not been answered: the game shows it frame by frame.
    bool isShowingProgress() const { return m_showingProgress > 0; }

private:
    using Callbacks = std::map<int, Callback>;

    int remember(Callback callback, const HttpOptions& options);

    std::shared_ptr<Callbacks> m_callbacks;  // Replies on their way to the main thread watch this.
    std::atomic<int> m_unanswered = 0;
    std::atomic<int> m_showingProgress = 0;
    std::unique_ptr<HttpWorker> m_worker;
    int m_lastId = 0;
};

}  // namespace qan
