#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/boards/slides/Door23To3_Block.hpp"
#include "game/puzzles/MovingObj.hpp"

namespace game {

// A hanging pan of the weighing door: it sinks with the weight it carries.
class Door23To3_Group : public engine::ComponentT<Door23To3_Group> {
  public:
    engine::Handle<engine::Transform> thisTran;
    engine::Vec2 vStartingPos;
    std::vector<engine::Handle<Door23To3_Block>> LIST_BLOCK;
    // Where the first, second, ... block lies on the pan.
    std::vector<engine::Handle<engine::Transform>> LIST_BLOCK_POS;
    MovingObj thisMoveObj;
    int iTARGET_VALUE = 6;

    // How far one unit of weight lowers the pan.
    static constexpr float kSinkPerWeight = 0.2f;

    engine::Vec2 vPOS() const;
    void vPOS(engine::Vec2 _pos);
    bool isCorrect() const { return iTotalValue() == iTARGET_VALUE; }
    int iTotalValue() const;

    // The block lies on this pan from now on (and on no other).
    void AddBlock(Door23To3_Block& _block);
    void RemoveBlock(Door23To3_Block& _block);
    // Blocks onto their places, and the pan glides to the height its weight gives it.
    void Rearrange();

    void Awake() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<Door23To3_Group>& t);
};

}  // namespace game
