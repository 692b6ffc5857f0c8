#pragma once

#include "engine/core/component.hpp"

namespace game {

// The base of every scene object the player taps: furniture, doors, passages, items lying
// about. A tap pressed or released over the interface (a popup, the map, a button of the
// screen) never reaches it; the tap that does goes to HandleTap.
class Tappable : public engine::Component {
  public:
    void OnTap() final;
    virtual void HandleTap() = 0;

  protected:
    Tappable() = default;
    Tappable(const Tappable&) = default;
};

}  // namespace game
