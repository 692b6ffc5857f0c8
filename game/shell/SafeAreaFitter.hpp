#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace game {

// Keeps an interface panel inside the screen's safe area, clear of notches and rounded
// corners. Acts once, when created.
class SafeAreaFitter : public engine::ComponentT<SafeAreaFitter> {
  public:
    void Awake() override;

    // The panel's anchors for a safe area (pixels) of a screen, as fractions of the parent.
    struct Anchors {
        engine::Vec2 min;
        engine::Vec2 max;
    };
    static Anchors AnchorsFor(engine::Rect _safeArea, float _width, float _height);
};

}  // namespace game
