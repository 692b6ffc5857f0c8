#pragma once

#include <curl/curl.h>

#include <string>

namespace engine {

// The functions of libcurl the HTTP client calls. libcurl and the two dozen libraries it pulls
// in (TLS, Kerberos, LDAP, SSH...) load on the first request, not at the game's start.
struct CurlApi {
    decltype(&::curl_easy_init) easy_init;
    decltype(&::curl_easy_setopt) easy_setopt;
    decltype(&::curl_easy_getinfo) easy_getinfo;
    decltype(&::curl_easy_cleanup) easy_cleanup;
    decltype(&::curl_easy_strerror) easy_strerror;
    decltype(&::curl_slist_append) slist_append;
    decltype(&::curl_slist_free_all) slist_free_all;
    decltype(&::curl_multi_init) multi_init;
    decltype(&::curl_multi_add_handle) multi_add_handle;
    decltype(&::curl_multi_remove_handle) multi_remove_handle;
    decltype(&::curl_multi_perform) multi_perform;
    decltype(&::curl_multi_info_read) multi_info_read;
    decltype(&::curl_multi_poll) multi_poll;
    decltype(&::curl_multi_wakeup) multi_wakeup;
    decltype(&::curl_multi_cleanup) multi_cleanup;
};

// Loads libcurl and initialises it, once per process; null (with `error` saying why) when it
// cannot be loaded. Safe to call from any thread.
const CurlApi* LoadCurl(std::string& error);

}  // namespace engine
