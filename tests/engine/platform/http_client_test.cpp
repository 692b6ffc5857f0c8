#include "engine/platform/http_client.hpp"

#include <dlfcn.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/FreshProcess.hpp"
#include "tests/support/LocalHttpServer.hpp"
#include "tests/support/ScopedEnv.hpp"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using namespace std::chrono_literals;
using oldhouse_test::LocalHttpServer;

// Sends one request and waits for its answer through Poll, as a frame loop would.
HttpResponse Fetch(HttpClient& client, HttpRequest request) {
    // The callback writes to this local by reference, which works because WaitIdle delivers the
    // answer before the function returns. If none came, the fallback response fails the caller's
    // checks with a readable reason.
    std::optional<HttpResponse> answer;
    client.Send(std::move(request), [&answer](const HttpResponse& r) { answer = r; });
    EXPECT_TRUE(client.WaitIdle(20s));
    return answer.value_or(HttpResponse{false, 0, {}, "no answer"});
}

HttpRequest Get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

bool CurlLoaded() {
    void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr) dlclose(handle);
    return handle != nullptr;
}

// libcurl and what it pulls in cost every start; a run that sends nothing never loads it.
TEST(HttpClientTest, TheHttpLibraryLoadsWithTheFirstRequest) {
    if (oldhouse_test::RanInFreshProcess()) return;
    ASSERT_FALSE(CurlLoaded()) << "loaded at start";
    {
        HttpClient idle;
        EXPECT_EQ(idle.Pending(), 0u);
    }
    EXPECT_FALSE(CurlLoaded());
    LocalHttpServer server;
    server.serve("/feed", "first");
    {
        // Sent in a frame that is the run's last: the frame's own poll does not load it.
        HttpClient last;
        last.Send(Get(server.url("/feed")), nullptr);
        last.Poll();
        std::this_thread::sleep_for(50ms);
        EXPECT_FALSE(CurlLoaded()) << "loaded for the frame that asked";
        EXPECT_EQ(server.count("/feed"), 0u);
    }
    HttpClient client;
    const HttpResponse answer = Fetch(client, Get(server.url("/feed")));
    EXPECT_TRUE(answer.ok) << answer.error;
    EXPECT_EQ(answer.body, "first");
    EXPECT_TRUE(CurlLoaded());
}

TEST(HttpClientTest, AnswersReachTheCallerOnlyThroughPoll) {
    LocalHttpServer server;
    server.serve("/feed", "{\"android\":[]}");
    HttpClient client;
    bool called = false;
    HttpResponse got;
    client.Send(Get(server.url("/feed")), [&](const HttpResponse& r) {
        called = true;
        got = r;
    });
    // The first requests go out with the next frame's poll, the second.
    EXPECT_EQ(client.Poll(), 0u);
    EXPECT_EQ(client.Poll(), 0u);
    // The answer arrives on the worker; nothing runs on this thread until Poll.
    while (server.count("/feed") == 0) std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(called);
    EXPECT_EQ(client.Pending(), 1u);
    ASSERT_TRUE(client.WaitIdle(10s));
    EXPECT_TRUE(called);
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, "{\"android\":[]}");
    EXPECT_EQ(got.error, "");
}

TEST(HttpClientTest, PostSendsTheBodyAndHeaders) {
    LocalHttpServer server;
    // Answers 204 without a body, so the check below also shows that success is not limited to
    // status 200.
    server.server().Post("/collect",
                         [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
    HttpClient client;
    HttpRequest r = Get(server.url("/collect"));
    r.method = HttpRequest::Method::post;
    r.body = R"({"events":[]})";
    r.headers = {"Content-Type: application/json"};
    const HttpResponse answer = Fetch(client, r);
    EXPECT_TRUE(answer.ok) << answer.error;
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].method, "POST");
    EXPECT_EQ(server.received()[0].body, R"({"events":[]})");
    EXPECT_EQ(server.received()[0].contentType, "application/json");
}

TEST(HttpClientTest, RedirectsAreFollowedWithinTheirBound) {
    LocalHttpServer server;
    server.serve("/final", "here");
    server.server().Get("/hop1", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("/final");
    });
    // Redirects to itself without end, so only the client's own bound can stop it.
    server.server().Get("/loop", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("/loop");
    });
    // Leads from http to a local file. Following it would bypass the scheme check made on the
    // original address, so the request has to fail with an empty body.
    server.server().Get("/tofile", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("file:///etc/passwd");
    });
    HttpClient client;
    const HttpResponse followed = Fetch(client, Get(server.url("/hop1")));
    EXPECT_TRUE(followed.ok) << followed.error;
    EXPECT_EQ(followed.body, "here");

    const HttpResponse loop = Fetch(client, Get(server.url("/loop")));
    EXPECT_FALSE(loop.ok);
    EXPECT_NE(loop.error.find("redirect"), std::string::npos) << loop.error;
    // One original request plus at most three followed redirects.
    EXPECT_LE(server.count("/loop"), 4u);

    const HttpResponse file = Fetch(client, Get(server.url("/tofile")));
    EXPECT_FALSE(file.ok);
    EXPECT_EQ(file.body, "");
}

// Every way a request fails ends in one answer with a reason, never in a hang.
TEST(HttpClientTest, FailuresComeBackWithAReason) {
    LocalHttpServer server;
    server.serve("/missing", "not here", 404, "text/plain");
    // 64 KiB against a limit of 1000 bytes: the answer has to become an error, although the server
    // reports status 200.
    server.serve("/huge", std::string(64 * 1024, 'x'), 200, "text/plain");
    std::mutex m;
    std::condition_variable cv;
    bool release = false;
    server.server().Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        std::unique_lock lock(m);
        // Holds the answer back far longer than the client's 300 ms timeout. The 10 s cap keeps
        // the handler from waiting forever if the test ends before the release.
        cv.wait_for(lock, 10s, [&] { return release; });
        res.set_content("late", "text/plain");
    });
    struct Case {
        const char* name;
        std::string url;
        std::size_t limit;
        std::chrono::milliseconds timeout;
        // A fragment expected in the error text. "imed out" and "onnect" leave off the first
        // letter, so they match with or without a capital.
        const char* reason;
    };
    const Case cases[] = {
        {"error status", server.url("/missing"), 1024, 5s, "HTTP status 404"},
        {"body over the limit", server.url("/huge"), 1000, 5s, "larger than 1000 bytes"},
        {"slow answer", server.url("/slow"), 1024, 300ms, "imed out"},
        {"nobody listening", oldhouse_test::ClosedPortUrl("/x"), 1024, 5s, "onnect"},
        {"file scheme", "file:///etc/passwd", 1024, 5s, "is not http or https"},
        {"ftp scheme", "ftp://127.0.0.1/x", 1024, 5s, "is not http or https"},
        {"no scheme", "127.0.0.1/feed", 1024, 5s, "no scheme"},
        {"empty address", "", 1024, 5s, "no address"},
        {"blank inside", "http://127.0.0.1/a b", 1024, 5s, "blanks"},
    };
    // One client serves all the cases in turn, so a failure must not spoil the requests that
    // follow it.
    HttpClient client;
    for (const Case& c : cases) {
        HttpRequest r = Get(c.url);
        r.maxBodyBytes = c.limit;
        r.timeout = c.timeout;
        const HttpResponse answer = Fetch(client, r);
        EXPECT_FALSE(answer.ok) << c.name;
        EXPECT_NE(answer.error.find(c.reason), std::string::npos) << c.name << ": " << answer.error;
    }
    {
        // Lets the slow handler finish now, so the server need not wait out the rest of its 10 s.
        // The flag changes under the mutex so the waiting handler cannot miss it.
        std::lock_guard lock(m);
        release = true;
    }
    cv.notify_all();
}

TEST(HttpClientTest, CancelledAndAbandonedRequestsNeverCallBack) {
    LocalHttpServer server;
    std::mutex m;
    std::condition_variable cv;
    bool release = false;
    std::atomic<int> entered{0};
    server.server().Get("/hold", [&](const httplib::Request&, httplib::Response& res) {
        ++entered;
        std::unique_lock lock(m);
        cv.wait_for(lock, 10s, [&] { return release; });
        res.set_content("late", "text/plain");
    });
    std::atomic<int> calls{0};
    {
        HttpClient client;
        const auto id =
            client.Send(Get(server.url("/hold")), [&](const HttpResponse&) { ++calls; });
        client.Poll();
        client.Poll();
        while (entered.load() == 0) std::this_thread::sleep_for(1ms);
        client.Cancel(id);
        EXPECT_EQ(client.Pending(), 0u);
        client.Send(Get(server.url("/hold")), [&](const HttpResponse&) { ++calls; });
        // The client goes away with the second request still waiting on the server.
    }
    {
        std::lock_guard lock(m);
        release = true;
    }
    cv.notify_all();
    EXPECT_EQ(calls.load(), 0);
}

TEST(HttpClientTest, CallbacksMaySendTheNextRequest) {
    LocalHttpServer server;
    server.serve("/a", "first");
    server.serve("/b", "second");
    HttpClient client;
    std::string seen;
    client.Send(Get(server.url("/a")), [&](const HttpResponse& r) {
        seen += r.body;
        // Sent from inside a callback while WaitIdle is delivering, so sending must be possible at
        // that point and the wait must also cover the new request.
        client.Send(Get(server.url("/b")), [&](const HttpResponse& r2) { seen += "+" + r2.body; });
    });
    ASSERT_TRUE(client.WaitIdle(10s));
    EXPECT_EQ(seen, "first+second");
}

TEST(HttpClientTest, TheHostOfAnAddress) {
    const struct {
        const char* url;
        const char* host;
    } cases[] = {
        {"https://Games.Example/promotion.json", "games.example"},
        {"http://127.0.0.1:9/", "127.0.0.1"},
        {"http://user:pw@host.example:8080/a?b#c", "host.example"},
        {"http://[::1]:80/x", "::1"},
        {"http://host.example?x=/y", "host.example"},
        {"no scheme", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::UrlHost(c.url), c.host) << c.url;
}

// A guard refuses before anything is sent, and the request fails through Poll with its reason.
TEST(HttpClientTest, AHostTheGuardRefusesFailsWithItsReason) {
    LocalHttpServer server;
    server.serve("/x", "here");
    std::vector<std::string> asked;
    std::mutex mutex;
    const engine::HostGuard previous = engine::SetHostGuard([&](const std::string& host) {
        std::lock_guard lock(mutex);
        asked.push_back(host);
        return host == "127.0.0.1" ? std::string() : std::string("not on this list");
    });
    HttpClient client;
    const HttpResponse refused = Fetch(client, Get("http://outside.example/x"));
    const HttpResponse allowed = Fetch(client, Get(server.url("/x")));
    engine::SetHostGuard(previous);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.status, 0);
    EXPECT_NE(refused.error.find("not on this list"), std::string::npos) << refused.error;
    EXPECT_TRUE(allowed.ok) << allowed.error;
    EXPECT_EQ(allowed.body, "here");
    EXPECT_EQ(asked, (std::vector<std::string>{"outside.example", "127.0.0.1"}));
}

void AskAnOutsideHost() {
    HttpClient client;
    const HttpResponse answer = Fetch(client, Get("https://games.oldhouse.example/feed.json"));
    EXPECT_FALSE(answer.ok);
}

// Every test program runs with a guard that fails the test asking for an outside host.
TEST(HttpClientTest, ATestThatAsksForAnOutsideHostFails) {
    EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(AskAnOutsideHost(),
                                           "a test asked for the outside host "
                                           "\"games.oldhouse.example\"");
}

TEST(HttpClientTest, TheEnvironmentPointsServicesElsewhere) {
    {
        // Each block undoes its variable before the next one starts. A set variable replaces the
        // built-in address, while an empty or absent one leaves it in force.
        oldhouse_test::ScopedEnv set("OLDHOUSE_TEST_SERVICE_URL", "http://127.0.0.1:9/feed");
        EXPECT_EQ(engine::ServiceUrl("OLDHOUSE_TEST_SERVICE_URL", "https://a.example/"),
                  "http://127.0.0.1:9/feed");
    }
    {
        oldhouse_test::ScopedEnv empty("OLDHOUSE_TEST_SERVICE_URL", "");
        EXPECT_EQ(engine::ServiceUrl("OLDHOUSE_TEST_SERVICE_URL", "https://a.example/"),
                  "https://a.example/");
    }
    oldhouse_test::ScopedEnv unset("OLDHOUSE_TEST_SERVICE_URL", std::nullopt);
    EXPECT_EQ(engine::ServiceUrl("OLDHOUSE_TEST_SERVICE_URL", "https://a.example/"),
              "https://a.example/");
}

}  // namespace
