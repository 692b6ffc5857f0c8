#include "game/data/PlayerNeeds.hpp"

#include "engine/platform/preference_store.hpp"
#include "game/data/TheDataManager.hpp"

namespace game {

namespace {

void SetFlag(const char* _key, bool _on) {
    engine::PreferenceStore& prefs = engine::preferences();
    prefs.setInt(_key, _on ? 1 : 0);
    std::string error;
    if (!prefs.save(&error)) TheDataManager::DebugLog("needs not saved: " + error);
}

}  // namespace

PlayerNeeds::TEXT_SIZE PlayerNeeds::TextSize() {
    const int kept = engine::preferences().getInt(kTextSizeKey, 0);
    // A value from a newer or changed file reads as normal rather than as a huge text.
    if (kept < 0 || kept > static_cast<int>(TEXT_SIZE::larger)) return TEXT_SIZE::normal;
    return static_cast<TEXT_SIZE>(kept);
}

void PlayerNeeds::TextSize(TEXT_SIZE _size) {
    engine::PreferenceStore& prefs = engine::preferences();
    prefs.setInt(kTextSizeKey, static_cast<int>(_size));
    std::string error;
    if (!prefs.save(&error)) TheDataManager::DebugLog("text size not saved: " + error);
}

float PlayerNeeds::TextScale(TEXT_SIZE _size) {
    switch (_size) {
        case TEXT_SIZE::large:
            return 1.25f;
        case TEXT_SIZE::larger:
            return 1.5f;
        case TEXT_SIZE::normal:
            break;
    }
    return 1.0f;
}

PlayerNeeds::TEXT_SIZE PlayerNeeds::NextTextSize(TEXT_SIZE _size) {
    switch (_size) {
        case TEXT_SIZE::normal:
            return TEXT_SIZE::large;
        case TEXT_SIZE::large:
            return TEXT_SIZE::larger;
        case TEXT_SIZE::larger:
            break;
    }
    return TEXT_SIZE::normal;
}

const char* PlayerNeeds::TextSizeName(TEXT_SIZE _size) {
    switch (_size) {
        case TEXT_SIZE::large:
            return "large";
        case TEXT_SIZE::larger:
            return "larger";
        case TEXT_SIZE::normal:
            break;
    }
    return "normal";
}

bool PlayerNeeds::ReducedMotion() {
    return engine::preferences().getInt(kReducedMotionKey, 0) == 1;
}

void PlayerNeeds::ReducedMotion(bool _on) {
    SetFlag(kReducedMotionKey, _on);
}

bool PlayerNeeds::Captions() {
    return engine::preferences().getInt(kCaptionsKey, 0) == 1;
}

void PlayerNeeds::Captions(bool _on) {
    SetFlag(kCaptionsKey, _on);
}

}  // namespace game
