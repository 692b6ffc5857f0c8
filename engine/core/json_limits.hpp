#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The deepest nesting of arrays and objects that any JSON the program reads may have: content
// files, scripts, preferences, downloaded documents. Far beyond what a sane document needs
// (scenes nest about a dozen), small enough that the code walking a document never runs out of
// stack.
inline constexpr int kMaxJsonDepth = 256;

// Checks `text` before it is parsed: empty when arrays and objects nest at most `limit` deep,
// else "nested more than N levels deep at line L, column C". Strings and // and /* */ comments
// are skipped, so it agrees with any parser on well-formed text; on malformed text the parser
// reports the fault.
std::string jsonDepthProblem(std::string_view text, int limit = kMaxJsonDepth);

}  // namespace engine
