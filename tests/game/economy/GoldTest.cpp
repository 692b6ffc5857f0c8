/*
 * Follows the gold balance through the display, the free-gold popup and the shop row. Each test
 * calls EnterWithHints first and then works on the fixture's objects, starting from 6 gold.
 * Screens catch up when frames are stepped, whereas the gold label is read right after a change.
 */
#include <gtest/gtest.h>

#include "game/economy/Gold.hpp"
#include "game/economy/RewardedVideo.hpp"
#include "game/economy/WatchAdShopUI.hpp"
#include "tests/game/hints/HintFixture.hpp"

namespace hinttest {
namespace {

using GAME_EVENTS = game::TheEventManager::GAME_EVENTS;

TEST_F(HintTest, TheGoldDisplayFollowsTheBalanceAlsoAcrossAReset) {
    EnterWithHints();
    EXPECT_EQ(gold->txtValue->text, "6");
    EXPECT_TRUE(game::Gold::Spend(4));
    EXPECT_EQ(gold->txtValue->text, "2");
    // Spending 3 from 2 is refused whole: the balance stays at 2 instead of dropping to 0 or
    // below.
    EXPECT_FALSE(game::Gold::Spend(3));
    EXPECT_EQ(Gold(), 2);
    game::Gold::Add(25);
    EXPECT_EQ(gold->txtValue->text, "27");
    // The reset posts player_gem before the kept gold is back; the display reads it after.
    data->ResetAllData();
    // The balance survives the reset: 2 + 25 = 27, not the 6 of a new record.
    EXPECT_EQ(Gold(), 27);
    EXPECT_EQ(gold->txtValue->text, "27");
}

TEST_F(HintTest, FreeGoldIsClaimedOncePerShowingAndThePopupCloses) {
    EnterWithHints();
    game::WatchAdForGold::Open(false);
    Step();
    EXPECT_EQ(free->txtValueToAdd->text, "+25");
    EXPECT_FALSE(free->objScreenQuestion->activeSelf());
    EXPECT_TRUE(free->objScreenSuccess->activeSelf());
    Sounds();
    free->SetButton(free->buClam);
    // The second press must add nothing: 6 + 25 = 31, where a double claim would give 56.
    free->SetButton(free->buClam);
    EXPECT_EQ(Gold(), 31);
    EXPECT_EQ(gold->txtValue->text, "31");
    EXPECT_EQ(Count(Sounds(), "sfx_coin"), 1);
    StepSeconds(1.0f);
    EXPECT_TRUE(PopupShown(POP_UP::free_golds));
    // The popup is still up 1.0 second after the claim and gone by 1.7.
    StepSeconds(0.7f);
    EXPECT_FALSE(PopupShown(POP_UP::free_golds));

    // Opened again from the menu or the shop: the question, and the claim ready again.
    ui->ShowPopup(POP_UP::free_golds);
    Step();
    EXPECT_TRUE(free->objScreenQuestion->activeSelf());
    EXPECT_FALSE(free->objScreenSuccess->activeSelf());
    EXPECT_TRUE(free->buClam->interactable);
}

TEST_F(HintTest, TheShopRowIsLockedWhileNoVideoIsReadyAndWatchingNeedsTheAdsManager) {
    EnterWithHints();
    engine::GameObject& rowObject = Obj("Row", nullptr);
    engine::GameObject& lock = Obj("Lock", &rowObject);
    auto& row = rowObject.addComponent<game::WatchAdShopUI>();
    row.objLock = &lock;
    row.txtDes = &Obj("Des", &rowObject).addComponent<engine::Text>();
    row.data = engine::Handle<game::GoldOfferConfig>(offer.get());
    offer->strDes = "Free gold";
    Step();
    EXPECT_EQ(row.txtDes->text, "Free gold");
    // No advertising manager: the lock keeps the state it was authored with.
    EXPECT_TRUE(lock.activeSelf());

    bool ready = true;
    int watched = 0;
    // Both hooks are static and capture locals by reference, so they are cleared before the test
    // ends.
    game::RewardedVideo::isReady = [&] { return ready; };
    game::RewardedVideo::WatchForGold = [&] { ++watched; };
    Step();
    EXPECT_FALSE(lock.activeSelf());
    ready = false;
    Step();
    EXPECT_TRUE(lock.activeSelf());

    // No video is ready at this point, yet the row still opens the popup with its question.
    row.WatchAd();
    Step();
    EXPECT_TRUE(PopupShown(POP_UP::free_golds));
    EXPECT_TRUE(free->objScreenQuestion->activeSelf());
    free->SetButton(free->buWatchAd);
    EXPECT_EQ(watched, 1);
    game::RewardedVideo::isReady = nullptr;
    game::RewardedVideo::WatchForGold = nullptr;
    // With the hook cleared the button has nothing to call, and the press must pass without
    // effect.
    free->SetButton(free->buWatchAd);
    // Watching by itself pays nothing; the earlier press only raised the counter.
    EXPECT_EQ(Gold(), 6);
}

}  // namespace
}  // namespace hinttest
