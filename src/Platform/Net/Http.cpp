/*
 * Runs one HTTP request through curl on a worker thread and delivers the outcome through a future.
 * The constructor hands the request to Fetch, which turns away malformed input and then calls Ask
 * once per hop until no redirect is left. Ask sets up a new curl handle each time, and Perform
 * drives it so that a stop request cuts the wait short. Network failures and bad statuses come
 * back as text in the response's error.
 */
#include "Platform/Net/Http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>

namespace Platform {
namespace {

// Counts redirects, not requests: Fetch sends at most 33, the first and 32 more.
constexpr int MaxRedirects = 32;
constexpr long SilenceLimitSeconds = 60;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;
using Headers = Owned<curl_slist, curl_slist_free_all>;

/// Why the request must not be sent, if anything in it could pass for a header or a request of its own.
std::string_view Refusal(const HttpRequest& request) {
    const auto isTokenLetter = [](unsigned char c) {
        return (c < 0x80 && std::isalnum(c)) || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
    };
    // The parameter is unsigned so that UTF-8 bytes from 0x80 up pass; as negative chars they
    // would count as below a space.
    const auto isControl = [](unsigned char c) { return c < ' '; };
    if (request.method.empty() || !std::ranges::all_of(request.method, isTokenLetter)) return "Malformed method";
    if (std::ranges::any_of(request.url, isControl)) return "Malformed URL";
    if (std::ranges::any_of(request.contentType, isControl)) return "Malformed content type";
    return {};
}

Headers HeadersOf(const HttpRequest& request) {
    // A header without a value keeps curl from making one up.
    const std::string type = request.contentType.empty() ? "content-type:" : "content-type: " + request.contentType;
    return Headers(curl_slist_append(curl_slist_append(nullptr, type.c_str()), "Expect:"));
}

// An exception must not cross curl's C code, so running out of memory is reported by returning
// fewer bytes than came in, which makes curl fail the transfer.
size_t Collect(char* bytes, size_t, size_t count, void* body) noexcept {
    try {
        static_cast<std::string*>(body)->append(bytes, count);
        return count;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

void Describe(CURL* easy, const HttpRequest& request) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // Keeps curl from using signals for timeouts, which is unsafe in a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A name lookup that is still under way when the transfer is called off is left to end on its own thread,
    // which then cleans up after itself; otherwise calling off would wait for the name server's answer.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // Neither limit caps the whole transfer: a long download may go on as long as bytes keep
    // arriving.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, SilenceLimitSeconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, SilenceLimitSeconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // CURLOPT_CUSTOMREQUEST changes only the word sent, so curl's behaviour is chosen here;
    // without NOBODY a HEAD would wait for a body that never comes. A POST with an empty body
    // still takes the second branch.
    if (request.method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (request.method != "GET" || !request.body.empty()) {
        // curl keeps this pointer without copying, so the request must outlive the transfer. The
        // explicit size lets the body contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
}

/// As `curl_easy_perform`, but it ends at once when told to stop.
CURLcode Perform(CURL* easy, const std::stop_token& stop) {
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    if (curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;

    // Declared after `multi` so that it is destroyed first; its destructor waits for a running
    // callback, which therefore never wakes a handle already freed.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
        curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);

    int unread = 0;
    // No message is waiting when the loop was stopped early, and that counts as aborted. The code
    // is copied out because removing the handle invalidates the message.
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &unread);
    const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return code;
}

// The outcome of one hop. A non-empty redirect means that Fetch drops the response and asks again.
struct Answer {
    HttpResponse response;
    std::string redirect;
};

Answer Ask(const HttpRequest& request, const std::stop_token& stop) {
    Answer answer;
    // curl holds pointers to this buffer, the headers and the answer's body, so all are declared
    // before the handle and outlive it.
    std::array<char, CURL_ERROR_SIZE> details{};
    const Headers headers = HeadersOf(request);
    const Owned<CURL, curl_easy_cleanup> easy(curl_easy_init());
    Describe(easy.get(), request);
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(easy.get(), CURLOPT_ERRORBUFFER, details.data());
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &answer.response.body);

    const CURLcode code = Perform(easy.get(), stop);
    long status = 0;
    const char* redirect = nullptr;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy.get(), CURLINFO_REDIRECT_URL, &redirect);

    answer.response.status = static_cast<int>(status);
    // A failed transfer outranks the status, since a 200 may have been cut off halfway. curl may
    // leave the details empty, hence the general text.
    if (code != CURLE_OK) answer.response.error = details[0] ? details.data() : curl_easy_strerror(code);
    else if (status >= 400) answer.response.error = fmt::format("HTTP error {}", status);
    else if (redirect) answer.redirect = redirect;
    return answer;
}

// Redirects are followed here because curl would repeat a PUT or a DELETE where the server asks for a GET.
HttpResponse Fetch(HttpRequest request, const std::stop_token& stop) {
    if (const std::string_view refusal = Refusal(request); !refusal.empty()) return {.error = std::string(refusal)};
    for (int redirects = 0; redirects <= MaxRedirects; ++redirects) {
        Answer answer = Ask(request, stop);
        if (answer.redirect.empty()) return std::move(answer.response);
        const int status = answer.response.status;
        // A fresh request is a GET without body or content type. A POST answered with 302 becomes
        // one, while a PUT answered with 302, or a POST answered with 307, is repeated unchanged.
        // The reset also clears the URL, so the new one is set afterwards.
        if (status == 303 ? request.method != "HEAD" : status < 303 && request.method == "POST") request = {};
        request.url = std::move(answer.redirect);
    }
    return {.error = "Too many redirects"};
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request) {
    std::packaged_task<HttpResponse(std::stop_token)> work(
        [request = std::move(request)](const std::stop_token& stop) mutable {
            return Fetch(std::move(request), stop);
        });
    // The future has to be taken before the task is moved into the thread. The jthread passes its
    // own stop token to the task, and its destructor requests the stop and joins.
    response = work.get_future();
    worker = std::jthread(std::move(work));
}

// Polls without blocking. Not to be called after `TakeResponse`, which leaves the future without a
// state.
bool HttpTransfer::IsDone() const { return response.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

}  // namespace Platform
