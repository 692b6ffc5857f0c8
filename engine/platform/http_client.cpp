#include "engine/platform/http_client.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "engine/platform/curl_api.hpp"

namespace engine {

struct HttpClient::Impl {
    struct Transfer {
        RequestId id = 0;
        HttpRequest request;
        Callback callback;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        std::string body;
        bool tooLarge = false;
        char errorText[CURL_ERROR_SIZE] = {};
    };
    struct Finished {
        RequestId id = 0;
        Callback callback;
        HttpResponse response;
    };

    // Set by the worker, under the mutex, once libcurl is loaded for the first request.
    const CurlApi* curl = nullptr;
    CURLM* multi = nullptr;
    bool loadTried = false;
    std::string loadError;
    std::thread worker;

    mutable std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    // The first requests wait for the owner's next frame: loading the network library is not
    // work for the frame that asks (mostly the game's first), and a run that ends with that
    // frame does not wait for it. Polls counted while held.
    bool held = true;
    int heldPolls = 0;
    RequestId nextId = 1;
    std::deque<std::unique_ptr<Transfer>> queued;  // sent, not yet on the worker
    std::vector<RequestId> cancelled;              // for the worker to drop
    std::deque<Finished> finished;                 // for Poll
    std::set<RequestId> live;                      // sent, neither delivered nor cancelled

    // Worker-only.
    std::map<CURL*, std::unique_ptr<Transfer>> running;

    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const std::size_t n = size * count;
        // Counts what has arrived, whatever length the server announced. With a cap of 65536,
        // 60000 bytes held and 6000 more make 66000 and end the transfer; exactly 65536 still
        // fits.
        if (t->body.size() + n > t->request.maxBodyBytes) {
            t->tooLarge = true;
            return 0;  // curl stops with a write error
        }
        t->body.append(data, n);
        return n;
    }

    void start(std::unique_ptr<Transfer> t) {
        std::string refused = CheckHttpUrl(t->request.url);
        if (refused.empty()) refused = HostGuardRefuses(t->request.url);
        if (!refused.empty()) {
            finish(*t, HttpResponse{false, 0, {}, "refused " + t->request.url + ": " + refused});
            return;
        }
        if (curl == nullptr) {
            finish(*t, HttpResponse{false, 0, {}, "the HTTP library is missing: " + loadError});
            return;
        }
        CURL* e = curl->easy_init();
        if (e == nullptr) {
            finish(*t, HttpResponse{false, 0, {}, "the HTTP library could not start a request"});
            return;
        }
        t->easy = e;
        const HttpRequest& r = t->request;
        curl->easy_setopt(e, CURLOPT_URL, r.url.c_str());
        curl->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl->easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl->easy_setopt(e, CURLOPT_FOLLOWLOCATION, r.maxRedirects > 0 ? 1L : 0L);
        curl->easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(std::max(r.maxRedirects, 0)));
        curl->easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeout.count()));
        curl->easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                          static_cast<long>(r.connectTimeout.count()));
        curl->easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBodyBytes));
        curl->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        // Dropping a request must not wait for a name lookup to end.
        curl->easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
        curl->easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl->easy_setopt(e, CURLOPT_USERAGENT, "oldhouse/" OLDHOUSE_VERSION);
        curl->easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::onBody);
        curl->easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl->easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
        curl->easy_setopt(e, CURLOPT_PRIVATE, t.get());
        for (const std::string& h : r.headers)
            t->headers = curl->slist_append(t->headers, h.c_str());
        if (t->headers != nullptr) curl->easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
        if (r.method == HttpRequest::Method::post) {
            curl->easy_setopt(e, CURLOPT_POST, 1L);
            curl->easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                              static_cast<curl_off_t>(r.body.size()));
            curl->easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
        }
        if (curl->multi_add_handle(multi, e) != CURLM_OK) {
            finish(*t, HttpResponse{false, 0, {}, "the HTTP library refused the request"});
            release(*t);
            return;
        }
        running.emplace(e, std::move(t));
    }

    void release(Transfer& t) {
        if (t.easy != nullptr) {
            curl->multi_remove_handle(multi, t.easy);
            curl->easy_cleanup(t.easy);
            t.easy = nullptr;
        }
        if (t.headers != nullptr) curl->slist_free_all(t.headers);
        t.headers = nullptr;
    }

    void complete(Transfer& t, CURLcode code) {
        HttpResponse r;
        curl->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
        if (code != CURLE_OK) {
            if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
                r.error = "the answer is larger than " + std::to_string(t.request.maxBodyBytes) +
                          " bytes";
            } else {
                r.error = t.errorText[0] != '\0' ? t.errorText : curl->easy_strerror(code);
            }
        } else if (r.status < 200 || r.status > 299) {
            r.error = "HTTP status " + std::to_string(r.status);
            r.body = std::move(t.body);
        } else {
            r.ok = true;
            r.body = std::move(t.body);
        }
        finish(t, std::move(r));
    }

    void finish(Transfer& t, HttpResponse response) {
        std::lock_guard lock(mutex);
        if (live.count(t.id) == 0) return;  // cancelled meanwhile
        finished.push_back(Finished{t.id, std::move(t.callback), std::move(response)});
    }

    void dropCancelled(const std::vector<RequestId>& ids) {
        for (auto it = running.begin(); it != running.end();) {
            if (std::find(ids.begin(), ids.end(), it->second->id) != ids.end()) {
                release(*it->second);
                it = running.erase(it);
            } else {
                ++it;
            }
        }
    }

    // On the worker, so that loading the library never holds up a frame.
    void load(std::deque<std::unique_ptr<Transfer>>& incoming) {
        loadTried = true;
        std::string error;
        const CurlApi* api = LoadCurl(error);
        CURLM* m = api != nullptr ? api->multi_init() : nullptr;
        if (api != nullptr && m == nullptr) error = "libcurl could not start";
        if (m == nullptr) spdlog::error("no network requests: {}", error);
        std::lock_guard lock(mutex);
        curl = m != nullptr ? api : nullptr;
        multi = m;
        loadError = error;
        // What was sent while loading could not wake the worker yet: take it now.
        for (auto& t : queued) incoming.push_back(std::move(t));
        queued.clear();
    }

    // Wakes the worker from its wait for network activity, when it has one.
    void wakeWorker() {
        wake.notify_all();
        std::lock_guard lock(mutex);
        if (multi != nullptr) curl->multi_wakeup(multi);
    }

    void run() {
        for (;;) {
            std::deque<std::unique_ptr<Transfer>> incoming;
            std::vector<RequestId> drop;
            {
                std::unique_lock lock(mutex);
                if (running.empty())
                    wake.wait(lock, [this] {
                        return stopping || (!held && !queued.empty()) || !cancelled.empty();
                    });
                if (stopping) break;
                if (!held) incoming.swap(queued);
                drop.swap(cancelled);
            }
            if (!incoming.empty() && !loadTried) load(incoming);
            dropCancelled(drop);
            for (auto& t : incoming) start(std::move(t));
            if (running.empty()) continue;

            int still = 0;
            curl->multi_perform(multi, &still);
            int left = 0;
            while (CURLMsg* msg = curl->multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                auto it = running.find(msg->easy_handle);
                if (it == running.end()) continue;
                complete(*it->second, msg->data.result);
                release(*it->second);
                running.erase(it);
            }
            if (!running.empty()) curl->multi_poll(multi, nullptr, 0, 200, nullptr);
        }
        for (auto& [easy, t] : running) release(*t);
        running.clear();
    }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    impl_->worker = std::thread([impl = impl_.get()] { impl->run(); });
}

HttpClient::~HttpClient() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->wakeWorker();
    impl_->worker.join();
    if (impl_->multi != nullptr) impl_->curl->multi_cleanup(impl_->multi);
}

HttpClient::RequestId HttpClient::Send(HttpRequest request, Callback callback) {
    auto t = std::make_unique<Impl::Transfer>();
    t->request = std::move(request);
    t->callback = std::move(callback);
    RequestId id = 0;
    {
        std::lock_guard lock(impl_->mutex);
        id = impl_->nextId++;
        t->id = id;
        impl_->queued.push_back(std::move(t));
        impl_->live.insert(id);
    }
    impl_->wakeWorker();
    return id;
}

void HttpClient::Cancel(RequestId id) {
    {
        std::lock_guard lock(impl_->mutex);
        if (impl_->live.erase(id) == 0) return;
        auto& q = impl_->queued;
        const auto before = q.size() + impl_->finished.size();
        std::erase_if(q, [id](const auto& t) { return t->id == id; });
        std::erase_if(impl_->finished, [id](const Impl::Finished& f) { return f.id == id; });
        if (q.size() + impl_->finished.size() == before) impl_->cancelled.push_back(id);
    }
    impl_->wakeWorker();
}

std::size_t HttpClient::Poll() {
    std::deque<Impl::Finished> ready;
    bool released = false;
    {
        std::lock_guard lock(impl_->mutex);
        if (impl_->held && !impl_->queued.empty() && ++impl_->heldPolls >= 2) {
            impl_->held = false;
            released = true;
        }
        ready.swap(impl_->finished);
        for (const Impl::Finished& f : ready) impl_->live.erase(f.id);
    }
    if (released) impl_->wakeWorker();
    // Outside the lock: a callback may send the next request.
    for (Impl::Finished& f : ready)
        if (f.callback) f.callback(f.response);
    return ready.size();
}

std::size_t HttpClient::Pending() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->live.size();
}

bool HttpClient::WaitIdle(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Polls before looking at the clock, so a limit of zero still delivers what is ready.
        // Requests sent by callbacks are waited for as well.
        Poll();
        if (Pending() == 0) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace engine
