/*
 * Measures bracket nesting on the raw text first, so parseJsonBounded turns away an overly deep
 * document before any JSON value is built, and reports parser exceptions as nullopt plus a
 * message.
 */
#include "engine/platform/json_limits.hpp"
#include <algorithm>

namespace engine {

int jsonNestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // A backslash shields exactly one following character, so an escaped quote does not
            // end the string.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A closer at depth zero is ignored, so the count stays non-negative; {"a":[1,"["]}
            // gives 2.
            --depth;
        }
    }
    return deepest;
}

std::optional<nlohmann::json> parseJsonBounded(std::string_view text, std::string* error,
                                               int maxDepth) {
    if (const int depth = jsonNestingDepth(text); depth > maxDepth) {
        if (error)
            *error = "nested " + std::to_string(depth) + " levels deep, more than " +
                     std::to_string(maxDepth);
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace engine
