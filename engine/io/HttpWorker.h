#pragma once

#include <optional>

#include "io/HttpClient.h"

namespace qan {

struct HttpRequest {
    int id;
    std::string url;
    std::optional<std::string> postBody;
    HttpOptions options;
};

/// The thread behind `HttpClient`. Destroying it breaks off all transfers without waiting for the network.
class HttpWorker {
public:
    /// Runs on the worker thread.
    using Finished = std::function<void(int id, HttpResponse response)>;

    explicit HttpWorker(Finished finished);
    ~HttpWorker();

    void start(HttpRequest request);

private:
    class Loop;
    std::unique_ptr<Loop> m_loop;
};

}  // namespace qan
