#include <gtest/gtest.h>

#include "engine/core/camera.hpp"
#include "game/scenery/Door.hpp"
#include "game/scenery/MainGate.hpp"
#include "game/scenery/PlayFilm.hpp"
#include "game/scenery/Window.hpp"
#include "game/shell/TheUIManager.hpp"
#include "tests/game/scenery/SceneryFixture.hpp"

namespace scenerytest {
namespace {

// Shares one door and its leaf among the door tests. Both pointers are filled while the scene is
// built, so they mean nothing before OpenWithDoor has run.
class DoorsTest : public SceneryTest {
  protected:
    // A door from the yard to the parlor needing `keys`, with a leaf unless it is a plain
    // passage.
    void OpenWithDoor(std::vector<std::string> keys, bool passage = false) {
        // The arguments are captured by value because the scene is built again on Restart, after
        // this function has returned. References to its parameters would dangle by then.
        Open([this, keys, passage] {
            engine::GameObject& o = Place("yard", "door", {3, 2});
            door = &o.addComponent<game::Door>();
            door->goToRoom = RoomNamed("parlor");
            door->isAllwayUnlock = passage;
            door->auLockDoor = Clip("door_locked");
            door->auOpenDoor = Clip("door_open");
            door->auWalking = Clip("steps");
            // A plain passage gets no closet, so leaf stays null in that case and a passage test
            // must not read it.
            if (!passage) {
                leaf = &MakeCloset(o, "cl_door");
                door->thisCloset = leaf;
            }
            // Each key and the object that shows it in the lock are added in the same turn, which
            // keeps the two lists aligned by index.
            for (const auto& id : keys) {
                door->thisKeyManager.ARRAY_COLLECTION_ITEM_DATA.emplace_back(Def(id));
                door->thisKeyManager.ARRAY_OBJ_PART_OF_ITEM.emplace_back(&Obj(id + "_in", &o));
            }
        });
    }
    // The step after the touch lets a requested room change take effect before a test asks for the
    // current room.
    void TouchDoor() {
        Touch(door->gameObject());
        Step();
    }
    game::Door* door = nullptr;
    game::Closet* leaf = nullptr;
};

TEST_F(DoorsTest, ADoorWithoutKeysStandsOpenAndTheFirstTouchWalksThrough) {
    OpenWithDoor({});
    EXPECT_TRUE(leaf->isOpening());
    TouchDoor();
    EXPECT_EQ(CurrentName(), "parlor");
    EXPECT_EQ(Count(Sounds(), "steps"), 1);
}

TEST_F(DoorsTest, KeysAreUsedOneTouchEachThenTheLeafOpensThenThePlayerWalks) {
    struct Case {
        std::vector<std::string> keys;
    };
    for (const Case& c : {Case{{"key"}}, Case{{"key", "gem"}}}) {
        SCOPED_TRACE(c.keys.size());
        OpenWithDoor(c.keys);
        EXPECT_FALSE(leaf->isOpening());

        TouchDoor();
        EXPECT_EQ(CurrentName(), "yard");
        EXPECT_EQ(Note(), "It's locked.");
        EXPECT_EQ(Count(Sounds(), "door_locked"), 1);
        HideNote();

        for (const auto& id : c.keys) Give({id.c_str()});
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            Choose(c.keys[i]);
            Sounds();
            HideNote();
            TouchDoor();
            EXPECT_TRUE(Def(c.keys[i])->IS_USED());
            const bool last = i + 1 == c.keys.size();
            EXPECT_EQ(NoteShown(), !last) << "a key short still reads locked";
            EXPECT_EQ(Count(Sounds(), "door_locked"), last ? 0 : 1);
            HideNote();
        }
        EXPECT_FALSE(leaf->isOpening());
        TouchDoor();
        EXPECT_TRUE(leaf->isOpening());
        EXPECT_EQ(Count(Sounds(), "door_open"), 1);
        EXPECT_EQ(CurrentName(), "yard");
        TouchDoor();
        EXPECT_EQ(CurrentName(), "parlor");

        // Keys used in an earlier run: the leaf stands open whatever it stored.
        engine::preferences().setInt("cl_door", 0);
        Restart();
        Go("yard");
        EXPECT_TRUE(leaf->isOpening());
        TouchDoor();
        EXPECT_EQ(CurrentName(), "parlor");
        data->ResetAllData();
    }
}

TEST_F(DoorsTest, APlainPassageWalksOnEveryTouchWithoutLookingAtKeys) {
    // A key is listed but never given, so reaching the parlor with no note shows that the passage
    // ignores its key list.
    OpenWithDoor({"key"}, true);
    TouchDoor();
    EXPECT_EQ(CurrentName(), "parlor");
    EXPECT_EQ(Count(Sounds(), "steps"), 1);
    EXPECT_FALSE(NoteShown());
}

TEST_F(DoorsTest, TheGateTakesItsKeysInAnyOrderThenOpensThenLeavesForTheFinalFilm) {
    game::MainGate* gate = nullptr;
    std::vector<game::Closet*> locks;
    game::Closet* leaves = nullptr;
    const auto furnish = [&] {
        locks.clear();
        engine::GameObject& o = Place("yard", "gate", {3, 2});
        gate = &o.addComponent<game::MainGate>();
        // Its close-up shows the gate's locks, which the keys are tapped onto.
        engine::Camera& zoom = AddCamera(Room("yard"), "gate_cam", {3, 2, -10}, 1, 1,
                                         exploretest::CAMERA::zoom_item_camera);
        zoom.gameObject().setActive(false);
        gate->thisItemCameraControl.thisItemCamera = &zoom;
        for (const char* id : {"key", "gem", "ring"}) {
            engine::GameObject& lockObject = Obj(std::string("lock_") + id, &o);
            locks.push_back(&MakeCloset(lockObject, ""));
            gate->ArrayKeyData.emplace_back(Def(id));
            gate->ArrayLock.emplace_back(locks.back());
        }
        leaves = &MakeCloset(o, "cl_gate");
        gate->thisMainGate = leaves;
        gate->auUnlock = Clip("unlock");
        gate->auOpenDoor = Clip("gate_open");
        gate->auHorrorSound = Clip("bell");
    };
    Open(furnish);
    Touch(gate->gameObject());
    EXPECT_EQ(Kind(), exploretest::KIND_OF_UI::item_zoom);
    Give({"key", "gem", "ring"});
    Touch(gate->gameObject());
    EXPECT_EQ(Note(), "It's locked.") << "no key in the hand";

    Choose("ring");
    EXPECT_EQ(Chosen(), "ring");
    EXPECT_EQ(Kind(), exploretest::KIND_OF_UI::item_zoom);
    // Beside the gate, on the close-up's empty backdrop: the key stays in the hand.
    const engine::Vec3 at = gate->transform().position();
    TapWorld(*gate->thisItemCameraControl.thisItemCamera, {at.x + 1.2f, at.y + 0.7f});
    EXPECT_FALSE(Def("ring")->IS_USED());
    EXPECT_EQ(Chosen(), "ring");
    EXPECT_EQ(Count(Sounds(), "unlock"), 0);
    EXPECT_EQ(Kind(), exploretest::KIND_OF_UI::item_zoom) << "the tap stays in the close-up";
    Touch(gate->gameObject());
    EXPECT_TRUE(Def("ring")->IS_USED());
    EXPECT_TRUE(locks[2]->isOpening());
    EXPECT_FALSE(locks[0]->isOpening());
    EXPECT_EQ(Count(Sounds(), "unlock"), 1);

    Restart();
    StepSeconds(0.6f);
    EXPECT_TRUE(locks[2]->isOpening()) << "the used key shows in its lock after a restart";
    EXPECT_FALSE(locks[1]->isOpening());
    Touch(gate->gameObject());
    for (const char* id : {"key", "gem"}) {
        Choose(id);
        Touch(gate->gameObject());
    }
    EXPECT_TRUE(locks[0]->isOpening() && locks[1]->isOpening() && locks[2]->isOpening());
    EXPECT_FALSE(leaves->isOpening());
    Sounds();
    Touch(gate->gameObject());
    EXPECT_TRUE(leaves->isOpening());
    EXPECT_EQ(Count(Sounds(), "gate_open"), 1);
    Touch(gate->gameObject());
    EXPECT_EQ(Count(Sounds(), "bell"), 1);
    EXPECT_TRUE(ui->SCENE_MANAGER.IsLoadingScene()) << "the final film scene is on its way";
}

TEST_F(DoorsTest, TheHookWorksTheWindowOnceAndTheKnifeCutsTheCakeBeforeItOpens) {
    game::Window* window = nullptr;
    game::Crown* cake = nullptr;
    game::Closet* plate = nullptr;
    const auto furnish = [&] {
        engine::GameObject& w = Place("yard", "skylight", {3, 2});
        window = &w.addComponent<game::Window>();
        window->thisHook = Def("key");
        window->thisPlayFilm = &MakeFilm(w, "film_skylight");
        engine::GameObject& c = Place("yard", "cake", {-3, 2});
        cake = &c.addComponent<game::Crown>();
        cake->thisKniteData = Def("ring");
        cake->thisPlayFilm = &MakeFilm(c, "film_cake");
        plate = &MakeCloset(c, "");
        cake->thisCloset = plate;
    };
    Open(furnish);
    Give({"key", "ring", "gem"});
    // The gem is a held item that the window does not want, so the touch must not start the film.
    Choose("gem");
    Touch(window->gameObject());
    EXPECT_FALSE(window->thisPlayFilm->isPlaying);
    Choose("key");
    Touch(window->gameObject());
    EXPECT_TRUE(Def("key")->IS_USED());
    EXPECT_TRUE(window->thisPlayFilm->isPlaying);
    // The wait is longer than the film, so it has run to its end by itself.
    StepSeconds(1.2f);
    EXPECT_TRUE(window->thisPlayFilm->isComplete);

    Choose("ring");
    Touch(cake->gameObject());
    EXPECT_TRUE(Def("ring")->IS_USED());
    EXPECT_TRUE(cake->thisPlayFilm->isPlaying);
    EXPECT_FALSE(plate->isOpening()) << "the knife only cuts";
    // The first touch used the knife and started the film. A second one, with the knife already
    // used, opens the plate.
    Touch(cake->gameObject());
    EXPECT_TRUE(plate->isOpening());

    Restart();
    EXPECT_FALSE(window->thisPlayFilm->gameObject().activeSelf()) << "the window's film is gone";
    EXPECT_TRUE(plate->isOpening());
}

}  // namespace
}  // namespace scenerytest
