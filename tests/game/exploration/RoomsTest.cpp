#include <gtest/gtest.h>

#include "game/exploration/Character.hpp"
#include "game/shell/BlackFadeIn.hpp"
#include "tests/game/exploration/HouseFixture.hpp"
#include "tests/support/LogCapture.hpp"

namespace exploretest {
namespace {

using MODE = game::TheDataManager::MODE;

// Names come out in the order of ListAllRoom. Comparing the result with a one-name list therefore
// checks two things at once: that room is active, and no other listed room was left on. The
// handles are followed without a null check, so the list must hold live rooms.
std::vector<std::string> ActiveRooms(game::TheRoomManager& rooms) {
    std::vector<std::string> out;
    for (const auto& r : rooms.ListAllRoom)
        if (r->IS_ACTIVE()) out.push_back(r->gameObject().name());
    return out;
}

class RoomsTest : public HouseTest {};

TEST_F(RoomsTest, FirstLoadShowsTheStoredRoomAtOnceWithoutFading) {
    StartManagers();
    Step(4);
    Record().iCurrentRoom = 0;  // the yard, which fades
    Sounds();
    LoadGameplay();
    Step();

    EXPECT_EQ(CurrentName(), "yard");
    EXPECT_EQ(rooms->PREVIOUS_ROOM(), nullptr);
    EXPECT_TRUE(fade->isDone());
    EXPECT_FALSE(rooms->isLoading);
    EXPECT_EQ(ActiveRooms(*rooms), std::vector<std::string>{"yard"});
    EXPECT_TRUE(Record().thisUnlockedRoomManager.isUnlocked("yard"));
    EXPECT_EQ(gameplay->CURRENT_CHARACTER(), CharacterOf("yard"));
    // Activation runs twice per load: once for the room, once in the status pass.
    EXPECT_EQ(Count(Sounds(), "room:yard"), 2);
}

TEST_F(RoomsTest, TheFirstRoomDependsOnTheModeAndTheRecord) {
    struct Case {
        MODE mode;
        int stored;
        bool startingRoom;
        const char* expected;
    };
    // In release mode the stored index decides; in debug mode it is ignored and thisStartingRoom
    // is used, so a stored 2 still gives the hall, and with no starting room nothing is loaded.
    // The out-of-range rows are not clamped as GetRoom clamps: 99 leads to the yard, while
    // GetRoom(40) gives the last room.
    const Case cases[] = {
        {MODE::release, 1, true, "hall"},
        {MODE::release, 2, true, "parlor"},
        // A record naming a room the house does not have starts in the first room.
        {MODE::release, 99, true, "yard"},
        {MODE::release, -1, true, "yard"},
        {MODE::debug, 2, true, "hall"},
        {MODE::debug, 2, false, "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.expected) + " from " + std::to_string(c.stored));
        StartManagers(c.mode);
        Step(4);
        Record().iCurrentRoom = c.stored;
        // The callback has to take effect before the manager picks its first room; clearing the
        // starting room after that would still leave the hall current.
        LoadGameplay([&] {
            if (!c.startingRoom) rooms->thisStartingRoom = nullptr;
        });
        Step();
        EXPECT_EQ(CurrentName(), c.expected);
        if (Current() == nullptr) {
            EXPECT_TRUE(ActiveRooms(*rooms).empty());
        }
    }
}

TEST_F(RoomsTest, FadingRoomsSwitchAtFullBlackAndDropLoadsMeanwhile) {
    Enter();
    ASSERT_EQ(CurrentName(), "yard");

    // Both loads are asked for before a frame has run, so the second arrives while the first has
    // not even begun to darken the screen.
    rooms->Load(RoomNamed("hall"));
    rooms->Load(RoomNamed("parlor"));  // dropped: the first load waits for its fade
    Step();
    EXPECT_TRUE(rooms->isLoading);
    EXPECT_EQ(CurrentName(), "yard");
    EXPECT_FALSE(fade->isDone());

    int frames = 0;
    // Asks for the parlor again before each frame of the darkening, so a load accepted at any
    // point of it would end in the wrong room. The limit of 30 ends the loop if the switch does
    // not come.
    while (CurrentName() == "yard" && frames < 30) {
        rooms->Load(RoomNamed("parlor"));
        Step();
        ++frames;
    }
    EXPECT_EQ(CurrentName(), "hall");
    EXPECT_GE(frames, 8);  // about a second at one alpha unit per second
    EXPECT_FALSE(rooms->isLoading);
    EXPECT_EQ(rooms->PREVIOUS_ROOM(), RoomNamed("yard"));
    // The screen lightens over the new room.
    EXPECT_FALSE(fade->isDone());
    // Right after the switch the screen is still nearly black. At one alpha unit per second, the
    // 1.5 seconds that follow are more than the lightening needs.
    EXPECT_GT(fade->Alpha(), 0.9f);
    StepSeconds(1.5f);
    EXPECT_TRUE(fade->isDone());
    EXPECT_EQ(CurrentName(), "hall");

    // To a room without the flag, and back: no fade either way.
    Go("parlor");
    EXPECT_EQ(CurrentName(), "parlor");
    Go("hall");
    EXPECT_EQ(CurrentName(), "hall");
    EXPECT_TRUE(fade->isDone());
}

TEST_F(RoomsTest, LoadingTheCurrentRoomRunsTheWholeLoad) {
    // Each entry is told (the room-unlock report); the record lists the room once.
    struct Entries {
        int parlor = 0;
        void On(std::string_view room) { parlor += room == "parlor" ? 1 : 0; }
    } entries;
    using Rooms = game::ThePlayerData::UnlockedRoomManager;
    // The hook carries the address of a local object, so it must be removed before the test
    // returns. An ASSERT between Add and Remove could return early and leave that address
    // registered.
    const Rooms::RoomEntered hook{&entries, &Entries::On};
    Rooms::OnRoomEntered.Add(hook);
    Enter();
    Go("parlor");
    Go("parlor");
    Rooms::OnRoomEntered.Remove(hook);
    EXPECT_EQ(CurrentName(), "parlor");
    // The parlor is its own predecessor here, which shows that the second Go went through the load
    // and did not stop at finding the room already current.
    EXPECT_EQ(rooms->PREVIOUS_ROOM(), RoomNamed("parlor"));
    EXPECT_EQ(entries.parlor, 2);
    EXPECT_EQ(std::count(Record().thisUnlockedRoomManager.ListUnlockedRoom.begin(),
                         Record().thisUnlockedRoomManager.ListUnlockedRoom.end(), "parlor"),
              1);
}

TEST_F(RoomsTest, PuzzleViewsAreNeverTheStoredRoom) {
    Enter();
    Go("parlor");
    CharacterOf("parlor")->vPOS({203.0f, 0.0f});
    Go("p_lock");
    EXPECT_EQ(CurrentName(), "p_lock");
    // The record still holds 2, the parlor, although the view itself has index 4. The view is
    // marked as unlocked all the same.
    EXPECT_EQ(Record().iCurrentRoom, 2);
    EXPECT_TRUE(Record().thisUnlockedRoomManager.isUnlocked("p_lock"));
    // Something else saves (a puzzle solved, an item taken) before the player quits.
    data->Save();
    Step(3);

    // A second session. The index is not set by hand this time, so the parlor must come from the
    // save. The place 203 lies between the limits 196 and 204 and comes back unchanged.
    StartManagers();
    Step(4);
    LoadGameplay();
    Step();
    EXPECT_EQ(CurrentName(), "parlor");
    EXPECT_FLOAT_EQ(CharacterOf("parlor")->vPOS().x, 203.0f);
    EXPECT_EQ(rooms->PREVIOUS_ROOM(), nullptr);
}

TEST_F(RoomsTest, AStoredPlacePastAWalkingLimitComesBackAtTheLimit) {
    // The parlor's limits stand at 196 and 204; a save from before a limit moved may hold
    // a place beyond either.
    struct Case {
        float stored, expected;
    };
    // A place of 190 is raised to 196, 211 is lowered to 204, and 198.5 is already between the
    // limits and stays.
    for (const Case c : {Case{190.0f, 196.0f}, Case{211.0f, 204.0f}, Case{198.5f, 198.5f}}) {
        SCOPED_TRACE(c.stored);
        Enter();
        Go("parlor");
        CharacterOf("parlor")->vPOS({c.stored, -1.0f});
        Go("hall");
        data->Save();
        Step(3);

        StartManagers();
        Step(4);
        // The save was made while standing in the hall, so the parlor has to be named before the
        // scene loads.
        Record().iCurrentRoom = 2;
        LoadGameplay();
        Step();
        ASSERT_EQ(CurrentName(), "parlor");
        EXPECT_FLOAT_EQ(CharacterOf("parlor")->vPOS().x, c.expected);
        // The limits act on x alone; y comes back as it was stored.
        EXPECT_FLOAT_EQ(CharacterOf("parlor")->vPOS().y, -1.0f);
    }
}

TEST_F(RoomsTest, ARoomWithoutCharacterLeavesNoneCurrentAndStoresNoPosition) {
    Enter();
    Go("store");
    EXPECT_EQ(CurrentName(), "store");
    EXPECT_EQ(gameplay->CURRENT_CHARACTER(), nullptr);
    Go("yard");
    const int storeIndex = RoomNamed("store")->iIndex;
    EXPECT_EQ(storeIndex, 3);
    EXPECT_FALSE(Record().thisRoomChacterPos.GetCharacterPos(storeIndex).has_value());
    // The parlor has a stored place although this test does not go there, so the store's missing
    // one comes from its having no character, not from a lack of visits.
    EXPECT_TRUE(Record().thisRoomChacterPos.GetCharacterPos(RoomNamed("parlor")->iIndex));
}

TEST_F(RoomsTest, GetRoomClampsAndTheRoomListFollowsTheChildren) {
    Enter();
    EXPECT_EQ(rooms->GetRoom(-3), RoomNamed("yard"));
    EXPECT_EQ(rooms->GetRoom(2), RoomNamed("parlor"));
    EXPECT_EQ(rooms->GetRoom(40), RoomNamed("p_lock"));

    // A child holding a room deeper down counts; one without any is skipped.
    engine::GameObject& wrapper = world->createObject("wing", roomsObject);
    engine::GameObject& inner = world->createObject("attic", &wrapper);
    inner.setActive(false);
    game::Room& attic = inner.addComponent<game::Room>();
    world->createObject("decor", roomsObject);
    rooms->ListAllRoom.clear();
    oldhouse_test::LogCapture log;
    // Five rooms of the house plus the attic make six. The attic counts although its object is
    // inactive and sits one level below a child without a room of its own; "decor" adds nothing.
    EXPECT_EQ(rooms->AutoUpdateRoomToList(), 6);
    ASSERT_EQ(rooms->ListAllRoom.size(), 6u);
    EXPECT_EQ(rooms->ListAllRoom[0].get(), RoomNamed("yard"));
    EXPECT_EQ(rooms->ListAllRoom[4].get(), RoomNamed("p_lock"));
    EXPECT_EQ(rooms->ListAllRoom[5].get(), &attic);
    EXPECT_TRUE(log.contains("Number of rooms: 6"));
}

TEST_F(RoomsTest, APuzzleRoomTakesItsPuzzleAndHandsItTheRoomCamera) {
    Enter();
    auto* lock = dynamic_cast<game::PuzzleRoom*>(RoomNamed("p_lock"));
    ASSERT_NE(lock, nullptr);
    // Cleared so that the puzzle found afterwards must come from AutoGetPassword and not from the
    // earlier setup.
    lock->_password = nullptr;
    EXPECT_TRUE(lock->AutoGetPassword());
    EXPECT_EQ(lock->thisPassword(), puzzle);
    EXPECT_EQ(puzzle->camera.get(), lock->thisRoomCamera.get());

    // This room has no children and no puzzle, so the search fails: it returns false, leaves the
    // puzzle null and logs the room's name.
    engine::GameObject& view = world->createObject("v_photo", roomsObject);
    auto& story = view.addComponent<game::PuzzleRoom>();
    oldhouse_test::LogCapture log;
    EXPECT_FALSE(story.AutoGetPassword());
    EXPECT_EQ(story.thisPassword(), nullptr);
    EXPECT_TRUE(log.contains("v_photo: Password is null!"));
}

}  // namespace
}  // namespace exploretest
