#pragma once

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/core/TheGeneric.hpp"
#include "game/puzzles/Password.hpp"

namespace game {

// A lock of cards: a tap turns a card to its next face, and the lock opens on the tap that
// shows every card's own face. The cards start on random faces; a start that happens to show
// the answer does not open it.
class PassCard : public engine::ComponentT<PassCard, Password> {
  public:
    // The faces, in the order a tap steps through them.
    class SpriteCardManager : public TheGeneric<engine::Handle<engine::Sprite>> {};

    SpriteCardManager thisSpriteCardManager;
    // Entry i is the face card i must show.
    std::vector<engine::Handle<engine::Sprite>> ListCorrectSprite;
    // Each with a sprite renderer showing its face.
    std::vector<engine::Handle<engine::GameObject>> ListCardButton;
    engine::Handle<engine::AudioClip> auClickButton;

    void CheckPassword();
    void SetUp() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<PassCard>& t);
};

}  // namespace game
