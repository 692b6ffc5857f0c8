// The HTTP client in a page: requests go through the browser's fetch, with the desktop client's
// caps (the whole exchange's timeout, the time to the answer's headers, the body's size, the
// redirects) and schemes. The page keeps each answer until the owner's frame takes it in Poll,
// so nothing from the browser calls into the game at an unexpected moment.
#include <emscripten.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <deque>
#include <map>

#include "engine/platform/http_client.hpp"

// clang-format off
EM_JS(void, oldhouse_fetch_start, (int id, int post, const char* url, const char* body, int bodyLen,
                                   const char* headers, int timeoutMs, int connectMs, double maxBytes,
                                   int redirects), {
    const calls = (Module.oldhouseFetches = Module.oldhouseFetches || new Map());
    const call = {done: false, status: 0, ok: false, body: null, error: "", controller: new AbortController()};
    calls.set(id, call);
    const init = {method: post ? "POST" : "GET", headers: {}, signal: call.controller.signal,
                  redirect: redirects > 0 ? "follow" : "error", credentials: "omit", cache: "no-store"};
    for (const line of UTF8ToString(headers).split("\n")) {
        const colon = line.indexOf(":");
        if (colon > 0) init.headers[line.slice(0, colon).trim()] = line.slice(colon + 1).trim();
    }
    if (post) init.body = HEAPU8.slice(body, body + bodyLen);
    let why = "";
    const stop = (reason) => { why = reason; call.controller.abort(); };
    const whole = setTimeout(() => stop("timed out after " + timeoutMs + " ms"), timeoutMs);
    const connect = setTimeout(() => stop("no answer within " + connectMs + " ms"), connectMs);
    const finish = (fields) => {
        clearTimeout(whole);
        clearTimeout(connect);
        Object.assign(call, fields, {done: true});
    };
    fetch(UTF8ToString(url), init).then(async (response) => {
        clearTimeout(connect);
        const declared = Number(response.headers.get("Content-Length"));
        if (declared > maxBytes) throw new RangeError();
        const chunks = [];
        let size = 0;
        const reader = response.body ? response.body.getReader() : null;
        while (reader) {
            const {done, value} = await reader.read();
            if (done) break;
            size += value.length;
            if (size > maxBytes) { reader.cancel(); throw new RangeError(); }
            chunks.push(value);
        }
        const all = new Uint8Array(size);
        let at = 0;
        for (const c of chunks) { all.set(c, at); at += c.length; }
        finish({status: response.status, ok: response.ok, body: all,
                error: response.ok ? "" : "HTTP status " + response.status});
    }).catch((e) => {
        let error = why || String(e && e.message || e);
        if (e instanceof RangeError) error = "the answer is larger than " + maxBytes + " bytes";
        // The browser does not say why: no network, a refused name, or an answer the page's
        // origin may not read (a cross-origin refusal).
        else if (!why) error = "the browser refused or could not reach it (" + error + ")";
        finish({status: 0, ok: false, body: null, error: error});
    });
});

EM_JS(int, oldhouse_fetch_done, (int id), {
    const call = Module.oldhouseFetches && Module.oldhouseFetches.get(id);
    return call && call.done ? 1 : 0;
});

EM_JS(int, oldhouse_fetch_status, (int id), { return Module.oldhouseFetches.get(id).status; });
EM_JS(int, oldhouse_fetch_ok, (int id), { return Module.oldhouseFetches.get(id).ok ? 1 : 0; });
EM_JS(int, oldhouse_fetch_size, (int id), {
    const body = Module.oldhouseFetches.get(id).body;
    return body ? body.length : 0;
});
EM_JS(void, oldhouse_fetch_copy, (int id, char* to), {
    const body = Module.oldhouseFetches.get(id).body;
    if (body) HEAPU8.set(body, to);
});
EM_JS(int, oldhouse_fetch_error_size, (int id), {
    return lengthBytesUTF8(Module.oldhouseFetches.get(id).error) + 1;
});
EM_JS(void, oldhouse_fetch_error, (int id, char* to, int size), {
    stringToUTF8(Module.oldhouseFetches.get(id).error, to, size);
});
// Forgets the call, aborting it when it is still in flight.
EM_JS(void, oldhouse_fetch_drop, (int id), {
    const call = Module.oldhouseFetches && Module.oldhouseFetches.get(id);
    if (!call) return;
    if (!call.done) call.controller.abort();
    Module.oldhouseFetches.delete(id);
});
// clang-format on

namespace engine {

namespace {

// Shared by every client: the page's table of calls is one.
int nextFetchId = 1;

HttpResponse takeResponse(int id) {
    HttpResponse r;
    r.status = oldhouse_fetch_status(id);
    r.ok = oldhouse_fetch_ok(id) != 0;
    r.body.resize(static_cast<std::size_t>(oldhouse_fetch_size(id)));
    if (!r.body.empty()) oldhouse_fetch_copy(id, r.body.data());
    if (!r.ok) {
        std::string error(static_cast<std::size_t>(oldhouse_fetch_error_size(id)), '\0');
        oldhouse_fetch_error(id, error.data(), static_cast<int>(error.size()));
        r.error = error.c_str();
        // A body that came with an error status is kept, as on the desktop.
        if (r.status == 0) r.body.clear();
    }
    oldhouse_fetch_drop(id);
    return r;
}

}  // namespace

struct HttpClient::Impl {
    struct Call {
        RequestId id = 0;
        int fetchId = 0;  // 0: refused before it was sent
        Callback callback;
        HttpResponse refusal;
    };
    RequestId nextId = 1;
    std::deque<Call> live;
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {}

HttpClient::~HttpClient() {
    for (const Impl::Call& c : impl_->live)
        if (c.fetchId != 0) oldhouse_fetch_drop(c.fetchId);
}

HttpClient::RequestId HttpClient::Send(HttpRequest request, Callback callback) {
    Impl::Call call;
    call.id = impl_->nextId++;
    call.callback = std::move(callback);
    if (std::string refused = CheckHttpUrl(request.url); !refused.empty()) {
        call.refusal = HttpResponse{false, 0, {}, "refused " + request.url + ": " + refused};
    } else {
        std::string headers;
        for (const std::string& h : request.headers) headers += h + "\n";
        call.fetchId = nextFetchId++;
        oldhouse_fetch_start(call.fetchId, request.method == HttpRequest::Method::post ? 1 : 0,
                             request.url.c_str(), request.body.data(),
                             static_cast<int>(request.body.size()), headers.c_str(),
                             static_cast<int>(request.timeout.count()),
                             static_cast<int>(request.connectTimeout.count()),
                             static_cast<double>(request.maxBodyBytes), request.maxRedirects);
    }
    const RequestId id = call.id;
    impl_->live.push_back(std::move(call));
    return id;
}

void HttpClient::Cancel(RequestId id) {
    auto& live = impl_->live;
    const auto it =
        std::find_if(live.begin(), live.end(), [id](const Impl::Call& c) { return c.id == id; });
    if (it == live.end()) return;
    if (it->fetchId != 0) oldhouse_fetch_drop(it->fetchId);
    live.erase(it);
}

std::size_t HttpClient::Poll() {
    std::deque<std::pair<Callback, HttpResponse>> ready;
    auto& live = impl_->live;
    for (auto it = live.begin(); it != live.end();) {
        if (it->fetchId != 0 && oldhouse_fetch_done(it->fetchId) == 0) {
            ++it;
            continue;
        }
        HttpResponse r = it->fetchId != 0 ? takeResponse(it->fetchId) : std::move(it->refusal);
        if (r.status == 0 && !r.ok) spdlog::warn("HTTP: {}", r.error);
        ready.emplace_back(std::move(it->callback), std::move(r));
        it = live.erase(it);
    }
    // After the table is settled: a callback may send the next request.
    for (auto& [callback, response] : ready)
        if (callback) callback(response);
    return ready.size();
}

std::size_t HttpClient::Pending() const {
    return impl_->live.size();
}

bool HttpClient::WaitIdle(std::chrono::milliseconds) {
    // A page cannot wait for the network without giving the frame back: take what is there.
    Poll();
    return Pending() == 0;
}

}  // namespace engine
