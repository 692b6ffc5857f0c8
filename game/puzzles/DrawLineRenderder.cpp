/*
 * Rebuilds a line every frame from the stored corners plus the current loose end. Start empties
 * the line and Update calls Redraw, so an owner only changes the corners or vInputPos and the next
 * update shows it. With no corners Redraw leaves the renderer alone, which is why Hide has to
 * empty the renderer as well as the list.
 */
#include "game/puzzles/DrawLineRenderder.hpp"

#include "engine/core/game_object.hpp"
#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

namespace {

constexpr float kLineZ = -1.0f;

}  // namespace

void DrawLineRenderder::Awake() {
    if (!thisLineRender) thisLineRender = getComponent<engine::LineRenderer>();
}

void DrawLineRenderder::Hide() {
    LIST_POS.clear();
    if (engine::LineRenderer* line = thisLineRender.get()) line->setPositionCount(0);
}

void DrawLineRenderder::Redraw() {
    engine::LineRenderer* line = thisLineRender.get();
    if (line == nullptr || LIST_POS.empty()) return;
    std::vector<engine::Vec3> vertices;
    // One more than the corners, for the loose end: three corners give four vertices, and a single
    // corner already gives a segment.
    vertices.reserve(LIST_POS.size() + 1);
    for (const engine::Vec2& corner : LIST_POS) vertices.emplace_back(corner, kLineZ);
    vTempPos = {vInputPos, kLineZ};
    vertices.push_back(vTempPos);
    line->setPositions(std::move(vertices));
}

void DrawLineRenderder::Reflect(engine::TypeBuilder<DrawLineRenderder>& t) {
    t.field("thisLineRender", &DrawLineRenderder::thisLineRender)
        .field("LIST_POS", &DrawLineRenderder::LIST_POS)
        .field("vTempPos", &DrawLineRenderder::vTempPos)
        .field("vInputPos", &DrawLineRenderder::vInputPos)
        .note(HouseRule::inert("draws a puzzle's lines"));
}

}  // namespace game
