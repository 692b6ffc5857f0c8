#include "game/shell/TheUIManager.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/scene/engine_types.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/data/PlayerNeeds.hpp"
#include "game/scenery/ItemParts.hpp"
#include "game/shell/BlackFadeIn.hpp"
#include "tests/game/shell/ShellFixture.hpp"
#include "tests/support/TempDir.hpp"

namespace shell_test {
namespace {

class PopupManagerTest : public ShellFixture {
  protected:
    // The record is loaded and the managers have started before the first popup is shown.
    void SetUp() override { Start(); }
    std::vector<POP_UP> Showing() const { return ui->ShowingPopups(); }
};

TEST_F(PopupManagerTest, ShowAndHideKeepTheOrderShownAndPostTheirEvents) {
    EventLog log;
    ui->ShowPopup(POP_UP::setting);
    ui->ShowPopup(POP_UP::note);
    ui->ShowPopup(POP_UP::setting);
    // Three posts for two panels: showing a popup that is already up is announced again, though
    // the list does not grow.
    EXPECT_EQ(log.count(GE::show_popup), 3);
    EXPECT_EQ(Showing(), (std::vector<POP_UP>{POP_UP::setting, POP_UP::note}));
    // Shown again, it is drawn on top; it is listed once.
    EXPECT_EQ(canvasObject->children().back(), &setting->gameObject());
    EXPECT_TRUE(ui->IsShowing(POP_UP::note));
    EXPECT_TRUE(ui->IS_SHOWING);

    ui->HidePopup(POP_UP::setting, 0.0f);
    EXPECT_TRUE(ui->IsShowing(POP_UP::setting));  // at the next frame
    Frames(1);
    EXPECT_FALSE(ui->IsShowing(POP_UP::setting));
    EXPECT_EQ(Showing(), std::vector<POP_UP>{POP_UP::note});
    EXPECT_EQ(log.count(GE::hide_popup), 1);

    // Hiding what is not showing still hides and posts.
    ui->HidePopup(POP_UP::tutorial, 0.0f);
    ui->HidePopup(POP_UP::note, 0.0f);
    Frames(1);
    // One from the settings and two from this step, including the tutorial that was never shown.
    EXPECT_EQ(log.count(GE::hide_popup), 3);
    EXPECT_TRUE(Showing().empty());
    EXPECT_FALSE(ui->IsShowing());
    EXPECT_FALSE(ui->IS_SHOWING);

    // The loading screen is neither listed nor announced, and does not count as showing.
    ui->ShowPopup(POP_UP::loading);
    EXPECT_TRUE(ui->IsShowing(POP_UP::loading));
    EXPECT_FALSE(ui->IsShowing());
    EXPECT_TRUE(Showing().empty());
    EXPECT_EQ(log.count(GE::show_popup), 3);
}

// The opening sound comes at once with the show, while the closing one belongs to the Back button
// and not to the hide.
TEST_F(PopupManagerTest, AShownPanelPlaysItsSoundAndItsBackButtonClosesIt) {
    TakeSounds();
    ui->ShowPopup(POP_UP::hint);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"audio/show.wav"});
    Frames(1);  // the panel's start step binds its back button
    Click(showClipPanel->buBack);
    Frames(1);
    EXPECT_FALSE(ui->IsShowing(POP_UP::hint));
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"audio/ui_back.wav"});
}

// The key acts on the newest popup in the list, so two presses close the tutorial and then the
// settings.
TEST_F(PopupManagerTest, TheBackKeyClosesTheLastShownPopupSilently) {
    // Nothing showing: nothing happens.
    world.input().injectKey(engine::Key::Escape, true);
    world.input().injectKey(engine::Key::Escape, false);
    // Two frames: one handles the release and the next carries out the hide.
    Frames(2);
    EXPECT_FALSE(ui->IsShowing());

    ui->ShowPopup(POP_UP::setting);
    ui->ShowPopup(POP_UP::tutorial);
    Frames(1);
    // Clears the history, so an empty list further down proves that closing by key made no sound.
    TakeSounds();
    world.input().injectKey(engine::Key::Escape, true);
    Frames(1);
    EXPECT_TRUE(ui->IsShowing(POP_UP::tutorial));  // on the release, not the press
    world.input().injectKey(engine::Key::Escape, false);
    Frames(2);
    EXPECT_FALSE(ui->IsShowing(POP_UP::tutorial));
    EXPECT_TRUE(ui->IsShowing(POP_UP::setting));
    EXPECT_TRUE(TakeSounds().empty());

    // Press and release arrive before the same frame and still count as one full press.
    world.input().injectKey(engine::Key::Escape, true);
    world.input().injectKey(engine::Key::Escape, false);
    Frames(2);
    EXPECT_FALSE(ui->IsShowing());
}

TEST_F(PopupManagerTest, HideAllSparesTheRateUsDialogueAndTheLoadingScreen) {
    ui->ShowPopup(POP_UP::rate_us);
    ui->ShowPopup(POP_UP::setting);
    ui->ShowPopup(POP_UP::loading);
    EventLog log;
    ui->HideAllPopup();
    // Checked without a step: unlike HidePopup, hiding everything takes effect at once.
    EXPECT_FALSE(ui->IsShowing(POP_UP::setting));
    EXPECT_TRUE(ui->IsShowing(POP_UP::rate_us));
    EXPECT_TRUE(ui->IsShowing(POP_UP::loading));
    // One event for the settings; neither the spared popups nor the panels that were not up are
    // announced.
    EXPECT_EQ(log.count(GE::hide_popup), 1);
    // The list of shown popups is left as it was.
    EXPECT_EQ(Showing(), (std::vector<POP_UP>{POP_UP::rate_us, POP_UP::setting}));
}

TEST_F(PopupManagerTest, DelaysRunInRealTimeWhileTheGameIsStopped) {
    // A time scale of 0 stops game time, so a delay measured in it would never end.
    world.time().setTimeScale(0.0f);
    ui->ShowPopup(POP_UP::note);
    ui->HidePopup(POP_UP::note, 1.5f);
    ui->ShowPopup(POP_UP::tutorial, 1.0f);
    // The checks straddle each delay. The tutorial is due at 1.0 s and is looked for after 49
    // frames (0.98 s) and 51 (1.02 s); the note goes at 1.5 s and is looked for after 74 (1.48 s)
    // and 77 (1.54 s).
    Frames(49);
    EXPECT_FALSE(ui->IsShowing(POP_UP::tutorial));
    Frames(2);
    EXPECT_TRUE(ui->IsShowing(POP_UP::tutorial));
    Frames(23);
    EXPECT_TRUE(ui->IsShowing(POP_UP::note));
    Frames(3);
    EXPECT_FALSE(ui->IsShowing(POP_UP::note));
}

// Pausing opens the settings by itself, but never on top of a popup the player already has open.
TEST_F(PopupManagerTest, PausingShowsTheSettingsUnlessAPopupIsUp) {
    ui->ShowPopup(POP_UP::hint);
    world.pause(true);
    EXPECT_FALSE(ui->IsShowing(POP_UP::setting));
    world.pause(false);
    ui->HidePopup(POP_UP::hint, 0.0f);
    // Lets the hide of the hint take effect, or it would still block the settings in the second
    // half.
    Frames(1);

    // The loading screen does not count.
    ui->ShowPopup(POP_UP::loading);
    world.pause(true);
    EXPECT_TRUE(ui->IsShowing(POP_UP::setting));
}

TEST_F(PopupManagerTest, TheStartOfASceneMovesTheCanvasToItsCamera) {
    engine::GameObject& cam = world.createObject("Main Camera");
    cam.setTag("MainCamera");
    auto& camera = cam.addComponent<engine::Camera>();
    // Posted after the camera has its tag and component, because the canvas looks for it during
    // the post; no frame runs before the checks.
    game::TheEventManager::PostGameEvent(GE::start_scene);
    auto* canvas = canvasObject->getComponent<engine::Canvas>();
    EXPECT_EQ(canvas->worldCamera.get(), &camera);
    EXPECT_EQ(canvas->sortingLayerName, "global_ui");
    EXPECT_EQ(canvas->sortingOrder, 10000);
}

TEST_F(PopupManagerTest, CountsFramesPerSecondHalfToEven) {
    auto& text = world.createObject("Fps").addComponent<engine::Text>();
    // 0.02 s frames: 50 per second.
    ui->StartRoutine(ui->CountFPS(&text));
    // Seven frames are 0.14 s, enough for the routine to report 1 / 0.02 = 50.
    Frames(7);
    EXPECT_FLOAT_EQ(ui->FPS(), 50.0f);
    EXPECT_EQ(text.text, "FPS: 50");
}

// --- fades ---

TEST_F(PopupManagerTest, TheLoadingScreenFadesAFixedStepPerFrame) {
    ui->ShowPopup(POP_UP::loading);
    loading->Show(true, game::Loading::SPEED::normal);
    EXPECT_FLOAT_EQ(loading->CoverAlpha(), 0.001f);
    Frames(49);
    EXPECT_TRUE(loading->IS_LOADING());
    Frames(1);
    EXPECT_FALSE(loading->IS_LOADING());
    EXPECT_GT(loading->imaLoading->color.a, 1.0f);

    // The caption's alpha is never reset: it rises and falls by the cover's steps.
    EXPECT_NEAR(loading->txtLoading->color.a, 1.0f + 50 * 0.02f, 1e-4f);

    loading->Show(false, game::Loading::SPEED::fast);
    EXPECT_FLOAT_EQ(loading->imaLoading->color.a, 1.0f);
    Frames(33);
    EXPECT_TRUE(loading->IS_LOADING());
    Frames(1);
    EXPECT_FALSE(loading->IS_LOADING());
    EXPECT_NEAR(loading->txtLoading->color.a, 1.0f + 50 * 0.02f - 34 * 0.03f, 1e-4f);
}

// This fade depends on time and not on the number of frames, and it leaves the image alone once it
// is done.
TEST_F(ShellFixture, TheBlackFadeRunsByTheSecondAndThenRests) {
    engine::GameObject& o = world.createObject("BlackFade");
    auto& image = o.addComponent<engine::Image>();
    auto& fade = o.addComponent<game::BlackFadeIn>();
    fade.imaBlack = &image;
    // A speed of 2 per second is 0.04 a frame, so 24 frames give 0.96. The check after 26 leaves
    // one spare frame for rounding around 1.
    fade.fSpeed = 2.0f;
    EXPECT_TRUE(fade.isDone());
    fade.FadeIn();
    Frames(24);
    EXPECT_FALSE(fade.isDone());
    EXPECT_NEAR(image.color.a, 0.96f, 1e-4f);
    Frames(2);
    EXPECT_TRUE(fade.isDone());
    EXPECT_GE(image.color.a, 1.0f);
    fade.FadeOut();
    Frames(26);
    EXPECT_TRUE(fade.isDone());
    EXPECT_LE(image.color.a, 0.0f);
    image.color.a = 0.5f;
    Frames(3);
    EXPECT_EQ(image.color.a, 0.5f);  // idle: nothing changes
}

TEST_F(ShellFixture, WithReducedMotionTheBlackFadeIsACut) {
    game::PlayerNeeds::ReducedMotion(true);
    engine::GameObject& o = world.createObject("BlackFade");
    auto& image = o.addComponent<engine::Image>();
    auto& fade = o.addComponent<game::BlackFadeIn>();
    fade.imaBlack = &image;
    fade.fSpeed = 2.0f;
    fade.FadeIn();
    Frames(1);
    EXPECT_TRUE(fade.isDone());
    EXPECT_GE(image.color.a, 1.0f);
    fade.FadeOut();
    Frames(1);
    EXPECT_TRUE(fade.isDone());
    EXPECT_LE(image.color.a, 0.0f);
}

// --- scene changes ---

class SceneFlowTest : public ShellFixture {
  protected:
    SceneFlowTest() {
        // Gameplay is the one scene with a file, which makes every other scene a missing one. Its
        // tagged camera is what the popup canvas must find after the change.
        content.write(
            "scenes/Gameplay.scene.json",
            R"({"objects": [{"name": "House"}, {"name": "Main Camera", "tag": "MainCamera",
                   "components": [{"type": "Camera"}]}]})");
        // The types are registered before anything can read the scene file that names them.
        engine::RegisterEngineTypes(registry);
        assets = std::make_unique<engine::Assets>(registry, content.root());
        scenes = std::make_unique<engine::SceneManager>(world, registry, *assets);
        game::Shell().scenes = scenes.get();
    }
    ~SceneFlowTest() override {
        // The service is cleared first, so nothing can reach the scene manager through it while
        // that is being destroyed.
        game::Shell().scenes = nullptr;
        scenes.reset();
    }
    void SetUp() override {
        Start();
        // An empty scene made in code, so there is a current one to unload or to stay in.
        world.createScene("Menu");
    }
    bool InGameplay() const { return world.findScene("Gameplay") != nullptr; }

    // Each member relies on those above it, and destruction in reverse order keeps them alive for
    // as long as they are needed.
    oldhouse_test::TempContent content;
    engine::TypeRegistry registry;
    std::unique_ptr<engine::Assets> assets;
    std::unique_ptr<engine::SceneManager> scenes;
};

TEST_F(SceneFlowTest, ANewSceneShowsOnceTheScreenIsBlack) {
    EventLog log;
    ui->ShowPopup(POP_UP::setting);
    world.time().setTimeScale(0.0f);
    ui->SCENE_MANAGER.OpenScene(SCENE::Gameplay);
    ui->SCENE_MANAGER.OpenScene(SCENE::Menu);  // ignored: a load is under way
    EXPECT_TRUE(ui->SCENE_MANAGER.IsLoadingScene());
    EXPECT_EQ(world.time().timeScale(), 1.0f);
    EXPECT_TRUE(ui->IsShowing(POP_UP::loading));

    // The fade-in runs at the normal step, whatever the countdown behind it.
    Frames(10);
    EXPECT_NEAR(loading->CoverAlpha(), 0.001f + 10 * 0.02f, 1e-4f);
    int frames = 10;
    while (!InGameplay() && frames < 200) {
        world.step();
        ++frames;
    }
    EXPECT_GE(frames, 51);
    EXPECT_LE(frames, 52);
    EXPECT_GE(loading->CoverAlpha(), 1.0f);  // black
    EXPECT_FALSE(ui->SCENE_MANAGER.IsLoadingScene());
    EXPECT_EQ(ui->SCENE_MANAGER.eCurrentScene, SCENE::Gameplay);
    EXPECT_EQ(world.findScene("Menu"), nullptr);

    // Then the popups close, the scene is announced and the screen fades out.
    Frames(2);
    EXPECT_FALSE(ui->IsShowing(POP_UP::setting));
    EXPECT_EQ(log.count(GE::start_scene), 1);
    EXPECT_NE(canvasObject->getComponent<engine::Canvas>()->worldCamera.get(), nullptr);
    Frames(60);
    EXPECT_FALSE(ui->IsShowing(POP_UP::loading));
    EXPECT_EQ(log.count(GE::start_scene), 1);
    EXPECT_EQ(scenes->pending(), 0u);
}

// The hall's projector opens the story like every other change of scene: behind the loading
// screen, replacing the scene it stands in.
TEST_F(SceneFlowTest, TheProjectorOpensTheStoryBehindTheLoadingScreen) {
    content.write("scenes/Story.scene.json", R"({"objects": [{"name": "Prologue"}]})");
    auto& projector =
        world.findScene("Menu")->createObject("projector").addComponent<game::LoadFilmScene>();
    projector.OnTap();
    EXPECT_TRUE(ui->SCENE_MANAGER.IsLoadingScene());
    EXPECT_TRUE(ui->IsShowing(POP_UP::loading));
    int frames = 0;
    while (world.findScene("Story") == nullptr && frames < 200) {
        world.step();
        ++frames;
    }
    EXPECT_GE(frames, 51) << "not before the screen is black";
    EXPECT_GE(loading->CoverAlpha(), 1.0f);
    EXPECT_EQ(ui->SCENE_MANAGER.eCurrentScene, SCENE::Story);
    EXPECT_EQ(world.findScene("Menu"), nullptr);
    EXPECT_NE(world.findObject("Prologue"), nullptr);
}

// FinalFilm has no scene file here, so the load fails. The screen must clear again, the old scene
// must stay and no start may be announced.
TEST_F(SceneFlowTest, AMissingSceneLeavesThePlayerWhereTheyWere) {
    EventLog log;
    ui->SCENE_MANAGER.OpenScene(SCENE::FinalFilm);
    // Three seconds, enough for the screen to go black and clear again.
    Frames(150);
    EXPECT_NE(world.findScene("Menu"), nullptr);
    EXPECT_FALSE(ui->SCENE_MANAGER.IsLoadingScene());
    EXPECT_FALSE(ui->IsShowing(POP_UP::loading));
    EXPECT_EQ(log.count(GE::start_scene), 0);
    // And the next scene change works.
    ui->SCENE_MANAGER.OpenScene(SCENE::Gameplay);
    // Longer than the 51 or 52 frames a change takes, so a flag left set by the failed load would
    // show up here.
    Frames(60);
    EXPECT_TRUE(InGameplay());
}

}  // namespace
}  // namespace shell_test
