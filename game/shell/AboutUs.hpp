#pragma once

#include "game/shell/Popup.hpp"

namespace game {

// The maker's web site, contact mail and social page.
class AboutUs : public engine::ComponentT<AboutUs, Popup> {
  public:
    engine::Handle<engine::Button> buWeb;
    engine::Handle<engine::Button> buEmail;
    engine::Handle<engine::Button> buFacebook;

    void Start() override;
    void SetButton(const engine::Handle<engine::Button>& _bu) override;
};

}  // namespace game
