/*
 * Fills one row with its game and starts the icon load, either shortly after the row is first
 * enabled or when a new feed is announced. Both triggers end in LoadIcon, which does nothing until
 * GAME_INFO has supplied a game.
 */
#include "game/promotion/TrackUI.hpp"

#include "engine/core/game_object.hpp"

namespace game {

namespace {
constexpr float kIconDelay = 0.2f;
}

void TrackUI::GAME_INFO(const GameInfo& _info) {
    _gameinfo = _info;
    hasGame = true;
    if (engine::Text* name = txtName.get()) name->text = _info.name;
    if (engine::Text* des = txtDes.get()) des->text = _info.des;
}

void TrackUI::Awake() {
    subscriptions.Add(
        TheTrivokPromotionManager::OnUpdateGameinfoList.Subscribe({this, &TrackUI::LoadIcon}));
}

void TrackUI::Start() {
    if (engine::Button* button = buButtonDownload.get()) {
        // The listener holds a handle instead of this, so a click that outlives the row finds null
        // and does nothing.
        button->onClick.addListener([self = handleOf<TrackUI>()] {
            if (TrackUI* row = self.get()) row->GAME_INFO().OpenDownloadLink();
        });
    }
}

void TrackUI::OnEnable() {
    if (isLoadedIcon) return;
    isLoadedIcon = true;
    // The panel activates a clone before giving it its game; the delay lets GAME_INFO run before
    // LoadIcon checks for one.
    Invoke(&TrackUI::LoadIcon, kIconDelay);
}

void TrackUI::OnDestroy() {
    subscriptions.Clear();
}

void TrackUI::LoadIcon() {
    // A rebuild destroys the rows that hear the same notification after it.
    if (isDestroyed() || !gameObject().activeInHierarchy() || !hasGame) return;
    StartRoutine(_gameinfo.IeLoadSprite(imaIcon));
}

}  // namespace game
