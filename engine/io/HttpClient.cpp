/*
 * Keeps each caller's callback in a map under a new id and hands the worker that id with the
 * request. The worker thread's answer goes through the scheduler to the main thread, where the id
 * finds the callback again. The posted task holds the map weakly, so a reply to a purged client is
 * dropped.
 */
#include "io/HttpClient.h"

#include "core/Scheduler.h"
#include "io/HttpWorker.h"

namespace qan {

HttpClient::HttpClient() : m_callbacks(std::make_shared<Callbacks>()) {
    // Callbacks never visit the worker, so what they capture is only ever touched on the main thread.
    auto deliver = [watched = std::weak_ptr(m_callbacks)](int id, const HttpResponse& response) {
        const auto callbacks = watched.lock();
        if (!callbacks) return;
        // Taken out of the map before it runs, so a callback may itself start new requests.
        const auto entry = callbacks->extract(id);
        if (entry.mapped()) entry.mapped()(response);
    };
    m_worker = std::make_unique<HttpWorker>(
        [this, deliver, &scheduler = Scheduler::sharedInstance()](int id, HttpResponse response) {
            scheduler.post([deliver, id, response = std::move(response)] { deliver(id, response); });
            // Lowered after the post: once the count is 0, the replies are already queued with the
            // scheduler.
            --m_unanswered;
        });
}

HttpClient::~HttpClient() = default;

void HttpClient::get(std::string url, Callback callback, HttpOptions options) {
    const int id = remember(std::move(callback), options);
    m_worker->start({id, std::move(url), std::nullopt, std::move(options)});
}

void HttpClient::post(std::string url, std::string body, Callback callback, HttpOptions options) {
    const int id = remember(std::move(callback), options);
    m_worker->start({id, std::move(url), std::move(body), std::move(options)});
}

int HttpClient::remember(Callback callback, const HttpOptions& options) {
    ++m_unanswered;
    if (options.progress) {
        ++m_showingProgress;
        // The wrapper lowers the count even when the caller gave no callback.
        callback = [this, answer = std::move(callback)](const HttpResponse& response) {
            --m_showingProgress;
            if (answer) answer(response);
        };
    }
    m_callbacks->emplace(++m_lastId, std::move(callback));
    return m_lastId;
}

}  // namespace qan
