#pragma once

#include <string_view>
#include <utility>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/graphic.hpp"
#include "game/shell/Popup.hpp"

namespace game {

// The loading screen: a black cover, with an optional white caption, that fades in and out
// by a fixed alpha step per frame.
class Loading : public engine::ComponentT<Loading, Popup> {
  public:
    enum class SPEED : int { fast = 0, normal = 1, slow = 2 };
    static constexpr std::pair<std::string_view, SPEED> kSpeedNames[] = {
        {"fast", SPEED::fast}, {"normal", SPEED::normal}, {"slow", SPEED::slow}};

    engine::Handle<engine::Image> imaLoading;
    engine::Handle<engine::Text> txtLoading;

    // The first loading screen created.
    static Loading* Instance() { return static_cast<Loading*>(instance.get()); }

    void Awake() override;
    void Update() override;

    // Fades towards black (_fadein) or towards clear.
    void Show(bool _fadein, SPEED _speed);
    bool IS_LOADING() const { return isLoading; }
    void IS_LOADING(bool _value) { isLoading = _value; }
    float CoverAlpha() const { return cloBlack.a; }

  private:
    void Apply();

    static inline engine::Handle<engine::Component> instance;

    float fSpeedFast = 0.03f;
    float fSpeedNormal = 0.02f;
    float fSpeedSlow = 0.01f;
    float fSpeed = 0.02f;
    engine::Color cloBlack{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color cloWhite{1.0f, 1.0f, 1.0f, 1.0f};
    bool bFadeIn = true;
    bool isLoading = true;
};

}  // namespace game
