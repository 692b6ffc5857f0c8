#include "engine/scene/words.hpp"
#include "game/registry/StateKeys.hpp"

#include <nlohmann/json.hpp>

#include "engine/driver/state_keys.hpp"
#include "engine/ui/graphic.hpp"
#include "game/audio/Captions.hpp"
#include "game/data/PlayerNeeds.hpp"
#include "game/data/TheDataManager.hpp"

namespace game {

void AddDataStateKeys(engine::StateKeys& _keys) {
    _keys.add("gold", [](engine::World&) -> nlohmann::json {
        const TheDataManager* manager = TheDataManager::GetInstance();
        if (manager == nullptr) return nullptr;
        return static_cast<int>(manager->iPLAYER_GEM());
    });
    _keys.add("mode", [](engine::World&) -> nlohmann::json {
        const TheDataManager* manager = TheDataManager::GetInstance();
        if (manager == nullptr) return nullptr;
        return manager->eMODE() == TheDataManager::MODE::debug ? "debug" : "release";
    });
    // The scale texts are drawn at, so a flow sees the setting took effect.
    _keys.add("text_scale",
              [](engine::World&) -> nlohmann::json { return engine::Text::textScale(); });
    // The language every text was read in.
    _keys.add("lang", [](engine::World&) -> nlohmann::json { return engine::Words::language(); });
    _keys.add("reduced_motion",
              [](engine::World&) -> nlohmann::json { return PlayerNeeds::ReducedMotion(); });
    _keys.add("captions", [](engine::World&) -> nlohmann::json { return PlayerNeeds::Captions(); });
    _keys.add("caption", [](engine::World& _world) -> nlohmann::json {
        const std::string caption = Captions::Current(_world);
        if (caption.empty()) return nullptr;
        return caption;
    });
}

}  // namespace game
