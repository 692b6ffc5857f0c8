#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/json_file.hpp"

namespace engine {

// One entry of a gettext PO file. The context is the text's stable id; the id is its English.
struct PoEntry {
    std::string context;
    std::string id;
    std::string str;
    bool fuzzy = false;
    int line = 0;  // where the entry starts, for messages
};

// Reads the text of a PO file. Lines it cannot read go to `errors` ("12: ...") and are skipped.
std::vector<PoEntry> parsePo(std::string_view text, std::vector<std::string>* errors = nullptr);

// The player's language and its words. Every text the player reads is looked up here by its
// stable id; English is the text as written, so it needs no file. Main thread only.
class Words {
  public:
    // The languages the game ships, in the order the settings offer them.
    static const std::vector<std::string>& languages();
    // The language a locale name asks for ("de_DE.UTF-8" -> "de"), or "" when none of ours.
    // A list as in LANGUAGE or navigator.languages ("es:de") gives its first one we have.
    static std::string languageOf(std::string_view locale);
    // The language the system asks for: LC_ALL, LC_MESSAGES, then LANG; English otherwise.
    static std::string systemLanguage();

    // Reads lang/<code>.po under the content folder. An unknown code or a file that cannot be
    // read keeps the language as it was and returns false, with the reason in `why`.
    static bool setLanguage(std::string_view code, const std::filesystem::path& contentRoot,
                            std::string* why = nullptr);
    static const std::string& language();
    // Counts language changes, so that what shows a looked-up text knows to look again.
    static std::uint64_t generation();

    // The current language's text for `id`; the English when the language has none for it, or
    // has one made for another English text (a translation left behind by an edit).
    static const std::string& get(std::string_view id, const std::string& english);

    // Sees every text looked up, with its id, English and where it was written: how the
    // translators' template is made from what the game reads.
    using Recorder = std::function<void(const std::string& id, const std::string& english,
                                        const std::string& where)>;
    static void setRecorder(Recorder recorder);
    static void record(const std::string& id, const std::string& english, const std::string& where);
};

// A text of the code by its id; `english` is what English players read.
std::string tr(std::string_view id, std::string_view english);

// The stable id of a text read from `file` at `at`: the file, then the names of the objects,
// components and fields that lead to it ("templates/popups/about_us.template:About/Text/text"),
// so that adding an object beside it changes no id.
std::string wordsId(const std::string& file, const Json& root, const JsonPointer& at);

}  // namespace engine
