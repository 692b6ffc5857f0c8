#include "game/exploration/RoomEdgeSign.hpp"

#include "engine/core/camera.hpp"
#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"
#include "game/exploration/Character.hpp"
#include "game/exploration/Room.hpp"
#include "game/exploration/TheRoomManager.hpp"

namespace game {

namespace {

// Less than this much more of the room is not worth a sign.
constexpr float kMoreToSee = 0.5f;

void Show(const engine::Handle<engine::GameObject>& _object, bool _show) {
    if (engine::GameObject* o = _object.get(); o != nullptr && o->activeSelf() != _show)
        o->setActive(_show);
}

}  // namespace

bool RoomEdgeSign::RoomGoesOn(bool _right) {
    const TheRoomManager* rooms = TheRoomManager::GetInstance();
    const Room* room = rooms != nullptr ? rooms->CURRENT_ROOM() : nullptr;
    if (room == nullptr) return false;
    const Character* mira = room->CHARACTER();
    const engine::Camera* camera = room->thisRoomCamera.get();
    if (mira == nullptr || camera == nullptr) return false;
    const MoveCamera* follow = camera->getComponent<MoveCamera>();
    const engine::Transform* limit =
        _right ? mira->thisLimiSpaceRight.get() : mira->thisLimiSpaceLeft.get();
    if (follow == nullptr || limit == nullptr) return false;
    // Where the camera comes to with her at that wall, against where it is now.
    const float far = follow->FollowX(limit->position().x);
    const float here = camera->transform().position().x;
    return _right ? far > here + kMoreToSee : far < here - kMoreToSee;
}

void RoomEdgeSign::OnEnable() {
    LateUpdate();
}

void RoomEdgeSign::LateUpdate() {
    Show(objLeft, RoomGoesOn(false));
    Show(objRight, RoomGoesOn(true));
}

void RoomEdgeSign::Reflect(engine::TypeBuilder<RoomEdgeSign>& t) {
    t.field("objLeft", &RoomEdgeSign::objLeft)
        .field("objRight", &RoomEdgeSign::objRight)
        .note(HouseRule::inert("marks of a room going on"));
}

}  // namespace game
