#pragma once

#include <memory>

#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "game/shell/Internet.hpp"
#include "game/shell/Popup.hpp"

namespace game {

// Blocks play while the device is offline: it covers the screen and offers only its check
// button until a check finds the network again; then its back button closes it.
class NoInternet : public engine::ComponentT<NoInternet, Popup> {
  public:
    static constexpr const char* kOffline =
        "This game requires the internet to function. Please connect to the internet! ";
    static constexpr const char* kChecking = "Please wait! Checking your internet connection.";
    static constexpr const char* kRestored =
        "Your internet has been restored. Please continue with your game!";

    engine::Handle<engine::Button> buCheck;
    engine::Handle<engine::Text> txtContent;

    void OnEnable() override;
    void Start() override;
    void SetButton(const engine::Handle<engine::Button>& _bu) override;
    // Plays the click and checks again.
    void Check();

  private:
    engine::Routine IeCheck();
    void SetText(const char* _text);
    void ShowBack(bool _show);
};

}  // namespace game
