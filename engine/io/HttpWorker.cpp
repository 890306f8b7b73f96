/*
 * Runs HTTP requests side by side on one thread around a libcurl multi handle. `start` queues a
 * request under a mutex and wakes the thread, which turns it into a `Transfer`, lets libcurl drive
 * it and passes its response to `Finished`. libcurl calls back into the transfer for arriving
 * bytes and for progress; these callbacks note why they broke a request off, and `takeResponse`
 * turns that into the error. The transfers belong to the worker thread until it has been joined.
 */
#include "io/HttpWorker.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "io/PendingFile.h"

namespace qan {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kLongestWaitMs = 1000;
constexpr char kProtocols[] = "http,https";
// libcurl takes a low-speed time of 0 as no limit, so a shorter `read` is raised to this.
constexpr std::chrono::seconds kShortestSilence{1};
constexpr mode_t kFileMode = 0600;

/// One request while it runs.
class Transfer {
public:
    // libcurl keeps the pointer to this object and to the post body without copying them, so a
    // transfer must stay at one address while it runs.
    Transfer(CURLM* multi, HttpRequest request) : m_multi(multi), m_request(std::move(request)) {
        const HttpOptions& options = m_request.options;
        set(CURLOPT_URL, m_request.url.c_str());
        // Links come from the server, and must not reach local files or other services.
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_PROXY, "");  // The game takes no settings from the environment.
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // Do not wait for a name look-up when breaking off.
        set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(options.connect.count()));
        set(CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(std::max<std::uint64_t>(options.slowestRate, 1)));
        set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::max(options.read, kShortestSilence).count()));
        set(CURLOPT_NOPROGRESS, 0L);
        set(CURLOPT_XFERINFOFUNCTION, &Transfer::progress);
        set(CURLOPT_XFERINFODATA, this);
        // Refuses a body whose announced length is too long before any of it comes; `receive` counts the others.
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        if (m_request.postBody) {
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(m_request.postBody->size()));
            set(CURLOPT_POSTFIELDS, m_request.postBody->c_str());
        }
        // A failed open does not end the request here: `take` refuses the first bytes, and
        // `takeResponse` catches an answer without a body.
        if (!options.saveTo.empty()) {
            m_file = ::open(options.saveTo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
        }
        curl_multi_add_handle(m_multi, m_handle);
    }

    // The handle leaves the multi handle before it is freed, as libcurl demands. A file still open
    // here belongs to a transfer that was broken off, so it is removed.
    ~Transfer() {
        curl_multi_remove_handle(m_multi, m_handle);
        curl_easy_cleanup(m_handle);
        closeFile(false);
    }

    CURL* handle() const { return m_handle; }
    int id() const { return m_request.id; }

    // Call it once, when the transfer is over: it moves the body out and closes the file. The
    // transfer's own flags are tested before the general outcome, because libcurl reports a break
    // from a callback merely as aborted or as a write error.
    HttpResponse takeResponse(CURLcode outcome) {
        long status = 0;
        curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response;
        response.status = static_cast<int>(status);
        response.body = std::move(m_body);
        const HttpOptions& options = m_request.options;
        if (m_stopped) {
            response.error = "stopped";
            response.stopped = true;
        } else if (outcome == CURLE_FILESIZE_EXCEEDED || m_tooLong) {
            response.error = fmt::format("the body is longer than {} bytes", options.maxBytes);
        } else if (m_late) {
            response.late = true;
            response.error = fmt::format("{} bytes did not come within {} s", m_deadlineSize, deadline().count());
        } else if (outcome == CURLE_OPERATION_TIMEDOUT) {
            response.error = fmt::format("slower than {} bytes a second for {} s", options.slowestRate,
                                         std::max(options.read, kShortestSilence).count());
        } else if (!m_request.options.saveTo.empty() && (!m_fileSound || m_file < 0)) {
            response.error = "cannot write " + m_request.options.saveTo;
        } else if (outcome != CURLE_OK) {
            // A status counts once the transfer itself went well. The division keeps the hundreds:
            // 204 gives 2 and passes, 304 gives 3 and fails.
            response.error = curl_easy_strerror(outcome);
        } else if (status / 100 != 2) {
            response.error = "status " + std::to_string(status);
        }
        response.succeeded = response.error.empty();
        // Closing can bring up a late write error, which turns a success into a failure. It
        // happens before the response is handed on, so the receiver finds the file complete.
        if (!closeFile(response.succeeded) && response.succeeded) {
            response.error = "cannot write " + m_request.options.saveTo;
            response.succeeded = false;
        }
        return response;
    }

private:
    template <typename Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(m_handle, option, value);
    }

    // A result other than 0 makes libcurl abort the transfer. The total is 0 while the length is
    // unknown.
    static int progress(Transfer* self, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) {
        if (const auto& told = self->m_request.options.progress) {
            told->announced = static_cast<std::uint64_t>(std::max<curl_off_t>(total, 0));
            self->m_stopped = told->stop;
            if (self->m_stopped) return 1;
        }
        return self->isLate(total) ? 1 : 0;
    }

    /// The deadline runs from the connection, which has a time-out of its own.
    bool isLate(curl_off_t announced) {
        // Microseconds from the start of the transfer until it was connected; 0 before that, when
        // the deadline does not run yet.
        curl_off_t connectedAfter = 0;
        curl_easy_getinfo(m_handle, CURLINFO_CONNECT_TIME_T, &connectedAfter);
        if (connectedAfter <= 0) return false;
        m_deadlineSize = static_cast<std::uint64_t>(std::max<curl_off_t>(announced, 0));
        const auto connected = m_started + std::chrono::microseconds(connectedAfter);
        m_late = std::chrono::steady_clock::now() > connected + deadline();
        return m_late;
    }

    /// For a body whose length is not told, only the longest time that any may take.
    std::chrono::seconds deadline() const {
        const HttpOptions& options = m_request.options;
        // With the default options, 4 MiB get 60 + 4194304 / 16384 = 316 s. 16 MiB would get 60 +
        // 1024 = 1084 s, which `longest` cuts to 900.
        if (m_deadlineSize == 0) return options.longest;
        const auto forItsSize =
            options.read + std::chrono::seconds(m_deadlineSize / std::max<std::uint64_t>(options.deadlineRate, 1));
        return std::min(forItsSize, options.longest);
    }

    // Returning fewer bytes than were offered tells libcurl to fail the transfer.
    static size_t receive(char* bytes, size_t size, size_t count, Transfer* self) {
        return self->take({bytes, size * count}) ? size * count : 0;
    }

    bool take(std::string_view bytes) {
        m_received += bytes.size();
        if (m_request.options.progress) m_request.options.progress->received = m_received;
        // A body of exactly `maxBytes` passes. The piece that goes beyond it is counted but not
        // stored.
        m_tooLong = m_received > m_request.options.maxBytes;
        if (m_tooLong) return false;
        if (m_request.options.saveTo.empty()) {
            m_body.append(bytes);
            return true;
        }
        // Once a write has failed the flag stays false, so nothing is appended after a gap.
        m_fileSound = m_fileSound && m_file >= 0 && writeWhole(m_file, bytes);
        return m_fileSound;
    }

    /// Keeps the file only when it holds a whole body. False when it could not be closed.
    bool closeFile(bool keep) {
        if (m_file < 0) return true;
        // The member is reset along with the close, so that the destructor cannot close the same
        // number again after the system has given it to another file.
        const bool closed = ::close(std::exchange(m_file, -1)) == 0;
        if (!keep || !closed) ::unlink(m_request.options.saveTo.c_str());
        return closed;
    }

    CURLM* m_multi;
    CURL* m_handle = curl_easy_init();
    HttpRequest m_request;
    std::string m_body;
    std::uint64_t m_received = 0;
    bool m_tooLong = false;
    const std::chrono::steady_clock::time_point m_started = std::chrono::steady_clock::now();
    // The announced length at the last check, kept for the error text; 0 when it is not told.
    std::uint64_t m_deadlineSize = 0;
    bool m_late = false;
    bool m_stopped = false;
    int m_file = -1;
    // Stays true for a body kept in memory.
    bool m_fileSound = true;
};

}  // namespace

class HttpWorker::Loop {
public:
    explicit Loop(Finished finished) : m_finished(std::move(finished)) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
        // Started last, since `run` uses the multi handle at once.
        m_thread = std::thread([this] { run(); });
    }

    // The order matters. The wake-up ends a poll that could last another second; after the join no
    // other thread uses the transfers, and they must go before the multi handle they are attached
    // to. Requests still waiting or running are dropped without a call to `Finished`.
    ~Loop() {
        m_stopping = true;
        curl_multi_wakeup(m_multi);
        m_thread.join();
        m_running.clear();
        curl_multi_cleanup(m_multi);
        curl_global_cleanup();
    }

    void enqueue(HttpRequest request) {
        const std::lock_guard lock(m_mutex);
        m_waiting.push_back(std::move(request));
        // libcurl allows this call from any thread. A wake-up sent while no poll is running ends
        // the next one at once, so a request queued just after `takeWaiting` is not held up.
        curl_multi_wakeup(m_multi);
    }

private:
    // Each round adds the new requests, moves the transfers on, reports those that ended and then
    // sleeps until there is network activity, a libcurl timer, a wake-up or the longest wait.
    void run() {
        while (!m_stopping) {
            for (HttpRequest& request : takeWaiting()) {
                auto transfer = std::make_unique<Transfer>(m_multi, std::move(request));
                // Read before the move below, because arguments may be evaluated in any order.
                CURL* const handle = transfer->handle();
                m_running.emplace(handle, std::move(transfer));
            }
            int stillRunning = 0;
            curl_multi_perform(m_multi, &stillRunning);
            reportFinished();
            curl_multi_poll(m_multi, nullptr, 0, kLongestWaitMs, nullptr);
        }
    }

    // Empties the list in one exchange, so the lock is not held while transfers are set up.
    std::vector<HttpRequest> takeWaiting() {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_waiting, {});
    }

    void reportFinished() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            // The extracted entry lives to the end of this round. Destroying it removes the
            // handle, which would invalidate the message, so the result is read first.
            const auto entry = m_running.extract(message->easy_handle);
            m_finished(entry.mapped()->id(), entry.mapped()->takeResponse(message->data.result));
        }
    }

    Finished m_finished;
    CURLM* m_multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> m_running;
    std::mutex m_mutex;
    std::vector<HttpRequest> m_waiting;  // Guarded by m_mutex.
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

HttpWorker::HttpWorker(Finished finished) : m_loop(std::make_unique<Loop>(std::move(finished))) {}

// Defined here, where `Loop` is a complete type that the pointer can delete.
HttpWorker::~HttpWorker() = default;

void HttpWorker::start(HttpRequest request) {
    m_loop->enqueue(std::move(request));
}

}  // namespace qan
