#pragma once

// A small house built in code on a headless world: the persistent managers (data, audio,
// popups, fade, item registries) and a gameplay scene with five rooms, a zoomable cabinet, a
// loose item, the inventory bar, the map, the notebook, the note board and the tap effects.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <spdlog/common.h>

#include "engine/core/world.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/exploration/Item.hpp"
#include "game/exploration/ItemPartManager.hpp"
#include "game/exploration/KindOfCamera.hpp"
#include "game/exploration/MainCode_Gameplay.hpp"
#include "game/exploration/PasswordBase.hpp"
#include "game/exploration/Room.hpp"
#include "game/exploration/TheRoomManager.hpp"
#include "tests/support/TempDir.hpp"

namespace engine {
class Button;
class Camera;
}  // namespace engine
namespace game {
class BlackFadeIn;
class Character;
class CollectionItemButton;
class Mainbook;
class TheAudioManager;
class TheCollectionItemManager;
class TheUIManager;
}  // namespace game

namespace exploretest {

using game::MainCode_Gameplay;
using KIND_OF_UI = MainCode_Gameplay::GameplayUI::KIND_OF_UI;
using CAMERA = game::KindOfCamera::KIND_OF_CAMERA;

// A puzzle as the rooms see it.
class FakePassword : public engine::ComponentT<FakePassword, game::PasswordBase> {
  public:
    // A test sets these switches directly. Here only Skip changes one of them, and nothing in the
    // class turns `unlocked` off again.
    bool unlocked = false;
    bool allowSkip = true;
    bool allowReset = true;
    int resets = 0;
    engine::Handle<engine::Camera> camera;

    bool isUnlocked() const override { return unlocked; }
    bool IS_ALLOW_SKIP() const override { return allowSkip; }
    bool IS_ALLOW_RESET() const override { return allowReset; }
    const std::string& PUZZLE_ID() const override { return name(); }
    // Solves the puzzle without looking at allowSkip; asking IS_ALLOW_SKIP first is up to the
    // caller.
    void Skip() override { unlocked = true; }
    // Counts the call and leaves `unlocked` as it was, so a test sees that a reset was asked for,
    // not a change of state.
    void ResetPuzzle() override { ++resets; }
    void AddCamera(engine::Camera* _camera) override { camera = _camera; }
};

// A tappable object that counts its touches (and still plays its touch sound).
class CountingItem : public engine::ComponentT<CountingItem, game::Item> {
  public:
    int touches = 0;
    // The count goes up before the base runs, so a touch is counted whatever Item::TouchMe then
    // does with it.
    void TouchMe() override {
        ++touches;
        Item::TouchMe();
    }
};

// A target taking a set of items that counts how often it was finished.
class CountingTarget : public engine::ComponentT<CountingTarget, game::ItemPartManager> {
  public:
    int finished = 0;
    // Only counts: nothing else happens in this class when the set is complete.
    void FinishCollection() override { ++finished; }
};

// One row of input for AddRoom. LoadGameplay fills it by position, so {"store", 300, false, false,
// false} is a room at x 300 with no fade, no character and no puzzle. Swapping two of the bool
// fields would still compile and change the meaning of every row.
struct RoomPlan {
    std::string name;
    float x = 0.0f;
    bool fade = false;
    bool character = true;
    bool puzzle = false;
};

class HouseTest : public ::testing::Test {
  protected:
    HouseTest();
    ~HouseTest() override;

    // --- media made in code ---

    engine::Handle<engine::AudioClip> Clip(const std::string& name);
    engine::Handle<engine::Sprite> Sprite(const std::string& name);
    game::CollectionItemData& Define(const std::string& id);
    game::CollectionItemData* Def(const std::string& id);

    // Every clip started since the last call, by name.
    std::vector<std::string> Sounds();
    int Count(const std::vector<std::string>& list, const std::string& name);

    // --- the persistent managers ---

    // A new world with the managers of the first scene, stepped until the item registries
    // are filled. The data folder (and any record in it) is kept across calls.
    void StartManagers(game::TheDataManager::MODE mode = game::TheDataManager::MODE::release);

    // Ends the world and empties the data folder: the next start is a new game. For the cases
    // of one test that each want a board of their own (the world saves what is pending as it
    // goes, so a solved case would otherwise hand its record to the next).
    void ForgetProgress();

    void Step(int frames = 1);
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / 0.1f + 0.5f)); }

    // Refers into the current data manager, so fetch it again after StartManagers instead of
    // keeping the reference.
    game::ThePlayerData& Record() { return data->PLAYER_DATA; }

    // --- the gameplay scene ---

    engine::GameObject& Obj(const std::string& name, engine::GameObject* parent,
                            engine::Vec3 position = {});

    engine::Camera& AddCamera(engine::GameObject& parent, const std::string& name, engine::Vec3 at,
                              float size, float depth, CAMERA kind);

    engine::Button& AddButton(engine::GameObject& parent, const std::string& name, engine::Vec2 at);

    game::CollectionItemButton& AddSlot(engine::GameObject& bar, const std::string& name,
                                        engine::Vec2 at, bool fixed);

    game::Room& AddRoom(const RoomPlan& plan);

    // Builds the gameplay scene; `author` may change fields before the creation steps run.
    void LoadGameplay(const std::function<void()>& author = {});

    void BuildUi();

    void BuildNotebook();

    // Managers, then the gameplay scene, stepped past its settle time.
    void Enter(const std::function<void()>& author = {});

    game::Room* RoomNamed(const std::string& name) { return roomByName.at(name); }
    game::Room* Current() { return rooms->CURRENT_ROOM(); }
    std::string CurrentName();
    game::Character* CharacterOf(const std::string& room) { return RoomNamed(room)->CHARACTER(); }

    // Loads a room and steps once (a load without a fade completes at once).
    void Go(const std::string& room);

    MainCode_Gameplay::GameplayUI& Ui() { return gameplay->thisGameplayUI; }
    KIND_OF_UI Kind() { return gameplay->thisGameplayUI.eKIND_OF_UI(); }
    bool Shown(const engine::Handle<engine::Button>& b);
    bool ShownObject(const engine::Handle<engine::GameObject>& o);

    // A pointer press and release at a screen point, one frame each.
    void TapScreen(engine::Vec2 screen);
    // The same at a world point seen through a camera.
    void TapWorld(const engine::Camera& camera, engine::Vec2 point);
    engine::Vec2 ScreenCentre(const engine::GameObject& o);
    void Click(const engine::Handle<engine::Button>& b);

    // Collects the loose key of the yard (the scene's only loose item) by tapping it.
    void TapKey();

    std::vector<std::string> Bar();
    game::CollectionItemButton* SlotOf(const std::string& id);
    std::string Chosen();
    std::string Note() { return gameplay->thisNoteText.txtContent->text; }

    // Puts items in the inventory as if collected.
    void Give(std::initializer_list<const char*> ids);

    spdlog::level::level_enum previousLevel;
    // Declared before `world` and so destroyed after it: the folder is still there if the world
    // saves as it ends.
    oldhouse_test::TempDataDir dir;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;
    std::map<std::string, std::shared_ptr<engine::Sprite>> sprites;
    std::vector<std::shared_ptr<game::CollectionItemData>> definitions;

    // Null until StartManagers and again after ForgetProgress; the helpers above use it without
    // checking.
    std::unique_ptr<engine::World> world;
    engine::Scene* scene = nullptr;
    game::TheDataManager* data = nullptr;
    game::TheAudioManager* audio = nullptr;
    game::TheCollectionItemManager* items = nullptr;
    game::TheUIManager* ui = nullptr;
    game::BlackFadeIn* fade = nullptr;

    MainCode_Gameplay* gameplay = nullptr;
    game::TheRoomManager* rooms = nullptr;
    engine::GameObject* roomsObject = nullptr;
    std::map<std::string, game::Room*> roomByName;
    FakePassword* puzzle = nullptr;
    CountingItem* cabinet = nullptr;
    game::Mainbook* book = nullptr;
};

}  // namespace exploretest
