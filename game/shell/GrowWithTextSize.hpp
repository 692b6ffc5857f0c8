#pragma once

#include "engine/core/component.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace game {

// A panel that is taller while the player's text is larger, so that a long text (a page of
// the story) can grow with it rather than staying at its own size in a box that cannot hold
// more. Its height is fHeight at the normal size and grows by fGrowth of it per unit of text
// scale above 1; what is anchored inside it grows along.
class GrowWithTextSize : public engine::ComponentT<GrowWithTextSize> {
  public:
    float fHeight = 100.0f;
    float fGrowth = 1.0f;

    void OnEnable() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<GrowWithTextSize>& t);

  private:
    void Apply();
    float fAppliedScale = 0.0f;
};

}  // namespace game
