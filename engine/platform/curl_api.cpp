#include "engine/platform/curl_api.hpp"

#include <mutex>

#include "engine/platform/shared_library.hpp"

namespace engine {

namespace {

struct Loaded {
    CurlApi api{};
    bool ok = false;
    std::string error;
};

Loaded LoadNow() {
    Loaded out;
    static SharedLibrary library;
    if (!library.Open({"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"}, out.error)) return out;
    decltype(&::curl_global_init) global_init = nullptr;
    CurlApi& a = out.api;
    const bool all = Resolve(library, "curl_global_init", global_init) &&
                     Resolve(library, "curl_easy_init", a.easy_init) &&
                     Resolve(library, "curl_easy_setopt", a.easy_setopt) &&
                     Resolve(library, "curl_easy_getinfo", a.easy_getinfo) &&
                     Resolve(library, "curl_easy_cleanup", a.easy_cleanup) &&
                     Resolve(library, "curl_easy_strerror", a.easy_strerror) &&
                     Resolve(library, "curl_slist_append", a.slist_append) &&
                     Resolve(library, "curl_slist_free_all", a.slist_free_all) &&
                     Resolve(library, "curl_multi_init", a.multi_init) &&
                     Resolve(library, "curl_multi_add_handle", a.multi_add_handle) &&
                     Resolve(library, "curl_multi_remove_handle", a.multi_remove_handle) &&
                     Resolve(library, "curl_multi_perform", a.multi_perform) &&
                     Resolve(library, "curl_multi_info_read", a.multi_info_read) &&
                     Resolve(library, "curl_multi_poll", a.multi_poll) &&
                     Resolve(library, "curl_multi_wakeup", a.multi_wakeup) &&
                     Resolve(library, "curl_multi_cleanup", a.multi_cleanup);
    if (!all) {
        out.error = "libcurl is too old (a function is missing)";
        return out;
    }
    if (global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        out.error = "libcurl could not be initialised";
        return out;
    }
    out.ok = true;
    return out;
}

}  // namespace

const CurlApi* LoadCurl(std::string& error) {
    static std::once_flag once;
    static Loaded loaded;
    std::call_once(once, [] { loaded = LoadNow(); });
    error = loaded.error;
    return loaded.ok ? &loaded.api : nullptr;
}

}  // namespace engine
