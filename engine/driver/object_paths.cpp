#include "engine/driver/object_paths.hpp"

#include <unordered_set>

#include "engine/core/camera.hpp"
#include "engine/core/physics2d.hpp"
#include "engine/core/world.hpp"
#include "engine/media/render_list.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/reflect.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

namespace {

PathTarget failure(std::string message) {
    return {nullptr, std::move(message)};
}

// The first live component that is a `type`, in hierarchy order, inactive objects included.
Component* firstComponent(World& world, const TypeInfo& type) {
    // A non-null result from fromTrackable is what makes a component count as the type. A type
    // without that function matches nothing, so the caller reports that none is live.
    Component* found = nullptr;
    world.visitObjects(true, [&](GameObject& o) {
        for (int i = 0; i < o.componentCount() && found == nullptr; ++i) {
            Component* c = o.component(i);
            if (c != nullptr && type.fromTrackable != nullptr && type.fromTrackable(*c) != nullptr)
                found = c;
        }
        return found == nullptr;
    });
    return found;
}

// Splits at the first '.' or '[' after the '@'. "@Door.slots[2].target" gives the type "Door" and
// the field path "slots[2].target"; "@Door[2]" gives "Door" and "[2]", because only a leading dot
// is dropped. With no separator the field path is empty and the component's own object is the
// answer.
PathTarget resolveField(World& world, const TypeRegistry& registry, std::string_view path) {
    std::string_view rest = path.substr(1);
    const std::size_t cut = rest.find_first_of(".[");
    const std::string typeName(rest.substr(0, cut));
    std::string_view fieldPath =
        cut == std::string_view::npos ? std::string_view{} : rest.substr(cut);
    if (fieldPath.starts_with('.')) fieldPath.remove_prefix(1);

    const TypeInfo* type = registry.find(typeName);
    if (type == nullptr || type->role != TypeRole::Component)
        return failure(std::string(path) + ": no component type named " + typeName);
    Component* component = firstComponent(world, *type);
    if (component == nullptr) return failure(std::string(path) + ": no live " + typeName);
    if (fieldPath.empty()) return {&component->gameObject(), {}};

    std::string why;
    std::optional<FieldValue> value = lookupField(registry, *component, fieldPath, &why);
    if (!value) return failure(std::string(path) + ": " + why);
    // The kind is checked before object() is called, so a number or text field gets a different
    // message from a reference that is merely empty.
    if (value->type->kind != ValueKind::ObjectRef && value->type->kind != ValueKind::ComponentRef)
        return failure(std::string(path) + " is not a reference to a scene object");
    GameObject* object = value->object();
    if (object == nullptr)
        return failure(std::string(path) + " names nothing (the reference is empty)");
    return {object, {}};
}

}  // namespace

PathTarget resolvePath(World& world, const TypeRegistry& registry, std::string_view path) {
    PathTarget target;
    if (path.starts_with('/')) {
        // Inactive objects are searched too, so that the check at the end can say "is not active"
        // instead of claiming that the path names nothing.
        target.object = world.findObject(path, true);
        if (target.object == nullptr) return failure(std::string(path) + " names nothing");
    } else if (path.starts_with('@') && path.size() > 1) {
        target = resolveField(world, registry, path);
        if (target.object == nullptr) return target;
    } else {
        return failure(std::string(1, '\'').append(path).append(
            "' is not a PATH (/Root/Child or @Type.field)"));
    }
    if (!target.object->activeInHierarchy()) return failure(std::string(path) + " is not active");
    return target;
}

namespace {

// What a scene object shows in world space, in the order a tap prefers: its first enabled
// collider, else its sprite or line, else an empty box at its position.
Rect worldBounds(const GameObject& object) {
    const Vec3 position = object.transform().position();
    const auto around = [](const std::vector<Vec2>& points) {
        Vec2 lo = points.front(), hi = lo;
        for (const Vec2& p : points) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        return Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    };
    for (Collider2D* c : object.getComponents<Collider2D>()) {
        if (!c->enabled()) continue;
        const WorldShape shape = c->worldShape();
        if (shape.isCircle)
            return Rect(shape.center.x - shape.radius, shape.center.y - shape.radius,
                        2 * shape.radius, 2 * shape.radius);
        if (!shape.points.empty()) return around(shape.points);
        return Rect(position.x, position.y, 0, 0);
    }
    if (const SpriteRenderer* s = object.getComponent<SpriteRenderer>(); s && s->sprite)
        return s->bounds();
    if (const LineRenderer* l = object.getComponent<LineRenderer>(); l && l->positionCount() > 0)
        return l->bounds();
    return Rect(position.x, position.y, 0, 0);
}

struct OnScreen {
    const Camera* camera = nullptr;
    Rect world;
    Vec2 centre;  // pixels
};

// The frontmost camera showing the object's layer that puts the centre of what it shows on
// screen.
std::optional<OnScreen> seenBy(World& world, const GameObject& object) {
    const Rect bounds = worldBounds(object);
    const Vec3 centre{bounds.center(), object.transform().position().z};
    const Vec2 screen = world.screen().size();
    for (Camera* camera : Camera::byDepthFrontFirst(world)) {
        if (!camera->showsLayer(object.layer())) continue;
        const Vec2 p = camera->worldToScreen(centre);
        if (p.x >= 0 && p.y >= 0 && p.x < screen.x && p.y < screen.y)
            return OnScreen{camera, bounds, p};
    }
    return std::nullopt;
}

}  // namespace

std::optional<Vec2> visualCentre(World& world, const GameObject& object) {
    if (Canvas::rootOf(object) != nullptr) {
        const UiPlacement place = PlaceUi(object);
        Vec2 sum;
        for (const Vec2& c : place.corners()) sum += c;
        return sum / 4.0f;
    }
    const std::optional<OnScreen> seen = seenBy(world, object);
    if (!seen) return std::nullopt;
    return seen->centre;
}

std::optional<Rect> visualBox(World& world, const GameObject& object) {
    if (Canvas::rootOf(object) != nullptr) return PlaceUi(object).screenRect();
    const std::optional<OnScreen> seen = seenBy(world, object);
    if (!seen) return std::nullopt;
    // A turned camera turns the box: bound its four corners on screen.
    const Rect& b = seen->world;
    const float z = object.transform().position().z;
    std::vector<Vec2> corners;
    for (const Vec2 c : {b.min(), Vec2{b.xMax(), b.y}, b.max(), Vec2{b.x, b.yMax()}})
        corners.push_back(seen->camera->worldToScreen(Vec3{c, z}));
    Vec2 lo = corners.front(), hi = lo;
    for (const Vec2& p : corners) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
}

std::string listComponents(World& world, const TypeRegistry& registry, std::string_view typeName,
                           nlohmann::ordered_json& out) {
    // Refusing a type without fromTrackable here lets the loop at the end call it unchecked. On
    // this error `out` is left untouched.
    const TypeInfo* type = registry.find(typeName);
    if (type == nullptr || type->role != TypeRole::Component || type->fromTrackable == nullptr)
        return std::string("no component type named ").append(typeName);

    // Objects that draw something this frame, and every ancestor of them.
    std::unordered_set<const GameObject*> shown;
    // Climbs from the drawn object to its root and stops at the first one already in the set,
    // since its ancestors went in with it. For two sprites under one parent, the second walk adds
    // the sprite and ends at the parent.
    auto mark = [&](const Component* c, float alpha) {
        if (c == nullptr || alpha <= 0.0f) return;
        for (const GameObject* o = &c->gameObject(); o != nullptr; o = o->parent())
            if (!shown.insert(o).second) break;
    };
    auto markItems = [&](const std::vector<DrawItem>& items) {
        for (const DrawItem& item : items) {
            switch (item.kind) {
                case DrawKind::Sprite:
                    mark(item.sprite, item.sprite->color.a);
                    break;
                case DrawKind::Line:
                    // A line that fades out at one end still shows at the other, so the larger
                    // alpha decides.
                    mark(item.line, std::max(item.line->startColor.a, item.line->endColor.a));
                    break;
                case DrawKind::Image:
                    mark(item.image, item.image->drawColor().a);
                    break;
                case DrawKind::Text:
                    // A text item with nothing to write counts as fully transparent, whatever its
                    // colour.
                    mark(item.text, item.text->text.empty() ? 0.0f : item.text->drawColor().a);
                    break;
            }
        }
    };
    const RenderFrame frame = BuildRenderFrame(world);
    for (const CameraPass& pass : frame.passes) markItems(pass.items);
    markItems(frame.overlay);

    out = nlohmann::ordered_json::array();
    world.visitObjects(true, [&](GameObject& o) {
        for (int i = 0; i < o.componentCount(); ++i) {
            Component* c = o.component(i);
            if (c == nullptr || type->fromTrackable(*c) == nullptr) continue;
            // One entry per component, so an object with two matches appears twice under the same
            // path. "visible" belongs to the object: a disabled component can be inactive yet
            // visible when another component or a child is drawn.
            out.push_back({{"path", scenePathOf(o)},
                           {"active", c->isActiveAndEnabled()},
                           {"visible", o.activeInHierarchy() && shown.contains(&o)}});
        }
        return true;
    });
    return {};
}

}  // namespace engine
