#pragma once

#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class Button;
class Canvas;
class Graphic;
class World;

// Canvases that are drawn, front first: overlays by sorting layer and order (highest first),
// then the canvases of each camera, cameras by depth from the front.
std::vector<Canvas*> CanvasesFrontToBack(World& world);
// The enabled graphics of a canvas on active objects, in drawing order (back first).
std::vector<Graphic*> CanvasGraphics(const Canvas& canvas);

// The frontmost raycast-target graphic under a screen point (pixels, origin bottom-left), or
// nullptr. Sprites in the scene never block it.
Graphic* UiRaycast(World& world, Vec2 screenPoint);
// The button that owns the graphic under the point: the nearest one on it or above it.
Button* UiButtonAt(World& world, Vec2 screenPoint);
bool IsPointerOverUI(World& world, Vec2 screenPoint);
// At the pointer's current position.
bool IsPointerOverUI(World& world);
// Where a tap lands: the first touch when it has just ended (a touch screen moves no pointer),
// else the pointer.
bool IsTapEndOverUI(World& world);
// The tap ending now was pressed or is released over the interface.
bool IsTapOverUI(World& world);

}  // namespace engine
