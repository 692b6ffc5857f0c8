/*
 * Checks the shipped content itself rather than test scenes. One test runs the validator over the
 * whole content directory. The other builds a small boot scene from inline text, loads the real
 * gameplay scene after it and plays by tapping objects found by their paths. The boot scene must
 * come first, because it brings the managers that the house uses and that survive the scene
 * change.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio_backend.hpp"
#include "engine/core/world.hpp"
#include "engine/driver/object_paths.hpp"
#include "engine/scene/content_check.hpp"
#include "engine/scene/scene_loader.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/exploration/Character.hpp"
#include "game/exploration/MainCode_Gameplay.hpp"
#include "game/exploration/Mainbook.hpp"
#include "game/exploration/TheRoomManager.hpp"
#include "game/items/TheCollectionItemManager.hpp"
#include "game/registry/RegisterGameTypes.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/ScopedEnv.hpp"
#include "tests/support/TempDir.hpp"

namespace {

using KIND_OF_UI = game::MainCode_Gameplay::GameplayUI::KIND_OF_UI;

// All the content, the house with it, loads as the validator loads it.
TEST(ContentTest, TheWholeContentLoadsWithoutProblems) {
    engine::TypeRegistry registry;
    // The types are registered before anything is loaded, since the content refers to its
    // components by type name.
    game::RegisterGameTypes(registry);
    const std::filesystem::path root = engine::contentDir();
    engine::Assets assets(registry, root);
    engine::SceneLoader loader(registry, assets);
    const engine::ContentCheck check = engine::checkContent(loader, {root});
    // A floor on the file count: a wrong root that finds no files would otherwise pass with an
    // empty problem list.
    EXPECT_GT(check.files, 200u);
    // Each problem becomes a failure of its own, so one run lists them all.
    for (const auto& p : check.problems.list()) ADD_FAILURE() << p.format();
}

// The managers of the first scene, as small as the house needs them, with the item
// registries of the content.
const char* kBoot = R"({ "objects": [
  { "name": "Data", "survive": true, "components": [ { "type": "TheDataManager" } ] },
  { "name": "Audio", "survive": true,
    "components": [ { "type": "TheAudioManager", "SOUND": { "_audioSource": "." } },
                    { "type": "AudioSource", "playOnAwake": false } ] },
  { "name": "UI", "survive": true,
    "components": [ { "type": "EventSystem" }, { "type": "TheUIManager" } ],
    "children": [ { "name": "Canvas", "components": [ { "type": "Canvas", "sortingOrder": 100 } ],
      "children": [ { "name": "Fade", "components": [
          { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
          { "type": "Image", "color": "#00000000", "raycastTarget": false },
          { "type": "BlackFadeIn", "imaBlack": ".", "fSpeed": 2 } ] } ] } ] },
  { "template": "templates/gameplay/item_manager.template.json" } ] })";

// Holds an engine world without sound output, filled from the real content directory. The
// constructor loads no scene; a test calls Boot first, and until then the gameplay and rooms
// pointers are null.
class ShippedHouseTest : public ::testing::Test {
  protected:
    ShippedHouseTest() : assets(registry, engine::contentDir()), loader(registry, assets) {
        engine::setAudioBackend(std::make_unique<engine::HeadlessAudioBackend>());
        // The loader and the assets already refer to this registry, so filling it here is in time
        // as long as no scene has been loaded.
        game::RegisterGameTypes(registry);
        world.screen().setSize(1920, 1080);
    }
    // The audio backend is global and not part of the world, so it is taken down here to keep it
    // from reaching the next test.
    ~ShippedHouseTest() override { engine::setAudioBackend(nullptr); }

    // Builds the managers, gives them half a second to start, then loads the house over them and
    // waits out its opening. The two instances are fetched last, once the scene's objects have had
    // time to register themselves.
    void Boot() {
        auto boot = loader.prepareText(kBoot, "scenes/Boot.scene.json", problems);
        ASSERT_TRUE(boot) << problems.format();
        ASSERT_NE(loader.build(world, *boot, "Boot", false), nullptr);
        Seconds(0.5f);
        ASSERT_NE(loader.load(world, "Gameplay", false, problems), nullptr) << problems.format();
        Seconds(1.5f);
        gameplay = game::MainCode_Gameplay::GetInstance();
        rooms = game::TheRoomManager::GetInstance();
        ASSERT_NE(gameplay, nullptr);
        ASSERT_NE(rooms, nullptr);
    }
    void Seconds(float s) {
        // Turns seconds into frames at 60 to the second. Adding 0.5 rounds to the nearest count,
        // so 0.1 s gives 6 frames even if the product comes out slightly below 6.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) world.step();
    }
    engine::GameObject& At(const std::string& path) {
        engine::GameObject* o = world.findObject(path, true);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    // As the driver taps: the pointer down and up over the object's visual centre.
    void Tap(const std::string& path) {
        const auto at = engine::visualCentre(world, At(path));
        ASSERT_TRUE(at.has_value()) << path << " is not on screen";
        // Down and up fall into separate frames; both in one frame could leave the press unseen.
        world.input().injectPointer(true, *at);
        world.step();
        world.input().injectPointer(false, *at);
        world.step();
    }
    std::string Room() {
        return rooms->CURRENT_ROOM() ? rooms->CURRENT_ROOM()->gameObject().name() : "(none)";
    }
    // Lists the item ids in the order the inventory holds them, so comparisons also check the
    // order of collecting.
    std::vector<std::string> Inventory() {
        std::vector<std::string> out;
        for (const auto& d : *game::TheCollectionItemManager::GetInstance()
                                  ->thisThePlayerCollectionItem.MAIN_LIST())
            out.push_back(d->strId);
        return out;
    }

    oldhouse_test::TempDataDir dir;
    // The registry stands before the assets and the loader because they are constructed from it.
    // Destruction runs in reverse, so the world and its objects go before the types and assets
    // they use.
    engine::TypeRegistry registry;
    engine::Assets assets;
    engine::SceneLoader loader;
    engine::Problems problems;
    engine::World world;
    game::MainCode_Gameplay* gameplay = nullptr;
    game::TheRoomManager* rooms = nullptr;
};

TEST_F(ShippedHouseTest, ANewGameWalksFromTheYardIntoTheHallAndBack) {
    Boot();
    EXPECT_EQ(Room(), "yard");
    // The thirteen rooms with Mira in them come first; views without her follow.
    std::size_t walked = 0;
    for (std::size_t i = 0; i < rooms->ListAllRoom.size(); ++i)
        if (rooms->ListAllRoom[i]->thisCharacter) walked = i + 1;
    EXPECT_EQ(walked, 13u);
    EXPECT_EQ(gameplay->thisGameplayUI.eKIND_OF_UI(), KIND_OF_UI::normal_room);
    EXPECT_FALSE(game::Mainbook::IS_ACTIVE());
    EXPECT_TRUE(gameplay->thisCountTime.isInGame);

    Tap("/Rooms/yard/bench");
    Tap("/Rooms/yard/path");
    EXPECT_EQ(Inventory(), (std::vector<std::string>{"notebook", "card_hearts"}));
    // The save record must follow the inventory at once, with the same ids in the same order.
    EXPECT_EQ(game::TheDataManager::GetInstance()->PLAYER_DATA.ListPlayerCollectionItem,
              (std::vector<std::string>{"notebook", "card_hearts"}));

    // The notebook's entry in the bar opens it; its close button brings the room back.
    Tap("/GameplayUI/Bar/Slot0");
    Seconds(0.1f);
    EXPECT_TRUE(game::Mainbook::IS_ACTIVE());
    EXPECT_EQ(gameplay->thisGameplayUI.eKIND_OF_UI(), KIND_OF_UI::show_mainbook);
    Tap("/Mainbook/Next");
    // The book opens on page 0, so one tap on Next gives 1.
    EXPECT_EQ(game::Mainbook::Instance->iIndexCurrentPage, 1);
    Tap("/GameplayUI/BookSet/Close");
    EXPECT_FALSE(game::Mainbook::IS_ACTIVE());
    EXPECT_EQ(gameplay->thisGameplayUI.eKIND_OF_UI(), KIND_OF_UI::normal_room);

    // Walk right a little with the arrow, then through the front door.
    const float x0 = gameplay->CURRENT_CHARACTER()->vPOS().x;
    const auto right = engine::visualCentre(world, At("/GameplayUI/NormalSet/Right"));
    ASSERT_TRUE(right);
    // Held by hand for 30 frames instead of using Tap, which lets go after a single frame and
    // would hardly move her.
    world.input().injectPointer(true, *right);
    Seconds(0.5f);
    world.input().injectPointer(false, *right);
    Seconds(0.1f);
    EXPECT_GT(gameplay->CURRENT_CHARACTER()->vPOS().x, x0 + 0.5f);

    Tap("/Rooms/yard/front_door");
    // Leaves time for the fade and the room change before the name is read.
    Seconds(2.0f);
    EXPECT_EQ(Room(), "hall");

    // The map takes the player back to the yard.
    Tap("/GameplayUI/NormalSet/Map");
    EXPECT_TRUE(gameplay->thisMapManager.ACTIVE());
    // The red mark stands on the current room. The parlor has not been entered in this game, so
    // its lock still shows.
    EXPECT_TRUE(At("/GameplayUI/Map/Panel/hall/red").activeSelf());
    EXPECT_TRUE(At("/GameplayUI/Map/Panel/parlor/lock").activeSelf());
    Tap("/GameplayUI/Map/Panel/yard");
    Seconds(2.0f);
    EXPECT_EQ(Room(), "yard");
    // Choosing a room also closes the map; nothing here taps its exit button.
    EXPECT_FALSE(gameplay->thisMapManager.ACTIVE());
}

}  // namespace
