#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// How deep the JSON that comes from outside (downloads, answers of services) may nest. Far
// beyond any real document, far below what would exhaust the stack of code that walks it.
inline constexpr int kMaxJsonDepth = 64;

// The deepest nesting of arrays and objects in `text`, brackets inside strings not counted.
int jsonNestingDepth(std::string_view text);

// Parses `text` as JSON; nullopt and the reason in `error` when it is not JSON or nests
// deeper than `maxDepth`.
std::optional<nlohmann::json> parseJsonBounded(std::string_view text, std::string* error = nullptr,
                                               int maxDepth = kMaxJsonDepth);

}  // namespace engine
