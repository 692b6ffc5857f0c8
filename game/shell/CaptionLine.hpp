#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "engine/ui/graphic.hpp"

namespace game {

// The line that shows the current caption: its panel shows while there is one, unless the
// banner that shares its place (the note board) shows; what the banner says comes first.
class CaptionLine : public engine::ComponentT<CaptionLine> {
  public:
    engine::Handle<engine::GameObject> objPanel;
    engine::Handle<engine::Text> txtCaption;
    engine::Handle<engine::GameObject> objBanner;

    void Update() override;

    static void Reflect(engine::TypeBuilder<CaptionLine>& t);
};

}  // namespace game
