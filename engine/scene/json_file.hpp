#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/scene/problems.hpp"

namespace engine {

// Ordered, so that files written back keep the order of their fields.
using Json = nlohmann::ordered_json;

// Where a value sits in a JSON document, for messages ("/objects/3/name"). Each step shares the
// steps before it, so going one level down costs the same at any depth; the text is made only
// when a message needs it. Copies share their steps without locking: keep one document's
// pointers on one thread.
class JsonPointer {
  public:
    JsonPointer() = default;
    JsonPointer(const JsonPointer& other) : step_(other.step_) { retain(); }
    JsonPointer(JsonPointer&& other) noexcept : step_(std::exchange(other.step_, nullptr)) {}
    JsonPointer& operator=(const JsonPointer& other) {
        if (step_ != other.step_) {
            other.retain();
            release();
            step_ = other.step_;
        }
        return *this;
    }
    JsonPointer& operator=(JsonPointer&& other) noexcept {
        if (this != &other) {
            release();
            step_ = std::exchange(other.step_, nullptr);
        }
        return *this;
    }
    ~JsonPointer() { release(); }

    friend JsonPointer operator/(const JsonPointer& at, std::string_view key);
    friend JsonPointer operator/(const JsonPointer& at, std::size_t index);

    bool empty() const { return step_ == nullptr; }
    // "" for the whole document, else "/" before each step, with '~' and '/' in keys written
    // as "~0" and "~1".
    std::string to_string() const;

  private:
    struct Step {
        std::size_t refs;
        Step* parent;  // owns one count of it
        std::string key;
        std::size_t index;
        bool isIndex;
    };
    explicit JsonPointer(Step* step) : step_(step) {}
    Step* share() const {
        retain();
        return step_;
    }
    void retain() const {
        if (step_ != nullptr) ++step_->refs;
    }
    void release() {
        if (step_ != nullptr) releaseSteps();
    }
    void releaseSteps();
    Step* step_ = nullptr;
};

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
