/*
 * Writes the screen's safe area to the panel's own RectTransform as anchor fractions, once in
 * Awake, so a later change of the screen is not followed.
 */
#include "game/shell/SafeAreaFitter.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

SafeAreaFitter::Anchors SafeAreaFitter::AnchorsFor(engine::Rect _safeArea, float _width,
                                                   float _height) {
    // With no size to divide by, the panel fills its parent.
    if (_width <= 0.0f || _height <= 0.0f) return {{0.0f, 0.0f}, {1.0f, 1.0f}};
    // A 1000 by 2000 screen with a safe area 1800 high starting at y 100 gives y anchors 0.05 and
    // 0.95.
    return {{_safeArea.x / _width, _safeArea.y / _height},
            {(_safeArea.x + _safeArea.width) / _width, (_safeArea.y + _safeArea.height) / _height}};
}

void SafeAreaFitter::Awake() {
    auto* rect = gameObject().getComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    const engine::Screen& screen = world().screen();
    const Anchors a = AnchorsFor(screen.safeArea(), static_cast<float>(screen.width()),
                                 static_cast<float>(screen.height()));
    rect->anchorMin = a.min;
    rect->anchorMax = a.max;
}

}  // namespace game
