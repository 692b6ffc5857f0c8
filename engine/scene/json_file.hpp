#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/scene/problems.hpp"

namespace engine {

// Ordered, so that files written back keep the order of their fields.
using Json = nlohmann::ordered_json;
using JsonPointer = Json::json_pointer;

// Parses JSON that may carry // and /* */ comments. On failure (also nesting deeper than
// kMaxJsonDepth) adds one problem naming the line and column and returns nothing; never
// throws.
std::optional<Json> parseJsonText(std::string_view text, const std::string& file,
                                  Problems& problems);

// Reads a whole file; nothing (and a problem) if it cannot be read.
std::optional<std::string> readTextFile(const std::filesystem::path& path, const std::string& file,
                                        Problems& problems);

// Reads and parses a content file.
std::optional<Json> readJsonFile(const std::filesystem::path& path, const std::string& file,
                                 Problems& problems);

// The JSON type name used in messages ("a string", "an array", ...).
std::string jsonKind(const Json& j);

}  // namespace engine
