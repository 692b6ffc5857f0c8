#pragma once

#include <functional>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "game/assets/HintData.hpp"
#include "game/shell/Popup.hpp"

namespace game {

// The hint popup: sells the next step of the hint the manager offers now, saying first what
// it is about, and pages through the steps bought.
class Hint : public engine::ComponentT<Hint, Popup> {
  public:
    engine::Handle<engine::Button> buNextHint;
    engine::Handle<engine::Button> buPreHint;
    engine::Handle<engine::Button> buWatchHint;
    // Covers the buy button while there is nothing to buy.
    engine::Handle<engine::GameObject> objBuWatchHintBlack;
    engine::Handle<engine::Image> imaShowingHint;
    // Shown each time the popup opens.
    engine::Handle<engine::Sprite> sprEmptyHint;
    engine::Handle<engine::GameObject> objNoMoreHints;
    engine::Handle<engine::Text> txtPrice;
    engine::Handle<HintData> thisReadyHintData;
    // What the offered step is about, before it is bought; then what the shown step is.
    engine::Handle<engine::Text> txtAbout;
    // The words of a nudge or a solution, over the picture area.
    engine::Handle<engine::Text> txtStep;

    // Told of every hint bought with its id; the analytics service installs it. A failure
    // inside it never stops the purchase.
    static inline std::function<void(std::string_view)> LogWatchHint;

    HintData* THIS_READY_HINT_DATA() const { return thisReadyHintData.get(); }
    // Puts the hint's next step on offer with its price and subject, or shows the
    // no-more-hints state for none.
    void THIS_READY_HINT_DATA(HintData* _hint);

    void Start() override;
    // Offers the next hint and shows the placeholder picture.
    void OnEnable() override;
    void SetButton(const engine::Handle<engine::Button>& _bu) override;

    // What the picture area shows: a bought step, or none for the placeholder.
    const HintData* SHOWN_HINT() const { return shownHint.get(); }
    int SHOWN_STEP() const { return iShownStep; }

  private:
    void Show(HintData* _hint, int _step);
    void ShowPlaceholder();
    void Page(bool _next);
    void Buy();

    engine::Handle<HintData> shownHint;
    int iShownStep = 0;
};

}  // namespace game
