#pragma once

#include "engine/core/math.hpp"

namespace engine {

// Where a rect-layout element lands inside its parent rect. All values in one unit (pixels
// or canvas units): anchors and pivot are fractions of the parent; anchoredPosition moves the
// pivot away from its anchor point; sizeDelta is what the element adds to the anchored span.
Rect LayoutRect(const Rect& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                Vec2 anchoredPosition, Vec2 sizeDelta);

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// Canvas units to pixels. With screen-size scaling, match 0 follows the width ratio, 1 the
// height ratio, and values between blend them logarithmically so that halving one side and
// doubling the other at match 0.5 leaves the scale unchanged. Layouts are made for 4:3 to
// 21:9: on a narrower screen (a square window, a phone held upright) the canvas keeps at least
// a 4:3 screen's width, growing to the width a 4:3 screen gives a blended canvas as the screen
// comes to square and upright, and the rest of the screen is height.
constexpr float kNarrowestCanvasAspect = 4.0f / 3.0f;
constexpr float kUprightCanvasAspect = 1.54f;
float CanvasScaleFactor(CanvasScaleMode mode, float constantScale, Vec2 referenceResolution,
                        float matchWidthOrHeight, Vec2 screenSize);

}  // namespace engine
