/*
 * Guards JSON parsing against documents that nest too deeply. One pass over the raw text counts
 * open brackets without building anything, and only text within the limit goes on to
 * nlohmann::json. A depth refusal and a parse error reach the caller the same way: no value, and a
 * message if an error string was given.
 */
#include "engine/core/json_limits.hpp"

namespace engine {

std::string jsonDepthProblem(std::string_view text, int limit) {
    int depth = 0;
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            lineStart = i + 1;
        } else if (c == '"') {
            // A string: skip to its closing quote.
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                // The escaped character is stepped over, so an escaped quote does not end the
                // string.
                if (text[i] == '\\') ++i;
                if (i < text.size() && text[i] == '\n') {
                    ++line;
                    lineStart = i + 1;
                }
            }
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i + 1 < text.size() && text[i + 1] != '\n') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            for (i += 2; i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/'); ++i) {
                if (text[i] == '\n') {
                    ++line;
                    lineStart = i + 1;
                }
            }
            ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > limit)
                return "nested more than " + std::to_string(limit) + " levels deep at line " +
                       std::to_string(line) + ", column " + std::to_string(i - lineStart + 1);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return {};
}

}  // namespace engine

namespace engine {

std::optional<nlohmann::json> parseJsonBounded(std::string_view text, std::string* error,
                                               int maxDepth) {
    if (std::string deep = jsonDepthProblem(text, maxDepth); !deep.empty()) {
        if (error) *error = std::move(deep);
        return std::nullopt;
    }
    try {
        // Comments pass the depth check but are rejected here, because parse does not accept them
        // by default.
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace engine
