/*
 * Checks that the game's registered types can be built from scene text and that wrong values are
 * reported with the place where they stand. The fixture writes two item files and a sound to a
 * temporary folder, and both tests send their text through one loader tied to that folder. The
 * first test builds the scene in a world, reads fields back from its components and writes one
 * component out again. The second only prepares its texts and expects each to be refused.
 */
#include "game/exploration/RegisterExplorationTypes.hpp"

#include <gtest/gtest.h>

#include "engine/media/media_types.hpp"
#include "engine/scene/engine_types.hpp"
#include "engine/scene/scene_loader.hpp"
#include "game/assets/CollectionItemDataReflect.hpp"
#include "game/assets/CollectionItemData_DeckCard.hpp"
#include "game/assets/RegisterAssets.hpp"
#include "game/exploration/MainCode_Gameplay.hpp"
#include "game/exploration/Room.hpp"
#include "game/exploration/TheRoomManager.hpp"
#include "game/items/TheCollectionItemManager.hpp"
#include "game/registry/RegisterGameTypes.hpp"
#include "game/shell/RegisterShellTypes.hpp"
#include "tests/engine/scene/scene_test_support.hpp"
#include "tests/support/Media.hpp"

namespace {

// A silent 16-bit mono sound of the given length.
std::vector<std::uint8_t> SilentWav(float seconds) {
    // At 8000 samples a second, 0.25 s is 2000 samples, or 4000 bytes of sound.
    oldhouse_test::Wav wav;
    wav.rate = 8000;
    return wav.seconds(seconds).bytes();
}

class RegistrationTest : public ::testing::Test {
  protected:
    // Members are built in the order they are declared, so `content` has a root before `assets`
    // asks for it, and `loader` comes after both things it needs. The registry is still empty at
    // that point; the body fills it before a test prepares text.
    RegistrationTest() : assets(registry, content.root()), loader(registry, assets) {
        game::RegisterGameTypes(registry);
        content.write("items/gem.item.json",
                      R"({"type": "CollectionItemData", "strId": "gem", "strName": "Gem",
                          "auCollect": "sounds/gem.wav"})");
        // An item of a derived type, with fields the plain one lacks, so the test can check that
        // the registry hands back the derived object.
        content.write("items/card.item.json",
                      R"({"type": "CollectionItemData_DeckCard", "strId": "card",
                          "eDeckOfCard": "hearts", "iCardValue": 7, "isOnlyOneTimeToUse": true})");
        content.writeBytes("sounds/gem.wav", SilentWav(0.25f));
    }

    oldhouse_test::TempContent content;
    engine::TypeRegistry registry;
    engine::Assets assets;
    engine::SceneLoader loader;
    engine::Problems problems;
};

// References come in several forms: "." is the component's own object, "cam" and "yard" name a
// child, and "/Rooms/yard" is a path from the root. ListAllRoom also takes a PuzzleRoom where a
// Room is expected.
const char* kScene = R"({ "objects": [
  { "name": "Items", "components": [
      { "type": "TheCollectionItemManager",
        "thisTheCollectionItemOnGame": ["items/gem.item.json", "items/card.item.json"] } ] },
  { "name": "Rooms", "components": [
      { "type": "TheRoomManager", "ListAllRoom": ["yard", "p_gate"], "thisStartingRoom": "yard" } ],
    "children": [
      { "name": "yard", "active": false,
        "components": [ { "type": "Room", "thisObj": ".", "thisRoomCamera": "cam",
                          "isRequireFaceEff": true } ],
        "children": [ { "name": "cam", "components": [
            { "type": "Camera" },
            { "type": "KindOfCamera", "eKIND_OF_CAMERA": "character_room_camera" } ] } ] },
      { "name": "p_gate", "active": false,
        "components": [ { "type": "PuzzleRoom", "thisObj": "." } ] } ] },
  { "name": "Gameplay", "components": [
      { "type": "MainCode_Gameplay",
        "thisGameplayUI": { "_kindOfUI": "puzzle_room" },
        "thisMapManager": { "LIST_ROOM": [ { "thisRoom": "/Rooms/yard" } ] },
        "thisCountTime": { "fSetTimeToStop": 2 } } ] } ] })";

TEST_F(RegistrationTest, ASceneOfRoomsItemsAndTheControllerReadsItsFields) {
    engine::World world;
    auto prepared = loader.prepareText(kScene, "scenes/Test.scene.json", problems);
    // Must stop the test on failure, because the next line dereferences the result; the message
    // lists what the loader found.
    ASSERT_TRUE(prepared) << problems.format();
    ASSERT_NE(loader.build(world, *prepared, "Test", false), nullptr);

    auto* rooms = world.findObjectOfType<game::TheRoomManager>(true);
    ASSERT_NE(rooms, nullptr);
    ASSERT_EQ(rooms->ListAllRoom.size(), 2u);
    EXPECT_EQ(rooms->ListAllRoom[1]->iIndex, 1);  // set when the manager was created
    EXPECT_NE(dynamic_cast<game::PuzzleRoom*>(rooms->ListAllRoom[1].get()), nullptr);
    game::Room& yard = *rooms->ListAllRoom[0];
    EXPECT_TRUE(yard.isRequireFaceEff);
    EXPECT_EQ(yard.thisObj.get(), &yard.gameObject());
    EXPECT_EQ(yard.thisRoomCamera->getComponent<game::KindOfCamera>()->eKIND_OF_CAMERA,
              game::KindOfCamera::KIND_OF_CAMERA::character_room_camera);

    auto* items = world.findObjectOfType<game::TheCollectionItemManager>(true);
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->thisTheCollectionItemOnGame.iTotalItem(), 2);
    const game::CollectionItemData* gem = items->thisTheCollectionItemOnGame.Get("gem");
    ASSERT_NE(gem, nullptr);
    ASSERT_TRUE(gem->auCollect);
    // The length is not in the JSON, so a match with the 0.25 s file shows that the sound itself
    // was read. The tolerance of 0.01 s is 80 samples.
    EXPECT_NEAR(gem->auCollect->length, 0.25f, 0.01f);
    const auto* card = dynamic_cast<const game::CollectionItemData_DeckCard*>(
        items->thisTheCollectionItemOnGame.Get("card"));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->iCardValue, 7);

    auto* gameplay = world.findObjectOfType<game::MainCode_Gameplay>(true);
    ASSERT_NE(gameplay, nullptr);
    EXPECT_EQ(gameplay->thisGameplayUI.eKIND_OF_UI(),
              game::MainCode_Gameplay::GameplayUI::KIND_OF_UI::puzzle_room);
    ASSERT_EQ(gameplay->thisMapManager.LIST_ROOM.size(), 1u);
    // Compares addresses: the path has to lead to the very room that the manager lists, not to an
    // equal one.
    EXPECT_EQ(gameplay->thisMapManager.LIST_ROOM[0].thisRoom.get(), &yard);
    EXPECT_FLOAT_EQ(gameplay->thisCountTime.fSetTimeToStop, 2.0f);

    // A registry is written back as the list of its definitions.
    const engine::Json written = engine::writeComponent(*items, {registry, &assets});
    EXPECT_EQ(written["thisTheCollectionItemOnGame"],
              engine::Json::array({"items/gem.item.json", "items/card.item.json"}));
}

TEST_F(RegistrationTest, WrongValuesAreReportedWithTheirPlace) {
    // `component` becomes the only component of the only object, so each pointer starts with
    // /objects/0/components/0. The rest leads to the wrong value, down to entry 0 of the list for
    // the stray 3.
    struct Case {
        const char* component;
        const char* pointer;
    };
    // Four kinds of mistake: a number where an item path belongs, an unknown enum name, text where
    // a number belongs, and a reference to an object the scene does not have.
    const Case cases[] = {
        {R"({ "type": "TheCollectionItemManager", "thisTheCollectionItemOnGame": [3] })",
         "/objects/0/components/0/thisTheCollectionItemOnGame/0"},
        {R"({ "type": "KindOfCamera", "eKIND_OF_CAMERA": "close_up" })",
         "/objects/0/components/0/eKIND_OF_CAMERA"},
        {R"({ "type": "MainCode_Gameplay", "thisCountTime": { "fSetTimeToStop": "soon" } })",
         "/objects/0/components/0/thisCountTime/fSetTimeToStop"},
        {R"({ "type": "Room", "thisCharacter": "nobody" })",
         "/objects/0/components/0/thisCharacter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        // A new list for each case, so entry 0 below belongs to this text and not to an earlier
        // one.
        engine::Problems found;
        const std::string text = std::string(R"({ "objects": [ { "name": "A", "components": [ )") +
                                 c.component + " ] } ] }";
        EXPECT_FALSE(loader.prepareText(text, "scenes/Bad.scene.json", found));
        // ASSERT and not EXPECT, because the next line reads the first entry, which an empty list
        // does not have.
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.list()[0].pointer, c.pointer) << found.format();
    }
}

}  // namespace
