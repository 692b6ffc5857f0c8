#pragma once

#include <string>

namespace game {

// The language the player reads: --lang for one run (`_runLanguage`), else the one chosen in the
// settings (kept in the preferences), else the system's.
class PlayerLanguage {
  public:
    // Before the first scene loads: every text is looked up as it is read.
    static void Apply(const std::string& _runLanguage, const std::string& _contentRoot);
    // The settings' choice: kept, and the game built again in it. Texts already read stay in
    // the old language until then.
    static void Choose(const std::string& _code);
    // Ends the choice's hold over --lang: on every shutdown but the one the choice asked for.
    static void Forget();
    // The language after `_code` in the settings' order.
    static std::string Next(const std::string& _code);
    // The language's own name, as its speakers write it.
    static const char* NativeName(const std::string& _code);

    static constexpr const char* kLanguageKey = "language";
};

}  // namespace game
