/*
 * Sends requests from coroutines that run on one shared component, created at first use. Both Send
 * functions build an HttpRequest and start Exchange, which waits for the transfer to be done and
 * then picks the callback by whether the response carries an error.
 */
#include "Scripts/Utils/Web/HttpUtils.h"

#include <fmt/format.h>

#include "Platform/Core/DateTime.h"
#include "Platform/Net/Http.h"

namespace Games::Scripts::Utils::Extension {
namespace {

// Takes its arguments by value, because the coroutine goes on after the caller's own variables are
// gone.
Routine Exchange(HttpRequest request, HttpUtils::Callback onSuccess, HttpUtils::Callback onFailure) {
    HttpTransfer transfer(std::move(request));
    co_await Platform::WaitUntil([&] { return transfer.IsDone(); });
    const HttpResponse response = transfer.TakeResponse();
    // Only onFailure is checked for being empty, so onSuccess must hold a function.
    if (response.error.empty()) onSuccess(response.body);
    else if (onFailure) onFailure(response.error);
}

/// Tenths of a microsecond since the year 1.
int64_t Ticks() {
    // The division cuts to whole milliseconds: 1.5 seconds are 1500 ms, which make 15,000,000
    // ticks.
    constexpr std::chrono::local_days yearOne(std::chrono::year(1) / 1 / 1);
    return (LocalNow() - yearOne) / 1ms * 10'000;
}

/// Percent-encodes whatever could end a quoted header value.
std::string Escaped(std::string_view text) {
    // A quote becomes %22 and a line break %0D%0A. The bytes are read as unsigned so that UTF-8
    // letters pass unchanged instead of counting as less than a space.
    std::string escaped;
    for (const unsigned char c : text)
        if (c < ' ' || c == '"' || c == '\\') escaped += fmt::format("%{:02X}", c);
        else escaped += static_cast<char>(c);
    return escaped;
}

}  // namespace

HttpUtils& HttpUtils::Instance() {
    Ref<HttpUtils>& instance = Runtime::Current().Service<Ref<HttpUtils>>();
    if (!instance) {
        instance = SceneObject::Create("HttpUtils")->AddComponent<HttpUtils>();
        // Loading a scene would otherwise destroy the object, and the routines of open requests
        // with it.
        instance->GetObject().KeepAcrossLoads();
    }
    return *instance;
}

void HttpUtils::SendRequest(std::string method, std::string url, Callback onSuccess, Callback onFailure,
                            std::string json) {
    HttpRequest request{std::move(method), std::move(url), std::move(json)};
    if (!request.body.empty()) request.contentType = "application/json";
    Instance().StartRoutine(Exchange(std::move(request), std::move(onSuccess), std::move(onFailure)));
}

void HttpUtils::SendPostRequest(std::string url, std::string_view picture, std::string_view fileName,
                                Callback onSuccess, Callback onFailure) {
    const std::string boundary = fmt::format("----{:x}", Ticks());
    HttpRequest request{"POST", std::move(url)};
    request.contentType = "multipart/form-data; boundary=" + boundary;
    // Each delimiter is the boundary with two more dashes in front, and the closing one has two
    // behind as well. The picture and its name are copied into the body here, so the caller's
    // buffers need to last only for this call.
    request.body = fmt::format(
        "\r\n--{0}\r\n"
        "Content-Disposition: form-data; name=\"picture\"; filename=\"{1}\"\r\n"
        "Content-Type: image/jpeg\r\n\r\n"
        "{2}\r\n--{0}--\r\n",
        boundary, Escaped(fileName), picture);
    Instance().StartRoutine(Exchange(std::move(request), std::move(onSuccess), std::move(onFailure)));
}

}  // namespace Games::Scripts::Utils::Extension
