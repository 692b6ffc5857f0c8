// Rewarded videos in the game as it ships: the menu's advertising manager with its two
// services, set by OLDHOUSE_ADS, answering on their own threads.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "engine/core/game_object.hpp"
#include "engine/media/render_list.hpp"
#include "engine/ui/graphic.hpp"
#include "game/audio/TheAudioManager.hpp"
#include "game/core/TheEventManager.hpp"
#include "game/economy/TheAdsManager.hpp"
#include "game/economy/WatchAdForGold.hpp"
#include "game/shell/TheUIManager.hpp"
#include "tests/game/GameFlowTest.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/ScopedEnv.hpp"
#include "tests/support/SourceTree.hpp"

namespace economy_test {
namespace {

using game::TheAdsManager;
using REWARD = TheAdsManager::REWARED_VIDEO;

class Ads : public oldhouse_test::GameFlowTest {
  protected:
    Ads() : GameFlowTest(oldhouse_test::sourcePath("tests/game/economy")) {}

    // Launches with the services set as `ads` says (films a tenth of a second long).
    void Launch(const std::string& ads) {
        env = std::make_unique<oldhouse_test::ScopedEnv>("OLDHOUSE_ADS", "seconds=0.1," + ads);
        driver->restart();
    }
    // Frames, with the services' threads given time, until `done` or a generous limit.
    bool StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 4000; ++i) {
            if (done()) return true;
            driver->step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    nlohmann::json AdsState() { return driver->state()["ads"]; }
    bool States(const char* primary, const char* fallback) {
        return AdsState() == nlohmann::json({{"primary", primary}, {"fallback", fallback}});
    }
    nlohmann::json Popups() { return driver->state()["popups"]; }
    TheAdsManager& Manager() { return *TheAdsManager::Instance(); }

    std::unique_ptr<oldhouse_test::ScopedEnv> env;
};

TEST_F(Ads, WithBothReadyThePrimaryShowsAndTheFallbackKeepsItsVideo) {
    Launch("primary=on,fallback=on");
    ASSERT_TRUE(StepUntil([&] { return States("ready", "ready"); })) << AdsState();
    EXPECT_TRUE(Manager().isReadyRewardedVideoAd());
    Manager().WatchRewardedVideo(REWARD::free_gem);
    // Music and sound are silent while it shows.
    const game::TheAudioManager* audio = game::TheAudioManager::GetInstance();
    ASSERT_NE(audio, nullptr);
    ASSERT_TRUE(StepUntil([&] { return audio->MUSIC._audioSource->volume == 0.0f; }));
    EXPECT_EQ(AdsState()["primary"], "showing");
    EXPECT_EQ(AdsState()["fallback"], "ready");
    // Earned and closed: the free-gold popup comes up, a new video loads, the music is back.
    // The reward and the close come from the service's thread one after the other, so a
    // frame may see the one before the other.
    ASSERT_TRUE(StepUntil([&] {
        return Popups().dump().find("free_golds") != std::string::npos &&
               AdsState()["primary"] != "showing";
    })) << AdsState();
    EXPECT_FLOAT_EQ(audio->MUSIC._audioSource->volume, 0.7f);
    EXPECT_EQ(AdsState()["fallback"], "ready");
}

TEST_F(Ads, WithOnlyTheFallbackReadyItShowsAndAPrimaryLoadStarts) {
    Launch("primary=fail_load,fallback=on");
    ASSERT_TRUE(StepUntil([&] { return States("none", "ready"); })) << AdsState();
    oldhouse_test::LogCapture log;
    Manager().WatchRewardedVideo(REWARD::free_gem);
    EXPECT_EQ(AdsState()["primary"], "loading");
    ASSERT_TRUE(StepUntil([&] { return Popups().dump().find("free_golds") != std::string::npos; }));
    EXPECT_TRUE(log.contains("analytics: watch_ad ad=trailer")) << log.text();
    EXPECT_TRUE(StepUntil([&] {
        return log.contains("Rewarded ad failed to load an ad with error : no film to show");
    }));
    // The fallback loads its next video a second after the show.
    EXPECT_TRUE(StepUntil([&] { return AdsState()["fallback"] == "ready"; }));
}

TEST_F(Ads, WithNeitherReadyNothingHappensButAPrimaryLoad) {
    Launch("primary=fail_load,fallback=off");
    ASSERT_TRUE(StepUntil([&] { return States("none", "none") && driver->gameTime() > 2.5; }));
    EXPECT_FALSE(Manager().isReadyRewardedVideoAd());
    oldhouse_test::LogCapture log;
    Manager().WatchRewardedVideo(REWARD::free_gem);
    EXPECT_EQ(AdsState()["primary"], "loading");
    for (int i = 0; i < 60; ++i) driver->step();
    EXPECT_EQ(Popups(), nlohmann::json::array());
    EXPECT_FALSE(log.contains("watch_ad"));
}

TEST_F(Ads, AVideoThatFailsToOpenGrantsNothingAndLoadsAgain) {
    Launch("primary=fail_show,fallback=off");
    ASSERT_TRUE(StepUntil([&] { return AdsState()["primary"] == "ready"; })) << AdsState();
    oldhouse_test::LogCapture log;
    Manager().WatchRewardedVideo(REWARD::free_gem);
    ASSERT_TRUE(StepUntil(
        [&] { return log.contains("Rewarded ad failed to open full screen content with error"); }));
    EXPECT_TRUE(StepUntil([&] { return AdsState()["primary"] == "ready"; }));
    EXPECT_EQ(Popups(), nlohmann::json::array());
}

TEST_F(Ads, TwoRewardsBeforeAFrameGiveOneSuccessScreen) {
    Launch("primary=on,fallback=on");
    ASSERT_TRUE(StepUntil([&] { return States("ready", "ready"); }));
    struct Counter {
        int shown = 0;
        void On(game::TheEventManager::GAME_EVENTS e) {
            if (e == game::TheEventManager::GAME_EVENTS::show_popup) ++shown;
        }
    } counter;
    auto subscription = game::TheEventManager::OnGameEvent.Subscribe({&counter, &Counter::On});
    // As two services' threads would, between two frames.
    std::thread a([&] { Manager().eCurrentRewarded.store(REWARD::free_gem); });
    std::thread b([&] { Manager().eCurrentRewarded.store(REWARD::free_gem); });
    a.join();
    b.join();
    driver->step();
    driver->step();
    EXPECT_EQ(counter.shown, 1);
    EXPECT_EQ(Popups(), nlohmann::json::array({"free_golds"}));
    EXPECT_EQ(Manager().eCurrentRewarded.load(), REWARD::Null);
}

TEST_F(Ads, AVideoClosedEarlyEarnsNothing) {
    Launch("primary=on,fallback=off,seconds=30");
    ASSERT_TRUE(StepUntil([&] { return AdsState()["primary"] == "ready"; }));
    Manager().WatchRewardedVideo(REWARD::free_gem);
    ASSERT_TRUE(StepUntil([&] { return AdsState()["primary"] == "showing"; }));
    Manager().CloseVideo();
    ASSERT_TRUE(StepUntil([&] { return AdsState()["primary"] != "showing"; }));
    for (int i = 0; i < 10; ++i) driver->step();
    EXPECT_EQ(Popups(), nlohmann::json::array());
}

// The player's way to free gold: the popup's watch button plays a video, its reward turns the
// popup to its success screen, and the claim adds the offer once.
// Where the frame draws the UI items under `root`: the first and the last, or -1.
std::pair<int, int> DrawnAt(const engine::RenderFrame& frame, const engine::GameObject& root) {
    std::pair<int, int> at{-1, -1};
    int index = 0;
    auto visit = [&](const std::vector<engine::DrawItem>& items) {
        for (const engine::DrawItem& item : items) {
            const engine::Component* c = item.image != nullptr
                                             ? static_cast<engine::Component*>(item.image)
                                         : item.text != nullptr ? item.text
                                                                : nullptr;
            for (const engine::GameObject* o = c != nullptr ? &c->gameObject() : nullptr;
                 o != nullptr; o = o->parent()) {
                if (o == &root) {
                    if (at.first < 0) at.first = index;
                    at.second = index;
                    break;
                }
            }
            ++index;
        }
    };
    for (const engine::CameraPass& pass : frame.passes) visit(pass.items);
    visit(frame.overlay);
    return at;
}

// In a puzzle, from a hint bought with too little gold: the note, the shop, the free-gold
// question, then the video, drawn over all of them; closed, the same popups are there in the
// same order.
TEST_F(Ads, TheVideoCoversEveryPopupThatLedToItAndTheyAreBackAfter) {
    Launch("primary=on,fallback=off");
    Run("to_the_pond");
    ASSERT_TRUE(StepUntil([&] { return AdsState()["primary"] == "ready"; })) << AdsState();
    game::TheUIManager* ui = game::TheUIManager::GetInstance();
    ASSERT_NE(ui, nullptr);
    using POP_UP = game::TheUIManager::POP_UP;
    for (POP_UP kind : {POP_UP::hint, POP_UP::note, POP_UP::shop}) ui->ShowPopup(kind);
    game::WatchAdForGold::Open(true);
    driver->step();
    const nlohmann::json open = Popups();
    ASSERT_EQ(open, nlohmann::json({"hint", "note", "shop", "free_golds"}));
    game::WatchAdForGold::Instance()->buWatchAd->onClick.invoke();
    engine::GameObject* video = Manager().objVideo.get();
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(StepUntil([&] { return video->activeInHierarchy(); })) << AdsState();
    const engine::RenderFrame frame = engine::BuildRenderFrame(driver->world());
    const auto [videoFirst, videoLast] = DrawnAt(frame, *video);
    const auto [popupsFirst, popupsLast] = DrawnAt(frame, ui->gameObject());
    ASSERT_GE(videoFirst, 0);
    ASSERT_GE(popupsLast, 0);
    EXPECT_GT(videoFirst, popupsLast) << "the video's backdrop is drawn under a popup";

    Manager().CloseVideo();
    EXPECT_TRUE(StepUntil([&] { return !video->activeSelf(); }));
    EXPECT_EQ(Popups(), open);
}

TEST_F(Ads, ThePopupsWatchButtonPlaysAVideoWhoseRewardIsClaimedOnce) {
    Launch("primary=on,fallback=off");
    ASSERT_TRUE(StepUntil([&] { return AdsState()["primary"] == "ready"; })) << AdsState();
    const int before = driver->state()["gold"].get<int>();
    game::WatchAdForGold::Open(true);
    driver->step();
    game::WatchAdForGold* popup = game::WatchAdForGold::Instance();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->objScreenQuestion->activeInHierarchy());
    popup->buWatchAd->onClick.invoke();
    ASSERT_TRUE(StepUntil([&] { return AdsState()["primary"] == "showing"; })) << AdsState();
    ASSERT_TRUE(StepUntil([&] { return popup->objScreenSuccess->activeInHierarchy(); }));
    EXPECT_FALSE(popup->objScreenQuestion->activeSelf());
    popup->buClam->onClick.invoke();
    popup->buClam->onClick.invoke();
    driver->step();
    EXPECT_EQ(driver->state()["gold"].get<int>(), before + 25);
}

}  // namespace
}  // namespace economy_test
