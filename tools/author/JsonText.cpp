/*
 * Reads JSON text into a tree of nodes that remember the byte range each value came from, and
 * edits the text through those ranges instead of printing the tree again, so untouched comments
 * and layout survive. ParseJsonText runs a recursive descent parser that accepts comments between
 * tokens and leaves string and number rules to the JSON library. The editor's methods take nodes
 * of that tree and only queue edits; Result applies them. The nodes must therefore come from
 * parsing the very text the editor holds.
 */
#include "tools/author/JsonText.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/json_limits.hpp"

namespace author {

namespace {

// The parse methods share one cursor, pos_. Each starts on the first byte of its construct and
// stops just past its last; on failure it sets why_ and returns nullopt, which callers pass up
// unchanged.
class Parser {
  public:
    explicit Parser(std::string_view text) : s_(text) {}

    std::optional<JsonNode> Document(std::string* error) {
        Skip();
        std::optional<JsonNode> root = Value();
        if (!root) return Report(error);
        Skip();
        // Skip has already passed trailing blanks and comments, so anything left is a second value
        // or stray text, as in "{} x".
        if (pos_ != s_.size()) {
            why_ = "text after the end of the document";
            return Report(error);
        }
        return root;
    }

  private:
    std::optional<JsonNode> Report(std::string* error) const {
        if (error != nullptr) {
            std::size_t line = 1, column = 1;
            for (std::size_t i = 0; i < std::min(pos_, s_.size()); ++i) {
                if (s_[i] == '\n') {
                    ++line;
                    column = 1;
                } else {
                    ++column;
                }
            }
            *error =
                "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + why_;
        }
        return std::nullopt;
    }

    // Blanks and both kinds of comment.
    void Skip() {
        while (pos_ < s_.size()) {
            const char c = s_[pos_];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++pos_;
            } else if (c == '/' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '/') {
                while (pos_ < s_.size() && s_[pos_] != '\n') ++pos_;
            } else if (c == '/' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '*') {
                const std::size_t close = s_.find("*/", pos_ + 2);
                pos_ = close == std::string_view::npos ? s_.size() : close + 2;
            } else {
                return;
            }
        }
    }

    std::optional<JsonNode> Value() {
        if (pos_ >= s_.size()) {
            why_ = "unexpected end of text";
            return std::nullopt;
        }
        const char c = s_[pos_];
        // Containers count; the scalars inside the deepest ones are still allowed.
        if (++depth_ > engine::kMaxJsonDepth && (c == '{' || c == '[')) {
            --depth_;
            why_ = "nested more than " + std::to_string(engine::kMaxJsonDepth) + " levels deep";
            return std::nullopt;
        }
        std::optional<JsonNode> v;
        if (c == '{') {
            v = Object();
        } else if (c == '[') {
            v = Array();
        } else if (c == '"') {
            v = String();
        } else {
            v = Literal();
        }
        --depth_;
        return v;
    }

    std::optional<JsonNode> Object() {
        JsonNode node;
        node.kind = JsonNode::Kind::Object;
        node.begin = pos_++;
        Skip();
        if (pos_ < s_.size() && s_[pos_] == '}') {
            node.end = ++pos_;
            return node;
        }
        // After a comma the loop demands another name, so a trailing comma as in {"a": 1,} fails.
        // Members keep file order, and duplicate names are all kept.
        for (;;) {
            Skip();
            if (pos_ >= s_.size() || s_[pos_] != '"') {
                why_ = "expected a member name";
                return std::nullopt;
            }
            JsonNode::Member m;
            m.keyBegin = pos_;
            auto key = String();
            if (!key) return std::nullopt;
            m.key = key->text;
            Skip();
            if (pos_ >= s_.size() || s_[pos_] != ':') {
                why_ = "expected ':'";
                return std::nullopt;
            }
            ++pos_;
            Skip();
            auto value = Value();
            if (!value) return std::nullopt;
            m.value = std::move(*value);
            node.members.push_back(std::move(m));
            Skip();
            if (pos_ < s_.size() && s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < s_.size() && s_[pos_] == '}') {
                node.end = ++pos_;
                return node;
            }
            why_ = "expected ',' or '}'";
            return std::nullopt;
        }
    }

    std::optional<JsonNode> Array() {
        JsonNode node;
        node.kind = JsonNode::Kind::Array;
        node.begin = pos_++;
        Skip();
        if (pos_ < s_.size() && s_[pos_] == ']') {
            node.end = ++pos_;
            return node;
        }
        for (;;) {
            Skip();
            // In "[1,]" this call meets the ']' and fails in Literal, so trailing commas are
            // refused here too.
            auto value = Value();
            if (!value) return std::nullopt;
            node.items.push_back(std::move(*value));
            Skip();
            if (pos_ < s_.size() && s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < s_.size() && s_[pos_] == ']') {
                node.end = ++pos_;
                return node;
            }
            why_ = "expected ',' or ']'";
            return std::nullopt;
        }
    }

    std::optional<JsonNode> String() {
        JsonNode node;
        node.kind = JsonNode::Kind::String;
        node.begin = pos_++;
        while (pos_ < s_.size() && s_[pos_] != '"') {
            // Steps over the escaped character as well, so the \" in "a\"b" does not end the
            // string.
            if (s_[pos_] == '\\') ++pos_;
            ++pos_;
        }
        if (pos_ >= s_.size()) {
            why_ = "unterminated string";
            return std::nullopt;
        }
        node.end = ++pos_;
        // The decoding of escapes is the JSON library's.
        const auto decoded =
            nlohmann::json::parse(s_.substr(node.begin, node.end - node.begin), nullptr, false);
        // The scan above only finds the closing quote; bad escapes and raw control characters are
        // caught here.
        if (decoded.is_discarded() || !decoded.is_string()) {
            why_ = "malformed string";
            return std::nullopt;
        }
        node.text = decoded.get<std::string>();
        return node;
    }

    // The words match by prefix, with no check of what follows: "[truex]" reads true, then Array
    // fails on the 'x'.
    std::optional<JsonNode> Literal() {
        JsonNode node;
        node.begin = pos_;
        const auto word = [&](std::string_view w) { return s_.substr(pos_, w.size()) == w; };
        if (word("true")) {
            node.kind = JsonNode::Kind::True;
            pos_ += 4;
        } else if (word("false")) {
            node.kind = JsonNode::Kind::False;
            pos_ += 5;
        } else if (word("null")) {
            node.kind = JsonNode::Kind::Null;
            pos_ += 4;
        } else {
            const std::size_t start = pos_;
            // Gathers bytes that can occur in a number and lets the library judge the whole run,
            // so "1-2" or "+1" is refused.
            while (pos_ < s_.size() &&
                   std::string_view("+-.0123456789eE").find(s_[pos_]) != std::string_view::npos)
                ++pos_;
            const auto number =
                nlohmann::json::parse(s_.substr(start, pos_ - start), nullptr, false);
            if (pos_ == start || number.is_discarded() || !number.is_number()) {
                // Puts the cursor back so the error points at the start of the bad token, not
                // behind it.
                pos_ = start;
                why_ = "unexpected character";
                return std::nullopt;
            }
            node.kind = JsonNode::Kind::Number;
        }
        node.end = pos_;
        return node;
    }

    std::string_view s_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    std::string why_;
};

}  // namespace

// Returns the first match when a name is repeated, the same one SetMember changes. The pointer
// refers into this node and lasts no longer than its members.
const JsonNode* JsonNode::member(std::string_view key) const {
    for (const Member& m : members)
        if (m.key == key) return &m.value;
    return nullptr;
}

// On failure returns nullopt and, unless error is null, fills it with position and reason; on
// success error is left untouched.
std::optional<JsonNode> ParseJsonText(std::string_view text, std::string* error) {
    return Parser(text).Document(error);
}

// Adds the quotes and escapes. The library's dump throws if the value is not valid UTF-8.
std::string Quote(std::string_view value) {
    return nlohmann::json(std::string(value)).dump();
}

// The json is inserted verbatim, so it must already be valid JSON text; a plain string goes
// through Quote first. Queued ranges must not overlap, since every offset refers to the original
// text.
void JsonTextEditor::Replace(const JsonNode& value, std::string json) {
    edits_.push_back({value.begin, value.end, std::move(json)});
}

std::string JsonTextEditor::IndentOfLineAt(std::size_t pos) const {
    std::size_t start = text_.rfind('\n', pos == 0 ? 0 : pos - 1);
    start = start == std::string::npos ? 0 : start + 1;
    std::size_t i = start;
    while (i < text_.size() && (text_[i] == ' ' || text_[i] == '\t')) ++i;
    return text_.substr(start, i - start);
}

void JsonTextEditor::SetMember(const JsonNode& object, std::string_view key, std::string json) {
    for (const JsonNode::Member& m : object.members) {
        if (m.key == key) {
            Replace(m.value, std::move(json));
            return;
        }
    }
    const std::string member = Quote(key) + ": " + json;
    if (object.members.empty()) {
        edits_.push_back({object.begin + 1, object.begin + 1, " " + member + " "});
        return;
    }
    // After the last member, on a line of its own when the object is written over lines.
    const JsonNode::Member& last = object.members.back();
    // Any newline between the opening brace and the last name counts. If there is none, find
    // returns npos, the largest value, and the comparison is false.
    const bool multiline = text_.find('\n', object.begin) < last.keyBegin;
    const std::string separator = multiline ? ",\n" + IndentOfLineAt(last.keyBegin) : ", ";
    // Inserting right at the value's end keeps the comma ahead of a line comment that follows,
    // which would otherwise swallow it.
    edits_.push_back({last.value.end, last.value.end, separator + member});
}

std::string JsonTextEditor::Result() const {
    std::vector<std::size_t> order(edits_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // From the back, so earlier offsets stay valid; of two insertions at one place the one
    // made first ends up first.
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        if (edits_[a].begin != edits_[b].begin) return edits_[a].begin > edits_[b].begin;
        // With insertions A then B at offset 10, B goes in first and A then lands in front of it,
        // giving A, B.
        return a > b;
    });
    std::string out = text_;
    for (std::size_t i : order) {
        const Edit& e = edits_[i];
        out.replace(e.begin, e.end - e.begin, e.text);
    }
    return out;
}

}  // namespace author
