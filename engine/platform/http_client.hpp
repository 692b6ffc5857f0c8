#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { get, post };
    Method method = Method::get;
    std::string url;
    std::string body;                  // sent with a POST
    std::vector<std::string> headers;  // "Name: value"
    // The whole exchange, from the first byte sent to the last received: a body that
    // arrives slowly fails here.
    std::chrono::milliseconds timeout = std::chrono::seconds(15);
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(5);
    // Larger bodies fail rather than fill memory.
    std::size_t maxBodyBytes = 2u << 20;
    int maxRedirects = 3;
};

struct HttpResponse {
    // The exchange completed with a 2xx status.
    bool ok = false;
    long status = 0;  // 0 when no answer came
    std::string body;
    // What went wrong, for the log; empty when ok.
    std::string error;
};

// Empty when `url` may be requested (http or https with a host), else why not.
std::string CheckHttpUrl(std::string_view url);

// The host of an http(s) address, lower-cased, without user, port or brackets; empty when
// there is none.
std::string UrlHost(std::string_view url);

// Decides for the whole process which hosts may be requested: the guard returns why a host
// is refused, or empty to let it through. No guard lets every host through. Tests keep their
// runs off the outside network with it. Returns the guard it replaces.
using HostGuard = std::function<std::string(const std::string& host)>;
HostGuard SetHostGuard(HostGuard guard);
// Why the guard refuses the address's host; empty when there is none or it lets it through.
std::string HostGuardRefuses(std::string_view url);

// The address a service uses: the environment variable's value when it is set and not
// empty (tests and players point services elsewhere this way), else `fallback`.
std::string ServiceUrl(const char* variable, std::string fallback);

// An HTTP client that never blocks its caller: requests run on a thread of the client's own,
// and each answer waits until the owner's frame calls Poll, which runs the callbacks there.
// Destroying the client abandons what is still in flight (its callbacks never run) without
// waiting for a server.
class HttpClient {
  public:
    using Callback = std::function<void(const HttpResponse&)>;
    using RequestId = std::uint64_t;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues the request. A refused address fails like any other request: through Poll. A
    // client's first requests go out at its second Poll (the owner's next frame), so that the
    // frame that asks never loads the network library.
    RequestId Send(HttpRequest request, Callback callback);
    // The callback of an unfinished request will not run.
    void Cancel(RequestId id);
    // Runs the callbacks of the requests finished since the last call; returns how many.
    std::size_t Poll();
    // Requests sent whose callbacks have not run yet (and were not cancelled).
    std::size_t Pending() const;
    // For tests and tools: polls until nothing is pending or `limit` has passed.
    bool WaitIdle(std::chrono::milliseconds limit);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A component's own client, made on first use. Copying gives an empty one, so a cloned
// component starts with no requests in flight and never shares its original's.
class OwnHttpClient {
  public:
    OwnHttpClient() = default;
    OwnHttpClient(const OwnHttpClient&) {}
    OwnHttpClient& operator=(const OwnHttpClient&) { return *this; }

    HttpClient& get() {
        if (!client_) client_ = std::make_unique<HttpClient>();
        return *client_;
    }
    // Call once per frame: runs the callbacks of the answers that arrived.
    void Poll() {
        if (client_) client_->Poll();
    }
    std::size_t Pending() const { return client_ ? client_->Pending() : 0; }

  private:
    std::unique_ptr<HttpClient> client_;
};

// A request's outcome as a value a routine can wait on: done() turns true in the Poll that
// delivers the answer.
class HttpCall {
  public:
    HttpCall() = default;
    static HttpCall Start(HttpClient& client, HttpRequest request);

    bool valid() const { return state_ != nullptr; }
    bool done() const { return state_ && state_->done; }
    const HttpResponse& response() const { return state_->response; }

  private:
    struct State {
        bool done = false;
        HttpResponse response;
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine
