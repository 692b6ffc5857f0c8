#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace author {

// A JSON value of a content file (comments allowed) together with where it stands in the
// text, so that a change can rewrite that value alone and leave every comment, blank and
// the order of everything else as the author wrote them.
struct JsonNode {
    enum class Kind { Object, Array, String, Number, True, False, Null };
    struct Member;

    Kind kind = Kind::Null;
    std::size_t begin = 0;        // the value's first character
    std::size_t end = 0;          // one past its last
    std::vector<Member> members;  // objects, in the order written
    std::vector<JsonNode> items;  // arrays
    std::string text;             // strings, decoded

    // The first member of that name, or null.
    const JsonNode* member(std::string_view key) const;
    bool isString(std::string_view value) const { return kind == Kind::String && text == value; }
};

struct JsonNode::Member {
    std::string key;
    std::size_t keyBegin = 0;
    JsonNode value;
};

// Null, with the line and column in `error`, when the text is not JSON.
std::optional<JsonNode> ParseJsonText(std::string_view text, std::string* error = nullptr);

// Collects changes to a text and applies them together. Nodes come from parsing that same
// text; changes to one place must not overlap.
class JsonTextEditor {
  public:
    explicit JsonTextEditor(std::string text) : text_(std::move(text)) {}

    const std::string& original() const { return text_; }
    // The value becomes `json` (already written as JSON).
    void Replace(const JsonNode& value, std::string json);
    // Replaces the member's value, or adds the member at the end of the object.
    void SetMember(const JsonNode& object, std::string_view key, std::string json);
    bool empty() const { return edits_.empty(); }
    std::string Result() const;

  private:
    struct Edit {
        std::size_t begin;
        std::size_t end;
        std::string text;
    };
    std::string IndentOfLineAt(std::size_t pos) const;

    std::string text_;
    std::vector<Edit> edits_;
};

// `value` as a JSON string literal.
std::string Quote(std::string_view value);

}  // namespace author
