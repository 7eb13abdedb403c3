#pragma once

#include <future>
#include <string>
#include <thread>

namespace Platform {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::string body;
    /// No such header is sent when this is empty.
    std::string contentType;
};

struct HttpResponse {
    /// 0 when no server answered.
    int status = 0;
    std::string body;
    /// Empty only when the whole answer arrived and its status is below 400.
    std::string error;
};

/// One request on its way, on a thread of its own so that no frame waits for it. Dropping it calls it off at once,
/// also while the name is still being looked up.
/// It speaks only http and https, also after a redirect, and checks certificates.
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request);

    bool IsDone() const;
    /// Once, after `IsDone`.
    HttpResponse TakeResponse() { return response.get(); }

private:
    std::future<HttpResponse> response;
    std::jthread worker;
};

}  // namespace Platform
