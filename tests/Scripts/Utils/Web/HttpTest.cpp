/*
 * Drives the HTTP helper against a loopback server that runs as a Python child process. Callbacks
 * add their text, with a prefix that tells success from failure, to one list, and a test steps
 * frames until something has come and then compares the whole list as one string. The last two
 * tests check that a pending transfer or name lookup delays neither frames nor shutdown.
 */
#include <fmt/ranges.h>

#include <cstdio>
#include <thread>

#include "Platform/Assets/ContentFolder.h"
#include "Platform/Scene/World.h"
#include "Scripts/Utils/KitTest.h"
#include "Scripts/Utils/Web/HttpUtils.h"
#include "Scripts/Utils/Web/LateLookup.h"

using Games::Scripts::Utils::Extension::HttpUtils;
using testing::AllOf;
using testing::StartsWith;

namespace {

class KitHttp : public KitTest {
protected:
    void SetUp() override {
        // Keeps a proxy named in the environment from receiving the requests meant for the
        // loopback server.
        setenv("no_proxy", "127.0.0.1", 1);
        const std::string script = FindNearProgram("content") / "../tests/Scripts/Utils/Web/loopback_server.py";
        // `exec` puts Python in the place of the shell that `popen` starts, so `pclose` waits for
        // the server itself.
        server.reset(popen(fmt::format("exec python3 '{}'", script).c_str(), "r"));
        // Blocks until the server has printed its ports, so no test sends a request before they
        // are known.
        ASSERT_EQ(std::fscanf(server.get(), "%d %d %d", &port, &tlsPort, &refusingPort), 3);
    }

    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}/{}", port, path); }

    HttpUtils::Callback Record(std::string prefix) {
        return [this, prefix](const std::string& text) { outcomes.push_back(prefix + text); };
    }

    /// Runs frames until a callback has come.
    std::string Outcome() {
        // Transfers take real time while frames here do not, hence the sleep. After 30,000 rounds,
        // at least 30 seconds, it gives up and the outcome is an empty string.
        for (int waited = 0; outcomes.empty() && waited < 30'000; ++waited) Step(), std::this_thread::sleep_for(1ms);
        // Two more frames let a surplus callback show itself: it would be joined on with " AND "
        // and spoil the comparison.
        Step(2);
        return fmt::to_string(fmt::join(std::exchange(outcomes, {}), " AND "));
    }

    std::string Send(std::string method, std::string url, std::string json = {}) {
        HttpUtils::SendRequest(method, url, Record("ok: "), Record("failed: "), json);
        return Outcome();
    }

    std::unique_ptr<FILE, int (*)(FILE*)> server{nullptr, pclose};
    int port = 0, tlsPort = 0, refusingPort = 0;
    std::vector<std::string> outcomes;
};

TEST_F(KitHttp, MethodAndBodyArriveAlsoAfterARedirect) {
    EXPECT_EQ(Send("GET", Url("echo")), "ok: GET None ");
    EXPECT_EQ(Send("POST", Url("echo")), "ok: POST None ");
    EXPECT_EQ(Send("POST", Url("echo"), R"({"tên":1})"), R"(ok: POST application/json {"tên":1})");
    // A 307 keeps method and body. A 302 keeps them for a PUT but turns a POST into a GET without
    // a body, as a 303 does even to a PUT.
    EXPECT_EQ(Send("PUT", Url("302?/echo"), "[]"), "ok: PUT application/json []");
    EXPECT_EQ(Send("POST", Url("307?/echo"), "[]"), "ok: POST application/json []");
    EXPECT_EQ(Send("POST", Url("302?/echo"), "[]"), "ok: GET None ");
    EXPECT_EQ(Send("PUT", Url("303?/echo"), "[]"), "ok: GET None ");
}

TEST_F(KitHttp, EveryFailedTransferIsAFailure) {
    // Each address is paired with a piece of the failure text that it must cause. A file address
    // has to be refused both when asked for directly and as the target of a redirect.
    const std::pair<std::string, std::string> cases[] = {
        {Url("404"), "404"},
        {Url("500"), "500"},
        {Url("cut"), "bytes"},
        {Url("loop"), "redirects"},
        {fmt::format("http://127.0.0.1:{}/", refusingPort), "connect"},
        {fmt::format("https://127.0.0.1:{}/echo", tlsPort), "certificate"},
        {"file:///dev/null", "Protocol"},
        {Url("302?file:///dev/null"), "Protocol"},
        {Url("echo\r\nX-Forged: 1"), "Malformed"},
    };
    for (const auto& [url, reason] : cases)
        EXPECT_THAT(Send("GET", url), AllOf(StartsWith("failed: "), HasSubstr(reason))) << url;
    EXPECT_EQ(Send("GET /echo HTTP/1.1\r\nX-Forged:", Url("echo")), "failed: Malformed method");
}

TEST_F(KitHttp, AnUploadIsOnePictureWhateverItsName) {
    // The length is given because the picture contains a zero byte, at which a plain literal would
    // end.
    HttpUtils::SendPostRequest(Url("upload"), std::string("\xff\0\r\n\xd9", 5), "a\"\r\nX-Forged: 1.jpg",
                               Record("ok: "), Record("failed: "));
    // The quote and the line break in the name arrive percent-encoded, so the part still has just
    // its two headers.
    EXPECT_EQ(Outcome(), R"(ok: [[["Content-Disposition", "Content-Type"], "picture", "a%22%0D%0AX-Forged: 1.jpg", )"
                         R"("image/jpeg", "ff000d0ad9"]])");
}

TEST_F(KitHttp, ASilentServerHoldsUpNeitherFramesNorTheEndOfTheProgram) {
    const auto start = std::chrono::steady_clock::now();
    HttpUtils::SendRequest("GET", Url("stall"), Record("stalled: "), Record("stalled: "));
    // An empty method fails, and without a failure callback that leaves no trace in the outcome.
    HttpUtils::SendRequest("", Url("echo"), Record("nobody hears of this failure: "));
    HttpUtils::SendRequest("GET", Url("echo"), Record("ok: "));
    // The answer must still come after the scenes are unloaded, so the helper has to outlive them.
    World::Get().UnloadScenes();
    EXPECT_EQ(Outcome(), "ok: GET None ");
    runtime.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
}

TEST_F(KitHttp, ASlowNameLookupHoldsUpNeitherACancellationNorTheEndOfTheProgram) {
    using Clock = std::chrono::steady_clock;
    LateLookup lookup;
    const std::string url = fmt::format("http://{}:{}/echo", LateLookup::Name, port);
    HttpUtils::SendRequest("GET", url, Record("called off: "), Record("called off: "));
    // Makes sure that the lookup is under way, so that the cancellation falls in the middle of it.
    ASSERT_TRUE(lookup.WaitUntilAsked(5s));
    const Clock::time_point cancelled = Clock::now();
    Destroy(HttpUtils::Instance().GetObject());
    Step();
    // A held lookup can last ten seconds, so staying below half a second means that nothing waited
    // for it.
    EXPECT_LT(Clock::now() - cancelled, 500ms);

    // Requests work again after the helper's object was destroyed; this one is pending when the
    // runtime goes.
    HttpUtils::SendRequest("GET", url, Record("quit: "), Record("quit: "));
    ASSERT_TRUE(lookup.WaitUntilAsked(5s));
    const Clock::time_point quit = Clock::now();
    runtime.reset();
    EXPECT_LT(Clock::now() - quit, 500ms);
    EXPECT_THAT(outcomes, IsEmpty());
}

}  // namespace
