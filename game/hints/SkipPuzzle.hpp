#pragma once

#include <cstdint>

#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "game/exploration/PasswordBase.hpp"
#include "game/shell/Popup.hpp"

namespace game {

// The skip popup: sells the solution of the puzzle open on the gameplay screen.
class SkipPuzzle : public engine::ComponentT<SkipPuzzle, Popup> {
  public:
    engine::Handle<engine::Button> buSkip;
    engine::Handle<engine::Text> txtPrice;
    std::int32_t iPriceToSkip = 0;
    engine::Handle<PasswordBase> thisPasswordToSkip;

    // The first skip popup made, or none.
    static SkipPuzzle* Instance() { return static_cast<SkipPuzzle*>(instance.get()); }

    void Init(PasswordBase* _password) { thisPasswordToSkip = _password; }
    // Pays and unlocks; too little gold brings the note instead (free in debug mode).
    void Skip();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetButton(const engine::Handle<engine::Button>& _bu) override;

  private:
    static inline engine::Handle<engine::Component> instance;
};

}  // namespace game
