#include "game/shell/GrowWithTextSize.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/scene/reflect.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

namespace {

float HeightFor(float _height, float _growth, float _textScale) {
    return _height * (1.0f + std::max(0.0f, _textScale - 1.0f) * _growth);
}

}  // namespace

void GrowWithTextSize::OnEnable() {
    Apply();
}

// The text size changes in the settings, over any screen.
void GrowWithTextSize::Update() {
    if (engine::Text::textScale() != fAppliedScale) Apply();
}

void GrowWithTextSize::Apply() {
    fAppliedScale = engine::Text::textScale();
    if (auto* rect = gameObject().getComponent<engine::RectTransform>())
        rect->sizeDelta.y = HeightFor(fHeight, fGrowth, fAppliedScale);
}

void GrowWithTextSize::Reflect(engine::TypeBuilder<GrowWithTextSize>& t) {
    t.field("fHeight", &GrowWithTextSize::fHeight)
        .field("fGrowth", &GrowWithTextSize::fGrowth)
        .note(HouseRule::inert("a panel that grows with the text size"));
}

}  // namespace game
