#include "engine/ui/key_focus.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/camera.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/physics2d.hpp"
#include "engine/core/sorting_layers.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_raycast.hpp"

namespace engine {

namespace {

std::vector<KeyFocus*>& Live() {
    static std::vector<KeyFocus*> list;
    return list;
}

bool OnScreen(World& world, Vec2 p) {
    const Vec2 size = world.screen().size();
    return p.x >= 0 && p.y >= 0 && p.x < size.x && p.y < size.y;
}

// The ring's thickness in pixels: visible on a phone and on a large monitor alike.
float RingWidth(World& world) {
    return std::max(3.0f, std::round(world.screen().size().y / 180.0f));
}

}  // namespace

void KeyFocus::Awake() {
    Live().push_back(this);
    GameObject& ring = world().createObject("KeyFocusRing", &gameObject());
    auto& canvas = ring.addComponent<Canvas>();
    canvas.uiScaleMode = CanvasScaleMode::ConstantPixelSize;
    // Over every popup, whatever layers the game draws them on.
    canvas.sortingLayerName = SortingLayers::project().names().back();
    canvas.sortingOrder = 32767;
    for (int i = 0; i < 4; ++i) {
        GameObject& edge = world().createObject("Edge", &ring);
        auto& rt = edge.addComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = rt.pivot = {0.0f, 0.0f};
        auto& image = edge.addComponent<Image>();
        image.color = {1.0f, 0.82f, 0.25f, 1.0f};
        // The ring never takes a tap meant for what it surrounds.
        image.raycastTarget = false;
        edges_.emplace_back(&image);
    }
    ring.setActive(false);
    ring_ = ring.handle();
}

void KeyFocus::OnDestroy() {
    std::erase(Live(), this);
}

KeyFocus* KeyFocus::current(World& world) {
    for (KeyFocus* f : Live())
        if (&f->world() == &world && f->isActiveAndEnabled()) return f;
    return nullptr;
}

std::optional<KeyFocus::Target> KeyFocus::targetFor(GameObject& object) {
    if (!object.activeInHierarchy()) return std::nullopt;
    World& w = world();
    if (Canvas::rootOf(object) != nullptr) {
        const Button* button = object.getComponent<Button>();
        if (button == nullptr || !button->canReceive()) return std::nullopt;
        const Rect rect = PlaceUi(object).screenRect();
        const Vec2 centre = rect.center();
        // Covered by a popup, or off screen: a finger could not press it either.
        if (!OnScreen(w, centre) || UiButtonAt(w, centre) != button) return std::nullopt;
        return Target{object.handle(), rect, centre};
    }

    if (!takesTaps || !takesTaps(object)) return std::nullopt;
    const Collider2D* collider = nullptr;
    for (const Collider2D* c : object.getComponents<Collider2D>())
        if (c->isActiveAndEnabled() && !c->isTrigger) {
            collider = c;
            break;
        }
    if (collider == nullptr) return std::nullopt;
    const WorldShape shape = collider->worldShape();
    Vec2 lo = shape.center - Vec2{shape.radius, shape.radius};
    Vec2 hi = shape.center + Vec2{shape.radius, shape.radius};
    if (!shape.isCircle && !shape.points.empty()) {
        lo = hi = shape.points.front();
        for (const Vec2& p : shape.points) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    }
    for (Camera* camera : Camera::byDepthFrontFirst(w)) {
        if (!camera->showsLayer(object.layer())) continue;
        const float z = object.transform().position().z;
        const Vec2 a = camera->worldToScreen({lo, z});
        const Vec2 b = camera->worldToScreen({hi, z});
        const Rect rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                        std::abs(b.y - a.y));
        const Vec2 centre = rect.center();
        // Only what a tap there would reach: the frontmost object, not under the interface.
        if (!OnScreen(w, centre) || w.pick(centre) != &object || IsPointerOverUI(w, centre))
            return std::nullopt;
        return Target{object.handle(), rect, centre};
    }
    return std::nullopt;
}

std::vector<KeyFocus::Target> KeyFocus::targets() {
    World& w = world();
    std::vector<Target> scene;
    if (takesTaps) {
        std::unordered_set<const GameObject*> seen;
        for (Collider2D* c : w.findObjectsOfType<Collider2D>()) {
            GameObject& o = c->gameObject();
            if (!seen.insert(&o).second) continue;
            if (auto t = targetFor(o)) scene.push_back(*t);
        }
    }
    // The room from left to right: the way the player looks through it.
    std::stable_sort(scene.begin(), scene.end(), [](const Target& a, const Target& b) {
        if (a.point.x != b.point.x) return a.point.x < b.point.x;
        return a.point.y > b.point.y;
    });
    std::vector<Target> buttons;
    for (Button* b : w.findObjectsOfType<Button>())
        if (auto t = targetFor(b->gameObject())) buttons.push_back(*t);
    // Rows a tenth of the screen high, top first; left to right within a row.
    const float row = std::max(1.0f, w.screen().size().y / 10.0f);
    std::stable_sort(buttons.begin(), buttons.end(), [row](const Target& a, const Target& b) {
        const float ra = std::floor(-a.point.y / row), rb = std::floor(-b.point.y / row);
        if (ra != rb) return ra < rb;
        return a.point.x < b.point.x;
    });
    // What the screen shows first, then the controls around it.
    scene.insert(scene.end(), buttons.begin(), buttons.end());
    return scene;
}

std::optional<KeyFocus::Target> KeyFocus::focused() {
    if (!shown_) return std::nullopt;
    GameObject* o = focus_.get();
    return o != nullptr ? targetFor(*o) : std::nullopt;
}

void KeyFocus::move(int step) {
    const std::vector<Target> list = targets();
    shown_ = true;
    if (list.empty()) {
        focus_ = {};
        return;
    }
    const auto at = std::find_if(list.begin(), list.end(),
                                 [&](const Target& t) { return t.object.get() == focus_.get(); });
    const auto n = static_cast<long>(list.size());
    long i = 0;
    if (at == list.end()) {
        i = step > 0 ? 0 : n - 1;
    } else {
        i = ((at - list.begin()) + step + n) % n;
    }
    focus_ = list[static_cast<std::size_t>(i)].object;
}

void KeyFocus::tapFocused() {
    std::optional<Target> t = focused();
    if (!t && preferred) t = targetFor(*preferred);
    if (!t) {
        // A screen with one thing to press needs no aiming first.
        const std::vector<Target> list = targets();
        if (list.size() != 1) {
            move(1);
            return;
        }
        t = list.front();
    }
    shown_ = true;
    focus_ = t->object;
    tapPoint_ = t->point;
    world().input().injectPointer(true, tapPoint_);
    tapStage_ = 1;
}

void KeyFocus::LateUpdate() {
    Input& in = world().input();
    // Our tap: pressed one frame, released the next, as a finger would.
    if (tapStage_ == 1 && in.pointerDown()) {
        in.injectPointer(false, tapPoint_);
        tapStage_ = 2;
    } else if (tapStage_ == 2 && in.pointerUp()) {
        tapStage_ = 0;
    } else if (in.pointerDown() || in.touchCount() > 0) {
        // The player went back to the mouse or a finger: the ring would only be in the way.
        shown_ = false;
        tapStage_ = 0;
    }

    const bool leftRight = !std::exchange(leftRightReserved_, false);
    const bool next = in.keyDown(Key::Tab) || in.keyDown(Key::Down) ||
                      in.padDown(PadButton::Down) ||
                      (leftRight && (in.keyDown(Key::Right) || in.padDown(PadButton::Right)));
    const bool previous = in.keyDown(Key::Up) || in.padDown(PadButton::Up) ||
                          (leftRight && (in.keyDown(Key::Left) || in.padDown(PadButton::Left)));
    const bool press =
        in.keyDown(Key::Return) || in.keyDown(Key::Space) || in.padDown(PadButton::A);
    if (next != previous) move(next ? 1 : -1);
    if (press && tapStage_ == 0) tapFocused();
    // What was focused went away (a popup closed, the scene changed): the next key starts
    // afresh, from the preferred target if the screen has one.
    if (shown_ && tapStage_ == 0 && focus_ && !focused()) {
        focus_ = {};
        if (GameObject* p = preferred.get(); p != nullptr && targetFor(*p)) focus_ = p->handle();
    }
    drawRing();
}

void KeyFocus::drawRing() {
    GameObject* ring = ring_.get();
    if (ring == nullptr) return;
    const std::optional<Target> t = focused();
    ring->setActive(t.has_value());
    if (!t) return;
    const float w = RingWidth(world());
    const Rect r = t->rect;
    const Rect sides[4] = {
        {r.x - w, r.y - w, r.width + 2 * w, w},   // bottom
        {r.x - w, r.yMax(), r.width + 2 * w, w},  // top
        {r.x - w, r.y, w, r.height},              // left
        {r.xMax(), r.y, w, r.height},             // right
    };
    for (std::size_t i = 0; i < edges_.size() && i < 4; ++i) {
        Image* image = edges_[i].get();
        if (image == nullptr) continue;
        if (auto* rt = image->gameObject().getComponent<RectTransform>()) {
            rt->anchoredPosition = sides[i].min();
            rt->sizeDelta = sides[i].size();
        }
    }
}

}  // namespace engine
