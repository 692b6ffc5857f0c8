// The chimes on the small test house: two bars on tracks of five notes, two strikers, the
// switch, and a gem board that must be solved first.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/audio/CaptionTable.hpp"
#include "game/audio/Captions.hpp"
#include "game/audio/TheAudioManager.hpp"
#include "game/boards/sockets/Puzzle210_Room.hpp"
#include "game/data/PlayerNeeds.hpp"
#include "tests/game/boards/sockets/SocketBoardFixture.hpp"

namespace boardtest {
namespace {

// Centre of the view. The notes of a track lie at kX - 2 to kX + 2, with indexes 0 to 4.
constexpr float kX = 600.0f;
const float kTrackY[] = {1.0f, -1.0f};

// Builds a gem board and the chimes that depend on it, then enters the view. Tests place bars with
// SetBar or the pointer, start a run with PressSwitch and step time through it. OpenChimes has to
// come first, since gems and chimes are null until then.
class ChimesTest : public SocketViewTest {
  protected:
    void OpenChimes() {
        Open([this] {
            engine::GameObject& gemView = Obj("p_gems", roomsObject);
            gemView.setActive(false);
            gems = &gemView.addComponent<game::Puzzle210_Maincode>();
            gems->strPuzzleId = "p_gems";

            engine::GameObject& view = MakeView("p_chimes", kX);
            chimes = &view.addComponent<game::Puzzle210_Room>();
            AddPuzzle(*chimes, "p_chimes");
            chimes->thisPuzzle210 = gems;
            chimes->auBellMusic = Clip("melody");
            for (int k = 0; k < 5; ++k)
                chimes->LIST_AUDIO_BELL.push_back(Clip("note" + std::to_string(k)));
            // Note indexes of the right tune: bar 0 on note 3 (x = 601) and bar 1 on note 1 (x =
            // 599). Bars start on note 0, so neither begins right.
            const int correct[] = {3, 1};
            for (int row = 0; row < 2; ++row) {
                engine::GameObject& bar =
                    Obj("bar" + std::to_string(row), &view, {kX - 2.0f, kTrackY[row], 0});
                bar.addComponent<engine::BoxCollider2D>().size = {0.8f, 0.8f};
                auto& b = bar.addComponent<game::Puzzle210_Bar>();
                b.thisCamera = view_->thisRoomCamera;
                for (int k = 0; k < 5; ++k)
                    b.ARRAY_POS.emplace_back(
                        &Obj("pos" + std::to_string(k), &view, {kX - 2.0f + k, kTrackY[row], 0})
                             .transform());
                b.tranCorrectPos = b.ARRAY_POS[correct[row]];
                chimes->LIST_BAR.emplace_back(&b);
                engine::GameObject& stick = Obj("stick" + std::to_string(row), &view);
                auto& s = stick.addComponent<game::Puzzle210_Stick>();
                s.objStatus_Normal = &Obj("normal", &stick);
                s.objStatus_Hit = &Obj("hit", &stick);
                chimes->LIST_STICK.emplace_back(&s);
            }
            engine::GameObject& sw = Obj("switch", &view, {kX + 3.5f, -3.0f, 0});
            sw.addComponent<engine::BoxCollider2D>();
            auto& animator = sw.addComponent<engine::Animator>();
            animator.parameters.push_back({"play", engine::AnimParameterType::Trigger, false});
            chimes->objSwitch = &sw;
            chimes->aniSwitch = &animator;
            chimes->objMainCabinet = &Obj("drawer", &view);
        });
        EnterView();
        // Entering plays the melody; dropping it here leaves the tests only the sounds they cause.
        Sounds();
    }
    game::Puzzle210_Bar& Bar(int row) { return *chimes->LIST_BAR[row]; }
    // Stands in for a drag: the bar is put on the note's place, and Snap settles it there and
    // brings iIndexPos up to date.
    void SetBar(int row, int index) {
        Bar(row).vPOS({kX - 2.0f + index, kTrackY[row]});
        Bar(row).Snap();
    }
    void PressSwitch() { TapWorld(*view_->thisRoomCamera, {kX + 3.5f, -3.0f}); }
    engine::Vec2 Screen(float x, float y) {
        return view_->thisRoomCamera->worldToScreen({x, y, 0});
    }

    game::Puzzle210_Maincode* gems = nullptr;
    game::Puzzle210_Room* chimes = nullptr;
};

TEST_F(ChimesTest, AReleasedBarGoesToTheNearestNoteWithinReachOrHome) {
    OpenChimes();
    EXPECT_EQ(Bar(0).iIndexPos, 0) << "a bar starts on its first note";
    struct Case {
        float x;
        int index;
    };
    // Offsets from the track's middle note; notes lie one unit apart.
    for (const Case c : {Case{0.4f, 2}, Case{0.6f, 3}, Case{0.5f, 2}, Case{-1.9f, 0}, Case{2.3f, 4},
                         Case{30.0f, 0}}) {
        // 0.5 is an exact tie between notes 2 and 3 and goes to the lower one. 2.3 is past the end
        // but near enough for note 4. 30 is out of reach, and since the bar stood on note 4 just
        // before, index 0 shows that home is the first note, not the last one held.
        Bar(0).vPOS({kX + c.x, kTrackY[0]});
        Bar(0).Snap();
        EXPECT_EQ(Bar(0).iIndexPos, c.index) << c.x;
        EXPECT_FLOAT_EQ(Bar(0).vPOS().x, kX - 2.0f + c.index) << c.x;
        EXPECT_FLOAT_EQ(Bar(0).vPOS().y, kTrackY[0]) << c.x;
    }
}

TEST_F(ChimesTest, ADraggedBarStopsAtTheEndOfItsTrackAndSnapsOnRelease) {
    OpenChimes();
    world->input().injectPointer(true, Screen(kX - 2.0f, kTrackY[0]));
    Step();
    for (float x = -1.5f; x <= 6.0f; x += 0.5f) {
        // The pointer runs 0.7 above the track and up to 4 units past its last note, so both
        // limits on the bar are tried at once.
        world->input().injectPointer(true, Screen(kX + x, kTrackY[0] + 0.7f));
        Step();
    }
    EXPECT_FLOAT_EQ(Bar(0).vPOS().x, kX + 2.0f) << "held at the track's end";
    EXPECT_FLOAT_EQ(Bar(0).vPOS().y, kTrackY[0]) << "it slides only along its track";
    world->input().injectPointer(false, Screen(kX + 6.0f, kTrackY[0]));
    Step();
    EXPECT_EQ(Bar(0).iIndexPos, 4);
    EXPECT_EQ(Bar(1).iIndexPos, 0) << "the other bar never moved";
}

TEST_F(ChimesTest, ATapOnABarStepsItToTheNextNoteAndFromTheLastBackToTheFirst) {
    OpenChimes();
    const auto tapBar = [&] {
        const engine::Vec2 at = Bar(0).vPOS();
        world->input().injectPointer(true, Screen(at.x + 0.1f, at.y));
        Step();
        world->input().injectPointer(false, Screen(at.x + 0.1f, at.y));
        Step();
    };
    for (int expected : {1, 2, 3, 4, 0}) {
        tapBar();
        EXPECT_EQ(Bar(0).iIndexPos, expected);
        EXPECT_FLOAT_EQ(Bar(0).vPOS().x, kX - 2.0f + expected);
    }
    EXPECT_EQ(Bar(1).iIndexPos, 0) << "the other bar never moved";
}

TEST_F(ChimesTest, TheSwitchPlaysTheBarsNotesAndTheTuneOpensTheDrawerAfterOneSecondABar) {
    OpenChimes();
    EXPECT_FALSE(chimes->objMainCabinet->activeSelf());
    SetBar(0, 3);
    SetBar(1, 1);
    PressSwitch();
    // Longer than a whole run of 3 s, so silence here means that none was started.
    StepSeconds(4.0f);
    EXPECT_FALSE(chimes->isPlaying) << "the switch waits for the gem windows";
    EXPECT_TRUE(Sounds().empty());

    gems->UNLOCKED(true);
    PressSwitch();
    EXPECT_TRUE(chimes->isPlaying);
    PressSwitch();  // a press while playing changes nothing
    // The first striker hits at 1 s and stays so until 1.8 s; 1.1 s falls inside that span.
    StepSeconds(1.1f);
    EXPECT_TRUE(chimes->LIST_STICK[0]->isHit());
    // 1 s, then 0.8 s and 0.2 s for each of the two bars: 3 s after the press.
    StepSeconds(1.5f);
    // At 2.6 s both notes have been struck, but the second bar's time isn't over, so the drawer
    // must still be shut.
    EXPECT_FALSE(chimes->isUnlocked());
    StepSeconds(0.4f);
    EXPECT_TRUE(chimes->isUnlocked());
    EXPECT_FALSE(chimes->isPlaying);
    EXPECT_TRUE(chimes->objMainCabinet->activeSelf());
    const auto heard = Sounds();
    // The notes come in bar order, bar 0 on note 3 and then bar 1 on note 1, with no melody before
    // them.
    const std::vector<std::string> tune(heard.begin(), heard.begin() + 2);
    EXPECT_EQ(tune, (std::vector<std::string>{"note3", "note1"}));
    EXPECT_EQ(Count(heard, "melody"), 1);
    for (const auto& stick : chimes->LIST_STICK) EXPECT_FALSE(stick->isHit());
}

TEST_F(ChimesTest, WithCaptionsOnEachNoteOfTheTuneIsAlsoWritten) {
    OpenChimes();
    game::CaptionTable table;
    const char* words[] = {"Chime: C", "Chime: D", "Chime: E", "Chime: G", "Chime: A"};
    for (int k = 0; k < 5; ++k) table.LIST_SOUND.push_back({chimes->LIST_AUDIO_BELL[k], words[k]});
    audio->thisCaptionTable = &table;
    SetBar(0, 2);
    gems->UNLOCKED(true);
    PressSwitch();
    StepSeconds(1.1f);
    EXPECT_EQ(game::Captions::Current(*world), "") << "captions are off";

    game::PlayerNeeds::Captions(true);
    StepSeconds(3.0f);
    ASSERT_FALSE(chimes->isPlaying);
    SetBar(0, 3);
    SetBar(1, 1);
    PressSwitch();
    StepSeconds(1.1f);
    EXPECT_EQ(game::Captions::Current(*world), "Chime: G");
    StepSeconds(1.0f);
    EXPECT_EQ(game::Captions::Current(*world), "Chime: D") << "the next note replaces it";
    StepSeconds(2.6f);
    EXPECT_EQ(game::Captions::Current(*world), "") << "gone a while after the last";
    game::Captions::Clear();
}

TEST_F(ChimesTest, ASkipOpensTheDrawerWithoutTheGems) {
    OpenChimes();
    // The gem board is left unsolved here, the state in which the switch does nothing.
    chimes->Skip();
    StepSeconds(1.2f);
    EXPECT_TRUE(chimes->isUnlocked());
    EXPECT_TRUE(chimes->objMainCabinet->activeSelf());
}

TEST_F(ChimesTest, AWrongTuneIsOnlyHeardAndLeavingStopsARunInProgress) {
    OpenChimes();
    gems->UNLOCKED(true);
    // Bar 1 stays on note 0, so neither bar is right. The 3.5 s below outlast the whole run.
    SetBar(0, 2);
    PressSwitch();
    StepSeconds(3.5f);
    EXPECT_FALSE(chimes->isUnlocked());
    EXPECT_EQ(Count(Sounds(), "note2"), 1);

    PressSwitch();
    // At 1.5 s the first note has sounded and the second, due at 2 s, hasn't, so leaving cuts the
    // run between the two.
    StepSeconds(1.5f);
    EXPECT_TRUE(chimes->isPlaying);
    Go("yard");
    rooms->Load(view_);
    Step(2);
    EXPECT_FALSE(chimes->isPlaying);
    EXPECT_EQ(Count(Sounds(), "melody"), 1) << "entering plays the whole melody";
    // Had the run survived, its second note would fall within these 3 s.
    StepSeconds(3.0f);
    EXPECT_TRUE(Sounds().empty()) << "the stopped run strikes no more";
    for (const auto& stick : chimes->LIST_STICK) EXPECT_FALSE(stick->isHit());
}

}  // namespace
}  // namespace boardtest
