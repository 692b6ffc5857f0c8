#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/ui/button.hpp"
#include "game/shell/TheUIManager.hpp"

namespace game {

// The base of every popup panel: its kind, the sound it makes when shown and its back
// button. A panel is showing while its object is active.
class Popup : public engine::ComponentT<Popup> {
  public:
    TheUIManager::POP_UP ePopup = TheUIManager::POP_UP::setting;
    engine::Handle<engine::AudioClip> auShow;
    engine::Handle<engine::Button> buBack;

    // Subclasses run this before their own start.
    void Start() override;
    // The back button closes the panel; subclasses handle their own buttons and fall back to
    // this for the rest.
    virtual void SetButton(const engine::Handle<engine::Button>& _bu);
    // Shows or hides the panel; showing plays auShow.
    void Active(bool _active);

  protected:
    // Calls SetButton(_bu) on each click of _bu while this panel exists.
    void Listen(const engine::Handle<engine::Button>& _bu);
    // The text inside a button (its label), or none.
    static engine::Text* LabelOf(const engine::Handle<engine::Button>& _bu);
};

}  // namespace game
