/*
 * Slides cards between neighbouring slots and unlocks when they are home. A tap on a card goes to
 * ChooseCard, which remembers the card and its slot and lays the arrow cross over it; a tap on an
 * arrow goes to Slide, which starts the glide and books a delayed CheckFinish. No table records
 * which card is where: SlotAt, isOccupied and CheckFinish work it out from present positions
 * through isNear. SetFinish puts the solved layout in place at once.
 */
#include "game/boards/slides/Puzzle116_Maincode.hpp"

#include <array>
#include <utility>

#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

namespace {

using SIDE = PointPos::NEIBOUGHT;

// Seconds from the start of a slide to the check. CheckFinish reads live positions, so the card
// must be within kOnSlot of its slot by then to count.
constexpr float kCheckDelay = 0.3f;
constexpr engine::Color kFree{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kBlocked{0.5f, 0.5f, 0.5f, 1.0f};

bool isNear(engine::Vec2 _a, engine::Vec2 _b) {
    // Squares are compared to spare a square root. Off by (0.2, 0.2) gives 0.08, under 0.09, and
    // is near; off by (0.3, 0.1) gives 0.10 and is not.
    return (_a - _b).sqrLength() < Puzzle116_Maincode::kOnSlot * Puzzle116_Maincode::kOnSlot;
}

engine::Vec2 PlaceOf(const PointPos& _slot) {
    return _slot.transform().position().xy();
}

}  // namespace

PointPos* Puzzle116_Maincode::SlotAt(engine::Vec2 _point) const {
    for (const auto& slot : LIST_POS)
        if (PointPos* s = slot.get(); s != nullptr && isNear(PlaceOf(*s), _point)) return s;
    return nullptr;
}

// A card that slides away keeps its old slot occupied until it is kOnSlot from it.
bool Puzzle116_Maincode::isOccupied(const PointPos& _slot) const {
    for (const auto& card : LIST_CARD)
        if (const Puzzle116_Card* c = card.get(); c != nullptr && isNear(c->vPOS(), PlaceOf(_slot)))
            return true;
    return false;
}

void Puzzle116_Maincode::SetUp() {
    ShowController(false);
    // A board that is already unlocked is shown solved from the start.
    if (UNLOCKED()) SetFinish();
}

void Puzzle116_Maincode::Update() {
    if (!IS_TAKING_INPUT() || !world().input().pointerDown()) return;
    engine::GameObject* hit = GetObjUnderPointer();
    if (hit == nullptr) {
        ShowController(false);
        return;
    }
    if (auto* card = hit->getComponent<Puzzle116_Card>()) {
        ChooseCard(*card);
        return;
    }
    // The hit is not null here, so an arrow whose handle is empty cannot match it.
    for (const auto& [arrow, side] : Arrows())
        if (arrow->get() == hit) Slide(side);
}

std::array<std::pair<engine::Handle<engine::GameObject>*, PointPos::NEIBOUGHT>, 4>
Puzzle116_Maincode::Arrows() {
    // Holds pointers to the board's own handles, so the array must not outlive the board.
    return {{{&objArrow_Up, SIDE::above},
             {&objArrow_Down, SIDE::bellow},
             {&objArrow_Left, SIDE::left},
             {&objArrow_Right, SIDE::right}}};
}

void Puzzle116_Maincode::ChooseCard(Puzzle116_Card& _card) {
    thisCurrentCard = &_card;
    // Empty when the card is between slots, as in mid-glide; then the arrows turn grey and Slide
    // refuses to move it.
    thisCurrentPoint = SlotAt(_card.vPOS());
    if (engine::GameObject* cross = objController.get()) {
        const engine::Vec2 at = _card.vPOS();
        cross->transform().setPosition({at.x, at.y, 0.0f});
    }
    ShowController(true);
    const PointPos* from = thisCurrentPoint.get();
    for (const auto& [arrow, side] : Arrows()) {
        engine::GameObject* o = arrow->get();
        auto* look = o != nullptr ? o->getComponent<engine::SpriteRenderer>() : nullptr;
        if (look == nullptr) continue;
        const PointPos* to = from != nullptr ? from->GetNeighbour(side) : nullptr;
        // Grey marks a side with no neighbour or with a card on it. This is just a look: the arrow
        // still takes taps, and Slide makes the same test again.
        look->color = to != nullptr && !isOccupied(*to) ? kFree : kBlocked;
    }
    scenery::PlayClip(auTouch);
}

void Puzzle116_Maincode::Slide(SIDE _side) {
    Puzzle116_Card* card = thisCurrentCard.get();
    const PointPos* from = thisCurrentPoint.get();
    PointPos* to = from != nullptr ? from->GetNeighbour(_side) : nullptr;
    // Nothing has changed yet at this point, so a refused slide leaves the cross up and the card
    // chosen.
    if (card == nullptr || to == nullptr || isOccupied(*to)) return;
    card->thisMovingObj.Init(&card->transform());
    card->thisMovingObj.MoveTo(PlaceOf(*to));
    scenery::PlayClip(auMove);
    // Checking right away would find the card still on its old slot.
    Invoke(&Password::CheckFinish, kCheckDelay);
    ShowController(false);
    // The card has left its slot; a new tap chooses it again.
    thisCurrentCard = engine::Handle<Puzzle116_Card>();
    // Cleared along with the card, so that a further Slide cannot start from a slot the card has
    // left.
    thisCurrentPoint = engine::Handle<PointPos>();
}

void Puzzle116_Maincode::CheckFinish() {
    for (const auto& card : LIST_CARD) {
        const Puzzle116_Card* c = card.get();
        if (c == nullptr) continue;
        const PointPos* own = c->thisCorrectPointPos.get();
        // One card off its slot ends the check; a later slide books a new one.
        if (own != nullptr && !isNear(c->vPOS(), PlaceOf(*own))) return;
    }
    UNLOCKED(true);
}

void Puzzle116_Maincode::SetFinish() {
    ShowController(false);
    for (const auto& card : LIST_CARD) {
        Puzzle116_Card* c = card.get();
        const PointPos* own = c != nullptr ? c->thisCorrectPointPos.get() : nullptr;
        if (own == nullptr) continue;
        // Stopped before the card is placed, so that a glide still under way does not carry it off
        // its slot.
        c->thisMovingObj.isMoving = false;
        const engine::Vec2 at = PlaceOf(*own);
        c->transform().setPosition({at.x, at.y, 0.0f});
    }
}

void Puzzle116_Maincode::ShowController(bool _show) {
    if (engine::GameObject* cross = objController.get()) cross->setActive(_show);
}

void Puzzle116_Maincode::Reflect(engine::TypeBuilder<Puzzle116_Maincode>& t) {
    t.field("LIST_CARD", &Puzzle116_Maincode::LIST_CARD)
        .field("LIST_POS", &Puzzle116_Maincode::LIST_POS)
        .field("objController", &Puzzle116_Maincode::objController)
        .field("objArrow_Up", &Puzzle116_Maincode::objArrow_Up)
        .field("objArrow_Down", &Puzzle116_Maincode::objArrow_Down)
        .field("objArrow_Left", &Puzzle116_Maincode::objArrow_Left)
        .field("objArrow_Right", &Puzzle116_Maincode::objArrow_Right)
        .field("thisCurrentCard", &Puzzle116_Maincode::thisCurrentCard)
        .field("thisCurrentPoint", &Puzzle116_Maincode::thisCurrentPoint)
        .field("auTouch", &Puzzle116_Maincode::auTouch)
        .field("auMove", &Puzzle116_Maincode::auMove)
        .note(HouseRule::puzzle("isAllowSkip"));
}

}  // namespace game
