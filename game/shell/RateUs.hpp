#pragma once

#include <string_view>
#include <utility>

#include "engine/ui/graphic.hpp"
#include "game/shell/Popup.hpp"

namespace game {

// A three-step dialogue: enjoying the game leads to a rating, not enjoying it to feedback.
class RateUs : public engine::ComponentT<RateUs, Popup> {
  public:
    enum class TYLE : int {
        EnjoyingThisGame = 0,
        WouldYouMindGivingUsSomeFeedback = 1,
        HowAboutARating = 2,
    };
    static constexpr std::pair<std::string_view, TYLE> kTyleNames[] = {
        {"EnjoyingThisGame", TYLE::EnjoyingThisGame},
        {"WouldYouMindGivingUsSomeFeedback", TYLE::WouldYouMindGivingUsSomeFeedback},
        {"HowAboutARating", TYLE::HowAboutARating}};

    TYLE eTyle = TYLE::EnjoyingThisGame;
    engine::Handle<engine::Button> buYes;
    engine::Handle<engine::Button> buNo;
    engine::Handle<engine::Text> txtContent;

    void Start() override;
    // Starts over each time it is shown.
    void OnEnable() override;
    void ShowText();
    void SetButton(const engine::Handle<engine::Button>& _bu) override;
};

}  // namespace game
