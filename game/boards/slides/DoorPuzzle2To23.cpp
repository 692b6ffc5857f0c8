#include "game/boards/slides/DoorPuzzle2To23.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"
#include "game/puzzles/Tap.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

engine::Vec2 DoorPuzzle2To23::PointerInWorld() const {
    const engine::Camera* camera = thisRoomCamera.get();
    const engine::Vec2 screen = world().input().pointerPosition();
    // Without a camera the raw screen position stands in, for the press and the drag alike.
    return camera != nullptr ? camera->screenToWorld(screen) : screen;
}

void DoorPuzzle2To23::Update() {
    if (!IS_TAKING_INPUT()) return;
    const engine::Input& input = world().input();
    if (input.pointerDown()) {
        // Only the stars can be picked: they alone carry colliders on this board.
        engine::GameObject* hit = GetObjUnderPointer();
        tranStar = hit != nullptr ? &hit->transform() : nullptr;
        if (engine::Transform* star = tranStar.get()) {
            vInputDown = PointerInWorld();
            vOffset = vInputDown - star->position().xy();
            scenery::PlayClip(auTouchOn);
        } else if (engine::Transform* chosen = tranChosen.get()) {
            const engine::Vec2 at = PointerInWorld();
            chosen->setPosition({at.x, at.y, 0.0f});
            scenery::PlayClip(auTouchOn);
            tranChosen = engine::Handle<engine::Transform>();
        }
    }
    if (input.pointerHeld() && !input.pointerUp()) {
        if (engine::Transform* star = tranStar.get()) {
            vInpurCurrent = PointerInWorld();
            const engine::Vec2 at = vInpurCurrent - vOffset;
            star->setPosition({at.x, at.y, 0.0f});
        }
    }
    if (input.pointerUp()) {
        tranChosen = tranStar && IsTap(vInputDown, PointerInWorld())
                         ? tranStar
                         : engine::Handle<engine::Transform>();
        if (tranStar) {
            scenery::PlayClip(auTouchOff);
            tranStar = engine::Handle<engine::Transform>();
        }
        CheckFinish();
    }
}

void DoorPuzzle2To23::CheckFinish() {
    // Lists of unequal length cannot be paired, so the board is not solved by dragging; an empty
    // handle below has the same effect.
    if (LIST_STAR.size() != LIST_POS.size()) return;
    for (std::size_t i = 0; i < LIST_STAR.size(); ++i) {
        const engine::Transform* star = LIST_STAR[i].get();
        const engine::Transform* place = LIST_POS[i].get();
        if (star == nullptr || place == nullptr) return;
        // Straight-line distance: off by (0.1, 0.1) is about 0.14 and counts, off by (0.2, 0.1) is
        // about 0.22 and does not.
        if ((star->position().xy() - place->position().xy()).length() > kOnPlace) return;
    }
    SetFinish();
    UNLOCKED(true);
}

void DoorPuzzle2To23::SetFinish() {
    for (std::size_t i = 0; i < LIST_STAR.size() && i < LIST_POS.size(); ++i) {
        engine::Transform* star = LIST_STAR[i].get();
        const engine::Transform* place = LIST_POS[i].get();
        // Skips an incomplete pair and still places the others, where CheckFinish would give up.
        if (star == nullptr || place == nullptr) continue;
        const engine::Vec2 at = place->position().xy();
        star->setPosition({at.x, at.y, 0.0f});
    }
}

void DoorPuzzle2To23::Reflect(engine::TypeBuilder<DoorPuzzle2To23>& t) {
    t.field("LIST_POS", &DoorPuzzle2To23::LIST_POS)
        .field("LIST_STAR", &DoorPuzzle2To23::LIST_STAR)
        .field("tranStar", &DoorPuzzle2To23::tranStar)
        .field("vInputDown", &DoorPuzzle2To23::vInputDown)
        .field("vInpurCurrent", &DoorPuzzle2To23::vInpurCurrent)
        .field("vOffset", &DoorPuzzle2To23::vOffset)
        .field("auTouchOn", &DoorPuzzle2To23::auTouchOn)
        .field("auTouchOff", &DoorPuzzle2To23::auTouchOff)
        .note(HouseRule::puzzle("isAllowSkip"));
}

}  // namespace game
