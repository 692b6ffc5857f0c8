#include "engine/scene/words.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <unordered_map>

#include <spdlog/spdlog.h>

namespace engine {

namespace {

// "..." with C escapes; false when the line is not one quoted string.
bool unquote(std::string_view s, std::string& out) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') return false;
    s = s.substr(1, s.size() - 2);
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"') return false;
        if (c == '\\') {
            if (++i == s.size()) return false;
            switch (s[i]) {
                case 'n':
                    c = '\n';
                    break;
                case 't':
                    c = '\t';
                    break;
                case '"':
                case '\\':
                    c = s[i];
                    break;
                default:
                    return false;
            }
        }
        out += c;
    }
    return true;
}

struct Language {
    std::string code = "en";
    struct Entry {
        std::string english;
        std::string text;
    };
    std::unordered_map<std::string, Entry> byId;
};

Language& current() {
    static Language language;
    return language;
}

std::uint64_t gGeneration = 0;
Words::Recorder gRecorder;

}  // namespace

std::vector<PoEntry> parsePo(std::string_view text, std::vector<std::string>* errors) {
    std::vector<PoEntry> out;
    PoEntry entry;
    bool fuzzy = false;
    std::string* into = nullptr;  // the field a continued string adds to
    bool started = false;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        if (errors != nullptr) errors->push_back(std::to_string(lineNo) + ": " + why);
        into = nullptr;
    };
    auto finish = [&] {
        if (started) {
            entry.fuzzy = fuzzy;
            out.push_back(std::move(entry));
        }
        entry = PoEntry{};
        fuzzy = false;
        started = false;
        into = nullptr;
    };
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        if (line.empty() || line == "\r") {
            finish();
            continue;
        }
        if (line.starts_with("#,")) {
            // Flags come before the entry they belong to.
            if (started && !entry.str.empty()) finish();
            if (line.find("fuzzy") != std::string_view::npos) fuzzy = true;
            continue;
        }
        if (line.front() == '#') continue;  // comments, and entries translators retired (#~)
        std::string* field = nullptr;
        std::string_view rest;
        auto keyword = [&](std::string_view word) {
            if (!line.starts_with(word) || line.size() <= word.size() ||
                (line[word.size()] != ' ' && line[word.size()] != '\t'))
                return false;
            rest = line.substr(word.size() + 1);
            return true;
        };
        if (keyword("msgctxt")) {
            if (started) finish();
            started = true;
            entry.line = lineNo;
            field = &entry.context;
        } else if (keyword("msgid")) {
            // A msgid after a finished entry starts the next one.
            if (started && (!entry.id.empty() || !entry.str.empty()) && into != &entry.context)
                finish();
            if (!started) entry.line = lineNo;
            started = true;
            field = &entry.id;
        } else if (keyword("msgid_plural")) {
            into = nullptr;  // the singular is what the game reads
            continue;
        } else if (keyword("msgstr") || keyword("msgstr[0]")) {
            if (!started) {
                fail("msgstr without a msgid");
                continue;
            }
            field = &entry.str;
        } else if (line.starts_with("msgstr[")) {
            into = nullptr;
            continue;
        } else if (line.front() == '"') {
            if (into == nullptr) {
                fail("a string that continues nothing");
                continue;
            }
            if (!unquote(line, *into)) fail("not a quoted string");
            continue;
        } else {
            fail("unknown line");
            continue;
        }
        field->clear();
        if (!unquote(rest, *field)) {
            fail("not a quoted string");
            continue;
        }
        into = field;
    }
    finish();
    return out;
}

const std::vector<std::string>& Words::languages() {
    static const std::vector<std::string> kLanguages{"en", "de", "es"};
    return kLanguages;
}

std::string Words::languageOf(std::string_view locale) {
    std::size_t start = 0;
    while (start <= locale.size()) {
        const std::size_t end = std::min(locale.find_first_of(":,", start), locale.size());
        std::string_view one = locale.substr(start, end - start);
        start = end + 1;
        // "de_DE.UTF-8@euro", "es-419", "EN": the language is the letters before the rest.
        std::size_t n = 0;
        while (n < one.size() && std::isalpha(static_cast<unsigned char>(one[n]))) ++n;
        std::string code(one.substr(0, n));
        for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const auto& ours = languages();
        if (std::find(ours.begin(), ours.end(), code) != ours.end()) return code;
    }
    return {};
}

std::string Words::systemLanguage() {
    // The first of these that is set decides, as for any program; "C" and "POSIX" mean English.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        const std::string code = languageOf(value);
        return code.empty() ? "en" : code;
    }
    return "en";
}

bool Words::setLanguage(std::string_view code, const std::filesystem::path& contentRoot,
                        std::string* why) {
    const auto& ours = languages();
    if (std::find(ours.begin(), ours.end(), code) == ours.end()) {
        if (why != nullptr) {
            *why = "no language '";
            *why += code;
            *why += '\'';
        }
        return false;
    }
    Language next;
    next.code = std::string(code);
    if (code != "en") {
        const std::filesystem::path file = contentRoot / "lang" / (next.code + ".po");
        Problems problems;
        const auto text = readTextFile(file, file.generic_string(), problems);
        if (!text) {
            if (why != nullptr) *why = file.generic_string() + " cannot be read";
            return false;
        }
        std::vector<std::string> errors;
        for (PoEntry& e : parsePo(*text, &errors)) {
            if (e.fuzzy || e.str.empty() || e.context.empty()) continue;
            next.byId[e.context] = {std::move(e.id), std::move(e.str)};
        }
        for (const std::string& error : errors) spdlog::warn("{}:{}", file.generic_string(), error);
    }
    if (next.code != current().code) ++gGeneration;
    current() = std::move(next);
    return true;
}

const std::string& Words::language() {
    return current().code;
}

std::uint64_t Words::generation() {
    return gGeneration;
}

const std::string& Words::get(std::string_view id, const std::string& english) {
    const Language& language = current();
    if (language.byId.empty()) return english;
    const auto it = language.byId.find(std::string(id));
    if (it == language.byId.end() || it->second.english != english) return english;
    return it->second.text;
}

void Words::setRecorder(Recorder recorder) {
    gRecorder = std::move(recorder);
}

void Words::record(const std::string& id, const std::string& english, const std::string& where) {
    if (gRecorder) gRecorder(id, english, where);
}

std::string tr(std::string_view id, std::string_view english) {
    const std::string source(english);
    Words::record(std::string(id), source, "code");
    return Words::get(id, source);
}

std::string wordsId(const std::string& file, const Json& root, const JsonPointer& at) {
    // The pointer's steps, '~1' and '~0' undone.
    std::vector<std::string> steps;
    const std::string pointer = at.to_string();
    for (std::size_t i = 1; i <= pointer.size() && !pointer.empty();) {
        const std::size_t end = std::min(pointer.find('/', i), pointer.size());
        std::string step;
        for (std::size_t k = i; k < end; ++k) {
            if (pointer[k] == '~' && k + 1 < end) {
                step += pointer[k + 1] == '1' ? '/' : '~';
                ++k;
            } else {
                step += pointer[k];
            }
        }
        steps.push_back(std::move(step));
        i = end + 1;
    }
    auto indexOf = [](const std::string& s) -> long {
        if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c));
            }))
            return -1;
        return std::strtol(s.c_str(), nullptr, 10);
    };
    std::string id = file;
    if (id.ends_with(".json")) id.resize(id.size() - 5);
    id += ':';
    std::vector<std::string> parts;
    const Json* node = &root;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::string& step = steps[i];
        const Json* next = nullptr;
        if (node != nullptr && node->is_object() &&
            (step == "objects" || step == "children" || step == "components") &&
            i + 1 < steps.size()) {
            const auto list = node->find(step);
            const long index = indexOf(steps[i + 1]);
            if (list != node->end() && list->is_array() && index >= 0 &&
                static_cast<std::size_t>(index) < list->size()) {
                const Json& element = (*list)[static_cast<std::size_t>(index)];
                // An object by its name, a component by its type, else by its place.
                std::string name(1, '#');
                name += steps[i + 1];
                const char* key = step == "components" ? "type" : "name";
                if (const auto n = element.find(key); n != element.end() && n->is_string())
                    name = n->get<std::string>();
                else if (const auto t = element.find("template");
                         step != "components" && t != element.end() && t->is_string())
                    name = std::filesystem::path(t->get<std::string>()).stem().stem().string();
                parts.push_back(std::move(name));
                node = &element;
                ++i;
                continue;
            }
        }
        if (node != nullptr && node->is_object() && step == "overrides" && i + 1 < steps.size()) {
            // An override names an object of the instance by its path; "" is the instance.
            const auto o = node->find(step);
            if (!steps[i + 1].empty() && steps[i + 1] != ".") parts.push_back(steps[i + 1]);
            node = o != node->end() && o->is_object() && o->contains(steps[i + 1])
                       ? &(*o)[steps[i + 1]]
                       : nullptr;
            ++i;
            continue;
        }
        if (node != nullptr && node->is_object()) {
            const auto it = node->find(step);
            if (it != node->end()) next = &*it;
        } else if (node != nullptr && node->is_array()) {
            const long index = indexOf(step);
            if (index >= 0 && static_cast<std::size_t>(index) < node->size())
                next = &(*node)[static_cast<std::size_t>(index)];
        }
        parts.push_back(step);
        node = next;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) id += '/';
        id += parts[i];
    }
    return id;
}

}  // namespace engine
