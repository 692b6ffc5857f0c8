#pragma once

#include <functional>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "game/assets/HintData.hpp"
#include "game/shell/Popup.hpp"

namespace game {

// The hint popup: sells the hint the manager offers now and pages through those bought.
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

    // Told of every hint bought with its id; the analytics service installs it. A failure
    // inside it never stops the purchase.
    static inline std::function<void(std::string_view)> LogWatchHint;

    HintData* THIS_READY_HINT_DATA() const { return thisReadyHintData.get(); }
    // Puts the hint on offer with its price, or shows the no-more-hints state for none.
    void THIS_READY_HINT_DATA(HintData* _hint);

    void Start() override;
    // Offers the next hint and shows the placeholder picture.
    void OnEnable() override;
    void SetButton(const engine::Handle<engine::Button>& _bu) override;

  private:
    void Show(const HintData* _hint);
    void Buy();
};

}  // namespace game
