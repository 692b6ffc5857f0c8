#include "engine/platform/http_client.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

// What every HTTP client shares: which addresses may be asked, where a service points, a call
// as a value.
namespace engine {

namespace {

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

std::string CheckHttpUrl(std::string_view url) {
    if (url.empty()) return "no address";
    if (url.find_first_of(std::string_view("\0\r\n \t", 5)) != std::string_view::npos)
        return "the address holds blanks or control characters";
    const std::size_t colon = url.find("://");
    if (colon == std::string_view::npos) return "the address has no scheme";
    const std::string scheme = lowered(url.substr(0, colon));
    if (scheme != "http" && scheme != "https")
        return "scheme \"" + scheme + "\" is not http or https";
    const std::string_view rest = url.substr(colon + 3);
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#')
        return "the address has no host";
    return {};
}

std::string ServiceUrl(const char* variable, std::string fallback) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') return fallback;
    spdlog::info("{} points the service to {}", variable, value);
    return value;
}

HttpCall HttpCall::Start(HttpClient& client, HttpRequest request) {
    HttpCall call;
    call.state_ = std::make_shared<State>();
    client.Send(std::move(request), [state = call.state_](const HttpResponse& r) {
        state->response = r;
        state->done = true;
    });
    return call;
}

}  // namespace engine
