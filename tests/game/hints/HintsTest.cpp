#include <gtest/gtest.h>

#include "tests/game/hints/HintFixture.hpp"

namespace hinttest {
namespace {

using ACTION = game::TheEventManager::COLLECTION_ITEM_EVENTS;

void Post(ACTION action, game::CollectionItemData* item) {
    game::TheEventManager::PostCollectionItemEvent(action, item);
}

TEST_F(HintTest, TheRoomComesFirstThenTheInventoryThenTheWholeList) {
    EnterWithHints();
    ASSERT_EQ(CurrentName(), "yard");
    // The room's first available hint, even with an earlier one in the whole list.
    hints["hf_key"]->isShowed(true);
    EXPECT_EQ(Offered(), "hf_gem");
    // Skipped and shown both take a hint off offer; the test alternates them so that each source
    // is seen to honour both.
    hints["hf_gem"]->isSkip(true);

    // The room is spent: the using hint of the item collected first, never a finding hint.
    Give({"ring", "gem"});
    EXPECT_EQ(Offered(), "hu_ring");
    hints["hu_ring"]->isShowed(true);
    EXPECT_EQ(Offered(), "hu_gem");
    hints["hu_gem"]->isSkip(true);

    // Nothing held helps: the whole list in its order.
    EXPECT_EQ(Offered(), "hx_first");
    hints["hx_first"]->isShowed(true);
    EXPECT_EQ(Offered(), "hu_key");

    // A puzzle view offers its own hint first.
    Go("p_test");
    EXPECT_EQ(Offered(), "hp_test");
    // Spends what the whole list still holds, so that once the puzzle's own hint is shown too no
    // source has anything to give.
    for (const char* id : {"hu_key", "hf_ring"}) hints[id]->isSkip(true);
    hint->isShowed(true);
    EXPECT_EQ(Offered(), "(none)");
}

TEST_F(HintTest, CollectingRetiresTheFindingHintAndBringsBackTheUsingOne) {
    EnterWithHints();
    // The starting states are chosen against the events below: hu_key is skipped so that
    // collecting the key has to clear the flag, while both ring hints are already shown and must
    // not gain one.
    hints["hu_key"]->isSkip(true);
    hints["hf_ring"]->isShowed(true);
    hints["hu_ring"]->isShowed(true);
    Give({"key", "ring"});
    EXPECT_TRUE(hints["hf_key"]->isSkip());
    EXPECT_FALSE(hints["hu_key"]->isSkip());
    // Shown hints are never retired.
    EXPECT_FALSE(hints["hf_ring"]->isSkip());

    // Using an item retires its using hint. The key's was brought back by collecting and is
    // skipped again; the ring's was shown, so it keeps that state.
    Post(ACTION::use_item, Def("key"));
    Post(ACTION::use_item, Def("ring"));
    EXPECT_TRUE(hints["hu_key"]->isSkip());
    EXPECT_FALSE(hints["hu_ring"]->isSkip());
    EXPECT_TRUE(hints["hu_ring"]->isShowed());

    // Every change is in the saved record.
    Step(2);
    auto saved = data->ReadPlayerData();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->thisTheShowedHint.isSkip("hf_key"));
    EXPECT_TRUE(saved->thisTheShowedHint.isSkip("hu_key"));
    EXPECT_TRUE(saved->thisTheShowedHint.isShowed("hu_ring"));
}

TEST_F(HintTest, BoughtHintsArePagedInTheDesignersOrderThenInTheOrderBought) {
    struct Case {
        std::vector<const char*> bought;  // before the scene starts
        std::vector<bool> next;           // true: next arrow, false: previous
        std::vector<std::string> shown;
    };
    // The cursor starts on the last bought hint and wraps at both ends. With hf_key, hu_gem,
    // hx_first it starts at index 2: next wraps to 0 and gives hf_key, while previous gives index
    // 1, hu_gem, then index 0. A single hint is its own neighbour both ways.
    const Case cases[] = {
        {{}, {true, false}, {"(none)", "(none)"}},
        {{"hu_gem"}, {true, true, false}, {"hu_gem", "hu_gem", "hu_gem"}},
        // Bought gem then key then first: the cursor list is in the whole list's order.
        {{"hu_gem", "hf_key", "hx_first"}, {true, true, true}, {"hf_key", "hu_gem", "hx_first"}},
        {{"hu_gem", "hf_key", "hx_first"}, {false, false}, {"hu_gem", "hf_key"}},
    };
    for (const Case& c : cases) {
        EnterWithHints([&] {
            // Written straight to the record before the scene starts, because the cursor's list
            // and starting place come from what was bought earlier.
            for (const char* id : c.bought) Record().thisTheShowedHint.AddToShowedList(id);
        });
        auto& cursor = hintManager->thisShowedHintManager;
        std::vector<std::string> shown;
        for (bool next : c.next) {
            game::HintData* h = next ? cursor.GetNextHint() : cursor.GetPreHint();
            shown.push_back(h != nullptr ? h->strID : "(none)");
        }
        EXPECT_EQ(shown, c.shown) << c.bought.size() << " bought";
        if (c.bought.empty()) {
            // Stepping through an empty list returns null and must leave the index at 0.
            EXPECT_EQ(cursor.iIndex, 0);
        }
    }
}

TEST_F(HintTest, EachStepHasItsPriceAndThePictureItsOwnOrTheDefault) {
    using STEP = game::HintData::STEP;
    struct Case {
        int own;
        STEP step;
        int price;
    };
    const Case cases[] = {{0, STEP::picture, 15},
                          {-3, STEP::picture, 15},
                          {10, STEP::picture, 10},
                          {10, STEP::nudge, 3},
                          {10, STEP::solution, 25}};
    for (const Case& c : cases) {
        game::HintData h;
        h.iPrice = c.own;
        EXPECT_EQ(h.iPRICE(c.step), c.price) << c.own << " " << static_cast<int>(c.step);
    }
    // Nothing bought: the first step's price; a hint of a picture alone sells just that.
    game::HintData words;
    words.strNudge = "Look up.";
    words.strSolution = "Up.";
    EXPECT_EQ(words.iPRICE(), 3);
    EXPECT_EQ(words.STEPS(), (std::vector<STEP>{STEP::nudge, STEP::picture, STEP::solution}));
    EXPECT_EQ(game::HintData{}.STEPS(), std::vector<STEP>{STEP::picture});
}

TEST_F(HintTest, TwoAssetsWithOneIdShareOneState) {
    EnterWithHints();
    // The twin is unknown to the manager and shares just the id, so whatever it sees has come
    // through the record.
    game::HintData twin;
    twin.strID = "hf_gem";
    twin.isShowed(true);
    EXPECT_TRUE(hints["hf_gem"]->isShowed());
    hints["hf_gem"]->isSkip(true);
    EXPECT_TRUE(twin.isSkip());
    EXPECT_FALSE(twin.IS_AVAILABLE());
    // The id is listed once, and skipping a shown hint does not take it off the shown list.
    EXPECT_EQ(Record().thisTheShowedHint.LIST_SHOWED_HINT, std::vector<std::string>{"hf_gem"});
}

TEST_F(HintTest, BuyingTakesTheGoldShowsThePictureAndOffersTheNextHint) {
    EnterWithHints();
    ui->ShowPopup(POP_UP::hint);
    Step();
    EXPECT_EQ(popup->THIS_READY_HINT_DATA(), hints["hf_key"].get());
    EXPECT_EQ(popup->txtPrice->text, "15");
    EXPECT_EQ(Picture(), "empty");

    SetGold(20);
    Sounds();
    Press(popup->buWatchHint, *popup);
    EXPECT_EQ(Gold(), 5);
    EXPECT_EQ(gold->txtValue->text, "5");
    EXPECT_EQ(Picture(), "hint:hf_key");
    EXPECT_TRUE(hints["hf_key"]->isShowed());
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"ui_click", "sfx_coin"}));
    // The next one, hf_gem at 5, goes on offer: exactly the gold left.
    EXPECT_EQ(popup->THIS_READY_HINT_DATA(), hints["hf_gem"].get());
    EXPECT_EQ(popup->txtPrice->text, "5");
    Press(popup->buWatchHint, *popup);
    EXPECT_EQ(Gold(), 0);

    // The cursor was not moved to the hints bought: the next arrow steps from its place.
    EXPECT_EQ(hintManager->thisShowedHintManager.iTotalItem(), 2);
    Press(popup->buNextHint, *popup);
    EXPECT_EQ(Picture(), "hint:hf_gem");
    Press(popup->buNextHint, *popup);
    EXPECT_EQ(Picture(), "hint:hf_key");
    Step(2);
    EXPECT_EQ(data->ReadPlayerData()->thisTheShowedHint.LIST_SHOWED_HINT,
              (std::vector<std::string>{"hf_key", "hf_gem"}));
}

// What the picture area shows: a step's words over the bare page, else the picture.
std::string StepShown(const game::Hint& popup) {
    if (!popup.txtStep->text.empty()) return popup.txtStep->text;
    if (!popup.imaShowingHint->enabled()) return "(bare page)";
    const engine::Sprite* s = popup.imaShowingHint->sprite.get();
    return s != nullptr ? s->path : "(none)";
}

TEST_F(HintTest, AHintIsSoldNudgeFirstThenThePictureThenTheSolutionAndPagedStepByStep) {
    game::HintData& key = *hints["hf_key"];
    key.strSubject = "The key";
    key.strNudge = "Look under the mat.";
    key.strSolution = "Under the mat by the door.";
    EnterWithHints();
    SetGold(43);
    ui->ShowPopup(POP_UP::hint);
    Step();
    struct Row {
        const char* about;  // before the purchase
        const char* price;
        const char* shown;  // after it
        int gold;
    };
    const Row rows[] = {
        {"The key \u2014 a nudge (1 of 3)", "3", "Look under the mat.", 40},
        {"The key \u2014 the picture (2 of 3)", "15", "hint:hf_key", 25},
        {"The key \u2014 the solution (3 of 3)", "25", "Under the mat by the door.", 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(popup->txtAbout->text, r.about);
        EXPECT_EQ(popup->txtPrice->text, r.price);
        Press(popup->buWatchHint, *popup);
        EXPECT_EQ(StepShown(*popup), r.shown) << r.about;
        EXPECT_EQ(Gold(), r.gold) << r.about;
    }
    // Every step bought: the next hint goes on offer, named before it is paid for.
    EXPECT_EQ(popup->THIS_READY_HINT_DATA(), hints["hf_gem"].get());
    EXPECT_EQ(popup->txtAbout->text, "A hint \u2014 the picture");

    // The arrows step through what was bought, each step shown differently, and wrap round.
    std::vector<std::string> paged;
    for (bool next : {true, true, true, false, false, false}) {
        Press(next ? popup->buNextHint : popup->buPreHint, *popup);
        paged.push_back(StepShown(*popup));
    }
    EXPECT_EQ(paged, (std::vector<std::string>{
                         "Look under the mat.", "hint:hf_key", "Under the mat by the door.",
                         "hint:hf_key", "Look under the mat.", "Under the mat by the door."}));
    // Reopened, the popup starts on the placeholder again.
    ui->HidePopup(POP_UP::hint, 0.0f);
    Step();
    ui->ShowPopup(POP_UP::hint);
    Step();
    EXPECT_EQ(StepShown(*popup), "empty");

    Step(2);
    EXPECT_EQ(data->ReadPlayerData()->thisTheShowedHint.LIST_SHOWED_HINT,
              (std::vector<std::string>{"hf_key", "hf_key#2", "hf_key#3"}));
}

// A hint bought in part stays on offer with its next step until what it helps with is
// done, and is retired then like one never bought.
TEST_F(HintTest, AHalfBoughtHintStaysOnOfferUntilItsItemIsFoundOrItsPuzzleSolved) {
    hints["hf_key"]->strNudge = "Look under the mat.";
    hint->strNudge = "Press the button.";
    EnterWithHints();
    ui->ShowPopup(POP_UP::hint);
    Step();
    Press(popup->buWatchHint, *popup);
    EXPECT_EQ(Gold(), 3);
    EXPECT_TRUE(hints["hf_key"]->isShowed());
    EXPECT_EQ(Offered(), "hf_key");
    EXPECT_EQ(popup->txtPrice->text, "15");
    Give({"key"});
    EXPECT_TRUE(hints["hf_key"]->isSkip());
    EXPECT_EQ(Offered(), "hf_gem");
    ui->HidePopup(POP_UP::hint, 0.0f);

    Go("p_test");
    ui->ShowPopup(POP_UP::hint);
    Step();
    Press(popup->buWatchHint, *popup);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Offered(), "hp_test");
    ui->HidePopup(POP_UP::hint, 0.0f);
    Step(2);
    Solve();
    ASSERT_TRUE(test->UNLOCKED());
    EXPECT_TRUE(hint->isSkip());
    EXPECT_NE(Offered(), "hp_test");
}

TEST_F(HintTest, TooLittleGoldBringsTheNoteAndItsOkTheShop) {
    EnterWithHints();
    ui->ShowPopup(POP_UP::hint);
    Step();
    // The test relies on the starting gold being below the price of 49.
    ASSERT_EQ(Gold(), 6);
    Press(popup->buWatchHint, *popup);
    Step();
    EXPECT_EQ(Gold(), 6);
    EXPECT_FALSE(hints["hf_key"]->isShowed());
    EXPECT_TRUE(PopupShown(POP_UP::note));
    EXPECT_EQ(note->CurrentNote(), game::Note::NOTE::not_enought_gem);
    note->SetButton(note->buOK);
    Step();
    EXPECT_TRUE(PopupShown(POP_UP::shop));
    EXPECT_FALSE(PopupShown(POP_UP::note));
}

TEST_F(HintTest, WithNothingLeftThePopupSaysSoAndTheButtonsOnlyClick) {
    EnterWithHints([&] {
        // The puzzle hint is added separately below, so that neither the room, the items, the list
        // nor a puzzle has a hint left.
        for (const auto& [id, h] : hints) Record().thisTheShowedHint.AddToSkipList(id);
        Record().thisTheShowedHint.AddToSkipList("hp_test");
    });
    ui->ShowPopup(POP_UP::hint);
    Step();
    EXPECT_EQ(popup->THIS_READY_HINT_DATA(), nullptr);
    EXPECT_EQ(popup->txtPrice->text, "0");
    EXPECT_TRUE(popup->objNoMoreHints->activeSelf());
    EXPECT_TRUE(popup->objBuWatchHintBlack->activeSelf());
    Sounds();
    for (auto* b : {&popup->buWatchHint, &popup->buNextHint, &popup->buPreHint}) Press(*b, *popup);
    // One click for each button and no sfx_coin: nothing was bought.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"ui_click", "ui_click", "ui_click"}));
    EXPECT_EQ(Gold(), 6);
    EXPECT_EQ(Picture(), "empty");
}

TEST_F(HintTest, SkippingAPuzzleCostsItsPriceUnlocksItAndCloses) {
    struct Case {
        game::TheDataManager::MODE mode;
        int gold;
        bool unlocked;
        int left;
    };
    using MODE = game::TheDataManager::MODE;
    // The price is 49, so 60 leaves 11 and 48 is one short. Debug mode unlocks with the same 48
    // and takes nothing.
    const Case cases[] = {{MODE::release, 49, true, 0},
                          {MODE::release, 60, true, 11},
                          {MODE::release, 48, false, 48},
                          {MODE::debug, 48, true, 48}};
    for (const Case& c : cases) {
        // The data folder is kept: each case starts from a fresh record.
        EnterWithHints([&] { Record() = game::ThePlayerData{}; }, c.mode);
        SetGold(c.gold);
        Go("p_test");
        ASSERT_TRUE(Shown(Ui().buSkipPuzzle));
        Ui().SetButton(Ui().buSkipPuzzle.get());
        Step();
        ASSERT_TRUE(PopupShown(POP_UP::skip_puzzle));
        EXPECT_EQ(skip->txtPrice->text, "49");
        Press(skip->buSkip, *skip);
        Step();
        EXPECT_EQ(test->UNLOCKED(), c.unlocked) << c.gold;
        EXPECT_EQ(Gold(), c.left) << c.gold;
        // A successful skip closes the popup without a note; a refused one leaves it open and
        // brings the note as well.
        EXPECT_EQ(PopupShown(POP_UP::skip_puzzle), !c.unlocked);
        EXPECT_EQ(PopupShown(POP_UP::note), !c.unlocked);
        // The puzzle's own hint is retired with it.
        EXPECT_EQ(hint->isSkip(), c.unlocked);
    }
    // A solved puzzle is never paid for again.
    skip->Init(test);
    SetGold(100);
    skip->Skip();
    EXPECT_EQ(Gold(), 100);
}

}  // namespace
}  // namespace hinttest
