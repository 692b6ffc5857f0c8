#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace game {

// A line through fixed corner points and on to a loose end that the owner moves with the
// finger. With no corner points there is no line.
class DrawLineRenderder : public engine::ComponentT<DrawLineRenderder> {
  public:
    // The line renderer of its own object when not set.
    engine::Handle<engine::LineRenderer> thisLineRender;
    std::vector<engine::Vec2> LIST_POS;
    // The last vertex written.
    engine::Vec3 vTempPos;
    engine::Vec2 vInputPos;

    engine::Vec2 vINPUT_POS() const { return vInputPos; }
    void vINPUT_POS(engine::Vec2 _pos) { vInputPos = _pos; }
    int iTotalPos() const { return static_cast<int>(LIST_POS.size()); }

    void AddPos(engine::Vec2 _pos) { LIST_POS.push_back(_pos); }
    // No corner points and a line of no vertices.
    void Hide();
    // Lays the line through the corners and the loose end, every vertex at z -1 (in front of
    // the board).
    void Redraw();

    void Awake() override;
    void Start() override { Hide(); }
    void Update() override { Redraw(); }

    static void Reflect(engine::TypeBuilder<DrawLineRenderder>& t);
};

}  // namespace game
