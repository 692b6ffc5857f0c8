#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/ui/graphic.hpp"

namespace game {

// Picks the background picture drawn for the screen's shape. Acts once, before its first
// frame.
class BackgroundImageManager : public engine::ComponentT<BackgroundImageManager> {
  public:
    engine::Handle<engine::Image> imaBackground;
    engine::Handle<engine::Sprite> sprBG_phone21;
    engine::Handle<engine::Sprite> sprBG_phone16;
    engine::Handle<engine::Sprite> sprBG_tablet;

    void Start() override;
    float GetScreenRatio() const;
    // The picture for a screen of this width over height.
    engine::Handle<engine::Sprite> PictureFor(float _ratio) const;
};

}  // namespace game
