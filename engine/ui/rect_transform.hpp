#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace engine {

class Canvas;

// Places a user-interface element inside its parent's rectangle (the canvas for a top
// element). The object's transform adds its rotation and its scale about the pivot, which
// children inherit; its position is not used. Objects without a RectTransform under a canvas
// pass their parent's rectangle through.
class RectTransform final : public ComponentT<RectTransform> {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100.0f, 100.0f};

    // Stretches over the whole parent.
    void fillParent() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        anchoredPosition = {};
        sizeDelta = {};
    }
};

// Where an element is on screen: its rectangle in its parent's frame (canvas units) and the
// map from that frame to screen pixels (origin bottom-left).
struct UiPlacement {
    Canvas* canvas = nullptr;  // nullptr: not under a canvas
    Rect rect;
    Affine2D toScreen;

    // Screen corners: lower-left, lower-right, upper-right, upper-left.
    std::array<Vec2, 4> corners() const;
    // Axis-aligned screen bounds.
    Rect screenRect() const;
    bool contains(Vec2 screenPoint) const;
    // Degrees counter-clockwise on screen.
    float rotation() const;
};

// Computes the placement of any object under a canvas.
UiPlacement PlaceUi(const GameObject& object);

}  // namespace engine
