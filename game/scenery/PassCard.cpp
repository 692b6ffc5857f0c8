/*
 * Runs a puzzle of cards whose faces must match a given row of sprites. SetUp deals random faces,
 * Update turns the clicked card to its next sprite, and CheckPassword then compares the whole row.
 * The sprites on the renderers are the only record of the player's answer.
 */
#include "game/scenery/PassCard.hpp"

#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/reflect.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

namespace {
// Gives null both for an unset card and for one without a renderer, so callers need a single test.
engine::SpriteRenderer* FaceOf(const engine::Handle<engine::GameObject>& _card) {
    engine::GameObject* card = _card.get();
    return card != nullptr ? card->getComponent<engine::SpriteRenderer>() : nullptr;
}
}  // namespace

void PassCard::SetUp() {
    for (const auto& card : ListCardButton)
        if (engine::SpriteRenderer* face = FaceOf(card))
            face->sprite = thisSpriteCardManager.GetRandom();
}

void PassCard::Update() {
    if (!world().input().pointerUp() || !IS_TAKING_INPUT()) return;
    const engine::GameObject* under = GetObjUnderPointer();
    if (under == nullptr) return;
    for (const auto& card : ListCardButton) {
        if (card.get() != under) continue;
        if (engine::SpriteRenderer* face = FaceOf(card))
            face->sprite = thisSpriteCardManager.GetNext(face->sprite);
        scenery::PlayClip(auClickButton);
        // Must follow the sprite change, or the check would see the card's previous face.
        CheckPassword();
        return;
    }
}

void PassCard::CheckPassword() {
    // Guards the shared index below: four cards with three correct sprites never unlock.
    if (ListCorrectSprite.size() != ListCardButton.size()) return;
    for (std::size_t i = 0; i < ListCardButton.size(); ++i) {
        const engine::SpriteRenderer* face = FaceOf(ListCardButton[i]);
        // Position counts: the right sprites in another order fail at the first card that differs.
        if (face == nullptr || face->sprite != ListCorrectSprite[i]) return;
    }
    UNLOCKED(true);
}

void PassCard::Reflect(engine::TypeBuilder<PassCard>& t) {
    t.field("thisSpriteCardManager", &PassCard::thisSpriteCardManager)
        .field("ListCorrectSprite", &PassCard::ListCorrectSprite)
        .field("ListCardButton", &PassCard::ListCardButton)
        .field("auClickButton", &PassCard::auClickButton);
}

}  // namespace game
