#include "game/boards/sockets/Puzzle210_Bar.hpp"

#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

namespace {
// A release farther than this from every note position sends the bar home.
constexpr float kSnapReach = 5.0f;
constexpr float kCorrectReach = 0.2f;

float AxisOf(engine::Vec3 _v, MovingObjWithDrag::DIRECTION _d) {
    return _d == MovingObjWithDrag::DIRECTION::horizotal ? _v.x : _v.y;
}
}  // namespace

void Puzzle210_Bar::Start() {
    if (!thisTran) thisTran = &transform();
    // The track's ends are its first and last positions, in whichever order they were laid.
    const engine::Transform* first = ARRAY_POS.empty() ? nullptr : ARRAY_POS.front().get();
    const engine::Transform* last = ARRAY_POS.empty() ? nullptr : ARRAY_POS.back().get();
    if (first != nullptr && last != nullptr) {
        // Sorts the ends by coordinate: on a horizontal track laid from x = 3 to x = -2, the last
        // position becomes the minimum and the first the maximum.
        const bool ascending =
            AxisOf(first->position(), eDirction) <= AxisOf(last->position(), eDirction);
        tranLimit_min = ascending ? ARRAY_POS.front() : ARRAY_POS.back();
        tranLimit_max = ascending ? ARRAY_POS.back() : ARRAY_POS.front();
    }
    RememberStart();
    vStartingPos.z = 0;
    Snap();
}

void Puzzle210_Bar::OnPointerUp() {
    if (!EndPressWasTap() || ARRAY_POS.empty()) {
        Snap();
        return;
    }
    const int count = static_cast<int>(ARRAY_POS.size());
    for (int step = 1; step <= count; ++step) {
        const int next = (iIndexPos + step) % count;
        if (const engine::Transform* spot = ARRAY_POS[next].get()) {
            iIndexPos = next;
            vPOS(spot->position().xy());
            return;
        }
    }
}

void Puzzle210_Bar::Snap() {
    if (ARRAY_POS.empty()) return;
    const engine::Vec2 at = vPOS();
    int nearest = -1;
    // Starting at the reach makes it the cut-off: distances 6 and 4.5 pick the second, while 6 and
    // 5 pick none.
    float best = kSnapReach;
    for (std::size_t i = 0; i < ARRAY_POS.size(); ++i) {
        const engine::Transform* spot = ARRAY_POS[i].get();
        if (spot == nullptr) continue;
        const float d = (spot->position().xy() - at).length();
        if (d < best) {
            best = d;
            nearest = static_cast<int>(i);
        }
    }
    // Out of reach of them all, the bar goes to the first position; if that handle is empty, bar
    // and index stay as they are.
    if (nearest < 0) nearest = 0;
    const engine::Transform* spot = ARRAY_POS[nearest].get();
    if (spot == nullptr) return;
    iIndexPos = nearest;
    vPOS(spot->position().xy());
}

bool Puzzle210_Bar::isCorrectPos() const {
    const engine::Transform* correct = tranCorrectPos.get();
    return correct != nullptr && (correct->position().xy() - vPOS()).length() < kCorrectReach;
}

void Puzzle210_Bar::Reflect(engine::TypeBuilder<Puzzle210_Bar>& t) {
    t.field("eDirction", &Puzzle210_Bar::eDirction)
        .field("thisTran", &Puzzle210_Bar::thisTran)
        .field("thisCamera", &Puzzle210_Bar::thisCamera)
        .field("ARRAY_POS", &Puzzle210_Bar::ARRAY_POS)
        .field("iIndexPos", &Puzzle210_Bar::iIndexPos)
        .field("tranCorrectPos", &Puzzle210_Bar::tranCorrectPos)
        .field("vInputDown", &Puzzle210_Bar::vInputDown)
        .field("vInput", &Puzzle210_Bar::vInput)
        .field("vOffset", &Puzzle210_Bar::vOffset)
        .note(HouseRule::inert("a note bar of the chimes, slid along its track"));
}

}  // namespace game
