#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The deepest nesting of arrays and objects that any JSON the program reads may have: content
// files, scripts, preferences. Far beyond what a sane document needs (scenes nest about a
// dozen), small enough that the code walking a document never runs out of stack.
inline constexpr int kMaxJsonDepth = 256;

// The same for JSON that comes from outside the game (downloads, answers of services, the
// films the video services show): those documents are flat, so a deep one is refused long
// before it could cost much.
inline constexpr int kMaxDownloadedJsonDepth = 64;

// Checks `text` before it is parsed: empty when arrays and objects nest at most `limit` deep,
// else "nested more than N levels deep at line L, column C". Strings and // and /* */ comments
// are skipped, so it agrees with any parser on well-formed text; on malformed text the parser
// reports the fault.
std::string jsonDepthProblem(std::string_view text, int limit = kMaxJsonDepth);

// Parses `text` as JSON; nullopt and the reason in `error` when it is not JSON or nests
// deeper than `maxDepth`.
std::optional<nlohmann::json> parseJsonBounded(std::string_view text, std::string* error = nullptr,
                                               int maxDepth = kMaxDownloadedJsonDepth);

}  // namespace engine
