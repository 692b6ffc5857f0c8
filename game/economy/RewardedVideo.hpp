#pragma once

#include <functional>

namespace game {

// The advertising manager as the gold offers see it. It installs both while it lives and
// clears them when it goes; empty means there is no advertising manager.
struct RewardedVideo {
    // A rewarded video is ready to show.
    static inline std::function<bool()> isReady;
    // Shows one for free gold; its reward opens the free-gold popup on its success screen.
    static inline std::function<void()> WatchForGold;
};

}  // namespace game
