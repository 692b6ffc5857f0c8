#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/boards/slides/Puzzle116_Card.hpp"
#include "game/puzzles/Password.hpp"
#include "game/puzzles/PointPos.hpp"

namespace game {

// The card slide: a tapped card shows a cross of four arrows, and an arrow slides it into
// the free slot beside it. Solved when every card is on its own slot.
class Puzzle116_Maincode : public engine::ComponentT<Puzzle116_Maincode, Password> {
  public:
    std::vector<engine::Handle<Puzzle116_Card>> LIST_CARD;
    std::vector<engine::Handle<PointPos>> LIST_POS;
    engine::Handle<engine::GameObject> objController;
    engine::Handle<engine::GameObject> objArrow_Up;
    engine::Handle<engine::GameObject> objArrow_Down;
    engine::Handle<engine::GameObject> objArrow_Left;
    engine::Handle<engine::GameObject> objArrow_Right;
    engine::Handle<Puzzle116_Card> thisCurrentCard;
    engine::Handle<PointPos> thisCurrentPoint;
    engine::Handle<engine::AudioClip> auTouch;
    engine::Handle<engine::AudioClip> auMove;

    // A card this close to a slot is on it (also while it is still gliding in).
    static constexpr float kOnSlot = 0.3f;

    // The first slot of LIST_POS the point is on, or none.
    PointPos* SlotAt(engine::Vec2 _point) const;
    // Some card is on the slot.
    bool isOccupied(const PointPos& _slot) const;

    void SetUp() override;
    void Update() override;
    void CheckFinish() override;
    // Every card on its own slot.
    void SetFinish() override;

    static void Reflect(engine::TypeBuilder<Puzzle116_Maincode>& t);

  private:
    void ChooseCard(Puzzle116_Card& _card);
    void Slide(PointPos::NEIBOUGHT _side);
    void ShowController(bool _show);
    // Each arrow with the side it slides to.
    std::array<std::pair<engine::Handle<engine::GameObject>*, PointPos::NEIBOUGHT>, 4> Arrows();
};

}  // namespace game
