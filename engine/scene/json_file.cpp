/*
 * Reads JSON files and keeps track of places inside them for problem messages. readJsonFile chains
 * readTextFile and parseJsonText; whichever step fails adds one problem and returns nothing. A
 * JsonPointer is a chain of counted steps from leaf to root, so extending one adds a single step
 * and shares the rest, and text is built just when to_string is called.
 */
#include "engine/scene/json_file.hpp"

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/json_limits.hpp"

namespace engine {

// The new step starts with one reference, the returned pointer's own, and links to the parent's
// chain instead of copying it.
JsonPointer operator/(const JsonPointer& at, std::string_view key) {
    return JsonPointer(new JsonPointer::Step{1, at.share(), std::string(key), 0, false});
}

JsonPointer operator/(const JsonPointer& at, std::size_t index) {
    return JsonPointer(new JsonPointer::Step{1, at.share(), std::string(), index, true});
}

void JsonPointer::releaseSteps() {
    // A loop, not recursion: a long chain must not exhaust the stack.
    for (Step* s = std::exchange(step_, nullptr); s != nullptr && --s->refs == 0;) {
        // The parent is read before the step is deleted. Deleting a step gives up its reference to
        // the parent, so the loop goes on upwards until it meets a step that something else still
        // holds.
        Step* parent = s->parent;
        delete s;
        s = parent;
    }
}

std::string JsonPointer::to_string() const {
    std::vector<const Step*> steps;
    // Steps lead from leaf to root, so they are gathered first and written in reverse. Key "a/b"
    // followed by index 3 gives "/a~1b/3"; a pointer without steps gives an empty string.
    for (const Step* s = step_; s != nullptr; s = s->parent) steps.push_back(s);
    std::string out;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        out += '/';
        if ((*it)->isIndex) {
            out += std::to_string((*it)->index);
            continue;
        }
        for (const char c : (*it)->key) {
            if (c == '~')
                out += "~0";
            else if (c == '/')
                out += "~1";
            else
                out += c;
        }
    }
    return out;
}

std::optional<Json> parseJsonText(std::string_view text, const std::string& file,
                                  Problems& problems) {
    // Nesting is checked on the raw text, before the parser builds any values from it.
    if (std::string deep = jsonDepthProblem(text); !deep.empty()) {
        problems.add(file, "", "JSON " + deep);
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::exception& e) {
        // Drop the library's "[json.exception.parse_error.101] " prefix.
        std::string what = e.what();
        // The prefix ends at the first "] "; the two characters are skipped as well. A message
        // without the prefix is kept whole.
        if (auto end = what.find("] ");
            what.starts_with("[json.exception") && end != std::string::npos)
            what = what.substr(end + 2);
        problems.add(file, "", "malformed JSON: " + what);
        return std::nullopt;
    }
}

std::optional<std::string> readTextFile(const std::filesystem::path& path, const std::string& file,
                                        Problems& problems) {
    std::error_code ec;
    // A folder or a path that cannot be queried also ends up here, since the error code form
    // returns false instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) {
        problems.add(file, "", "file not found");
        return std::nullopt;
    }
    // Binary mode keeps the bytes as they are, without line-end translation on Windows.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.add(file, "", "cannot open file");
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file makes this insertion set the fail bit on text; that bit is not tested, so the
    // result is an empty string.
    text << in.rdbuf();
    if (in.bad()) {
        problems.add(file, "", "cannot read file");
        return std::nullopt;
    }
    return std::move(text).str();
}

std::optional<Json> readJsonFile(const std::filesystem::path& path, const std::string& file,
                                 Problems& problems) {
    auto text = readTextFile(path, file, problems);
    if (!text) return std::nullopt;
    return parseJsonText(*text, file, problems);
}

std::string jsonKind(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        // The parser holds 3 as unsigned and -3 as signed, and both read as an integer; 3.0 is a
        // float and reads as a number.
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::binary:
            return "binary data";
        case Json::value_t::discarded:
            return "nothing";
    }
    return "a value";
}

}  // namespace engine
