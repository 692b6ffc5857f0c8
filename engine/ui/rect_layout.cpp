#include "engine/ui/rect_layout.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Rect LayoutRect(const Rect& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                Vec2 anchoredPosition, Vec2 sizeDelta) {
    const Vec2 lo = parent.min() + scale(parent.size(), anchorMin);
    const Vec2 hi = parent.min() + scale(parent.size(), anchorMax);
    const Vec2 size = (hi - lo) + sizeDelta;
    const Vec2 anchorPoint = lo + scale(hi - lo, pivot);
    const Vec2 pivotPos = anchorPoint + anchoredPosition;
    // With a parent 200 wide starting at 0, anchors and pivot at 0.5 and sizeDelta 100, the pivot
    // lands at 100 and the left edge at 50.
    const Vec2 origin = pivotPos - scale(size, pivot);
    return {origin.x, origin.y, size.x, size.y};
}

float CanvasScaleFactor(CanvasScaleMode mode, float constantScale, Vec2 referenceResolution,
                        float matchWidthOrHeight, Vec2 screenSize) {
    if (mode == CanvasScaleMode::ConstantPixelSize)
        return constantScale > 0.0f ? constantScale : 1.0f;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
        screenSize.y <= 0.0f) {
        return 1.0f;
    }
    const float logW = std::log2(screenSize.x / referenceResolution.x);
    const float logH = std::log2(screenSize.y / referenceResolution.y);
    const float blended = std::exp2(lerp(logW, logH, matchWidthOrHeight));
    // From 4:3 down to square the floor grows smoothly, so a window resized by hand never jumps.
    const float screenAspect = screenSize.x / screenSize.y;
    const float t = std::clamp(
        (kNarrowestCanvasAspect - screenAspect) / (kNarrowestCanvasAspect - 1.0f), 0.0f, 1.0f);
    const float aspect = lerp(kNarrowestCanvasAspect, kUprightCanvasAspect, t);
    return std::min(blended, screenSize.x / (referenceResolution.y * aspect));
}

}  // namespace engine
