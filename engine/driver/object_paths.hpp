#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"

namespace engine {

class GameObject;
class TypeRegistry;
class World;

struct PathTarget {
    GameObject* object = nullptr;
    std::string error;  // why nothing was found
};

// The object a script PATH names:
//   /Root/Child/...        names in the loaded scenes (and the persistent one);
//   @Type.field.sub[2]     the object the field path of the first live component of Type
//                          refers to; @Type alone is that component's own object.
// Objects that are not active in hierarchy are refused: a tap could not reach them.
PathTarget resolvePath(World& world, const TypeRegistry& registry, std::string_view path);

// Where a tap on the object lands, in pixels (origin bottom-left): the centre of a UI
// element's rectangle; for a scene object the centre of its collider (what taps hit), else
// of its sprite or line, else its position, seen through the frontmost camera showing its
// layer that puts it on screen. Nothing when no camera shows it on screen.
std::optional<Vec2> visualCentre(World& world, const GameObject& object);

// The box around the same thing, in pixels (origin bottom-left): a UI element's rectangle, a
// scene object's collider, else its sprite or line, through the camera visualCentre picks
// (empty at an object's position when it has none). Its centre is visualCentre's.
std::optional<Rect> visualBox(World& world, const GameObject& object);

// One JSON array of {"path", "active", "visible"} for every live component of a registered
// type (its subtypes included), in hierarchy order. "active": the component is enabled on an
// object active in hierarchy; "visible": it or something below it is drawn this frame.
// An empty string, or why the type is unknown.
std::string listComponents(World& world, const TypeRegistry& registry, std::string_view type,
                           nlohmann::ordered_json& out);

}  // namespace engine
