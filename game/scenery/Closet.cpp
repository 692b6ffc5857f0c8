/*
 * Switches furniture between two sets of objects, with the open status object's active flag
 * serving as the current state. Open drives both sides, and once the scene has settled it also
 * stores the result under the id. Awake reads that value back through the same path.
 */
#include "game/scenery/Closet.hpp"

#include "engine/core/transform.hpp"
#include "engine/platform/preference_store.hpp"
#include "engine/scene/reflect.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

bool Closet::ObjStatus::isShowing() const {
    const engine::GameObject* status = objObjectStatus.get();
    // The object's own flag is read, so a closet inside a hidden parent still reports its state.
    // Without a status object the state reads as not showing.
    return status != nullptr && status->activeSelf();
}

void Closet::ObjStatus::SetStatus(bool _status) {
    if (engine::GameObject* status = objObjectStatus.get()) status->setActive(_status);
    for (const auto& entry : objShowing)
        if (engine::GameObject* o = entry.get()) o->setActive(_status);
    if (_status && scenery::IsSettled()) scenery::PlayClip(auSound);
}

void Closet::Open(bool _open, bool /*_withSound*/) {
    // The two sides get opposite values and only the one switched on can sound, so a call plays at
    // most one clip, even when it repeats the current state.
    thisOpenStatus.SetStatus(_open);
    thisClosetatus.SetStatus(!_open);
    if (!strID.empty() && scenery::IsSettled()) isStotageState(_open);
}

bool Closet::isStotageState() const {
    // A missing entry reads as 0, so a closet that was never stored starts closed.
    return !strID.empty() && engine::preferences().getInt(strID, 0) == 1;
}

void Closet::isStotageState(bool _open) const {
    if (strID.empty()) return;
    engine::PreferenceStore& prefs = engine::preferences();
    prefs.setInt(strID, _open ? 1 : 0);
    prefs.save();
}

void Closet::ChangeObjHindingPos() {
    for (ObjStatus* state : {&thisOpenStatus, &thisClosetatus}) {
        const engine::GameObject* anchor = state->objObjectStatus.get();
        if (anchor == nullptr) continue;
        const engine::Vec3 at = anchor->transform().position();
        for (const auto& entry : state->objShowing)
            if (engine::GameObject* o = entry.get()) o->transform().setPosition({at.x, at.y, 0});
    }
}

void Closet::Awake() {
    // Without an id, the look set up in the scene stays.
    if (!strID.empty()) Open(isStotageState());
}

void Closet::Reflect(engine::TypeBuilder<Closet>& t) {
    t.field("strID", &Closet::strID)
        .field("thisOpenStatus", &Closet::thisOpenStatus)
        .field("thisClosetatus", &Closet::thisClosetatus)
        .method("CloseOpen", &Closet::CloseOpen);
}

}  // namespace game
