#include "game/data/PlayerLanguage.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/platform/preference_store.hpp"
#include "engine/scene/words.hpp"
#include "game/data/TheDataManager.hpp"

namespace game {

namespace {
// The player's choice wins over --lang in the game built again for it.
std::string gChosen;
}  // namespace

void PlayerLanguage::Apply(const std::string& _runLanguage, const std::string& _contentRoot) {
    std::string code = gChosen.empty() ? _runLanguage : gChosen;
    if (!code.empty() && engine::Words::languageOf(code).empty()) {
        spdlog::warn("--lang {}: not one of the game's languages (en, de, es)", code);
        code.clear();
    }
    if (code.empty())
        code = engine::Words::languageOf(engine::preferences().getString(kLanguageKey));
    if (code.empty()) code = engine::Words::systemLanguage();
    std::string why;
    if (!engine::Words::setLanguage(code, _contentRoot, &why)) {
        spdlog::error("language {}: {}; the game goes on in English", code, why);
        engine::Words::setLanguage("en", _contentRoot);
    }
}

void PlayerLanguage::Choose(const std::string& _code) {
    gChosen = _code;
    engine::PreferenceStore& prefs = engine::preferences();
    prefs.setString(kLanguageKey, _code);
    std::string error;
    if (!prefs.save(&error)) TheDataManager::DebugLog("language not saved: " + error);
}

void PlayerLanguage::Forget() {
    gChosen.clear();
}

std::string PlayerLanguage::Next(const std::string& _code) {
    const auto& all = engine::Words::languages();
    const auto it = std::find(all.begin(), all.end(), _code);
    if (it == all.end() || it + 1 == all.end()) return all.front();
    return *(it + 1);
}

const char* PlayerLanguage::NativeName(const std::string& _code) {
    if (_code == "de") return "Deutsch";
    if (_code == "es") return "Español";
    return "English";
}

}  // namespace game
