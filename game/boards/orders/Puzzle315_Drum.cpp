/*
 * Sounds a drum and shrinks it for a moment at each beat. Start records the drum's scale, and each
 * bounce works from that record.
 */
#include "game/boards/orders/Puzzle315_Drum.hpp"

#include "engine/core/routine.hpp"
#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

namespace {
constexpr float kBeatScale = 0.9f;
constexpr float kBeatSeconds = 0.05f;

// Both sizes come from the scale passed in, not the current one, so quick beats cannot shrink the
// drum further: 2 goes to 1.8 and back to 2. Only z is read from the drum.
engine::Routine Bounce(engine::Transform& _drum, engine::Vec2 _scale) {
    const float z = _drum.localScale().z;
    _drum.setLocalScale({_scale.x * kBeatScale, _scale.y * kBeatScale, z});
    co_await engine::WaitRealSeconds{kBeatSeconds};
    _drum.setLocalScale({_scale.x, _scale.y, z});
}
}  // namespace

// Must run before the first beat, which would otherwise bounce to whatever scale the field held.
void Puzzle315_Drum::Start() {
    thisTran = &transform();
    const engine::Vec3 scale = transform().localScale();
    vOriginalScale = {scale.x, scale.y};
}

void Puzzle315_Drum::PlayDrum() {
    scenery::PlayClip(auDrum);
    // A beat during the last one's bounce starts from the drum's own size again.
    StopAllRoutines();
    StartRoutine(Bounce(transform(), vOriginalScale));
}

void Puzzle315_Drum::Reflect(engine::TypeBuilder<Puzzle315_Drum>& t) {
    t.field("thisTran", &Puzzle315_Drum::thisTran)
        .field("vOriginalScale", &Puzzle315_Drum::vOriginalScale)
        .field("auDrum", &Puzzle315_Drum::auDrum)
        .note(HouseRule::inert("a drum to beat"));
}

}  // namespace game
