#include "game/shell/CaptionLine.hpp"

#include "engine/scene/reflect.hpp"
#include "game/audio/Captions.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

void CaptionLine::Update() {
    const engine::GameObject* banner = objBanner.get();
    const std::string caption = banner != nullptr && banner->activeInHierarchy()
                                    ? std::string()
                                    : Captions::Current(world());
    if (engine::Text* text = txtCaption.get(); text != nullptr && text->text != caption)
        text->text = caption;
    if (engine::GameObject* panel = objPanel.get(); panel != nullptr)
        if (panel->activeSelf() == caption.empty()) panel->setActive(!caption.empty());
}

void CaptionLine::Reflect(engine::TypeBuilder<CaptionLine>& t) {
    t.field("objPanel", &CaptionLine::objPanel)
        .field("txtCaption", &CaptionLine::txtCaption)
        .field("objBanner", &CaptionLine::objBanner)
        .note(HouseRule::inert("the caption line"));
}

}  // namespace game
