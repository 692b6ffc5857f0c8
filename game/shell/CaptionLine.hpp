#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// The line that shows the current caption: its panel shows while there is one.
class CaptionLine : public engine::ComponentT<CaptionLine> {
  public:
    engine::Handle<engine::GameObject> objPanel;
    engine::Handle<engine::Text> txtCaption;

    void Update() override;

    static void Reflect(engine::TypeBuilder<CaptionLine>& t);
};

}  // namespace game
