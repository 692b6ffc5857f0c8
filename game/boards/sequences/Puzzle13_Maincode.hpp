#pragma once

#include <vector>

#include "engine/core/handle.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/boards/sequences/SequencePuzzle.hpp"

namespace game {

// Lamps switched on in one order. A lamp already on takes no tap; a wrong one lights for a
// moment, then every lamp goes dark.
class Puzzle13_Maincode : public engine::ComponentT<Puzzle13_Maincode, SequencePuzzle> {
  public:
    engine::Handle<engine::Sprite> sprButton_On;
    engine::Handle<engine::Sprite> sprButton_Off;
    // The buttons in the order they must be switched on.
    std::vector<engine::Handle<engine::SpriteRenderer>> LIST_CORRECT_BUTTON;
    engine::Handle<engine::AudioClip> auClickButton;

    void SetUp() override { ResetAll(); }
    // Every button of the list dark, the progress gone.
    void ResetAll();

    static void Reflect(engine::TypeBuilder<Puzzle13_Maincode>& t);

  protected:
    std::size_t SequenceLength() const override { return LIST_CORRECT_BUTTON.size(); }
    void Press(engine::GameObject* _under) override;
    void ThrowBack() override { ResetAll(); }
};

}  // namespace game
