#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/core/physics2d.hpp"
#include "engine/scene/assets.hpp"
#include "engine/ui/graphic.hpp"
#include "game/audio/CaptionTable.hpp"
#include "game/audio/Captions.hpp"
#include "game/audio/TheAudioManager.hpp"
#include "game/data/PlayerNeeds.hpp"
#include "game/exploration/Character.hpp"
#include "game/scenery/ItemParts.hpp"
#include "game/scenery/ItemPlayFilm.hpp"
#include "game/scenery/Picture17.hpp"
#include "game/scenery/PictureStory1.hpp"
#include "game/scenery/PlayFilm.hpp"
#include "game/shell/TheUIManager.hpp"
#include "tests/game/scenery/SceneryFixture.hpp"

namespace scenerytest {
namespace {

class FilmsTest : public SceneryTest {
  protected:
    // Asks whether the film's picture object is active, which is separate from playing: a finished
    // film can stay visible.
    bool Showing(const game::PlayFilm& film) { return film.ObjFilm->activeSelf(); }
};

TEST_F(FilmsTest, AOneTimeFilmPlaysOnceAndIsHiddenOrShownAtItsEndWhenItsRoomIsEnteredAgain) {
    // Both settings behave alike until the room is entered again, and part only there: true hides
    // the finished film, false keeps it on show.
    for (const bool disableAtInit : {true, false}) {
        SCOPED_TRACE(disableAtInit);
        game::ItemPlayFilm* projector = nullptr;
        Open([&] {
            engine::GameObject& o = Place("parlor", "projector", {3, 2});
            projector = &o.addComponent<game::ItemPlayFilm>();
            game::PlayFilm& film = MakeFilm(o, "film_home");
            film.isPlayOneTime = true;
            film.isDisableAtInit = disableAtInit;
            projector->thisPlayFilm = &film;
        });
        game::PlayFilm& film = *projector->thisPlayFilm;
        Go("parlor");
        EXPECT_FALSE(Showing(film));
        Touch(projector->gameObject());
        EXPECT_TRUE(film.isPlaying);
        EXPECT_TRUE(Showing(film));
        EXPECT_EQ(film.iCountPlayed, 1);
        Touch(projector->gameObject());
        EXPECT_EQ(film.iCountPlayed, 1) << "a start while it plays is ignored";
        StepSeconds(1.2f);
        EXPECT_TRUE(film.isComplete);
        EXPECT_FALSE(film.isPlaying);
        Touch(projector->gameObject());
        EXPECT_EQ(film.iCountPlayed, 1) << "it has had its one showing";
        // The choice between hiding and showing is made on entering, so the room has to be left
        // first.
        Go("yard");
        Go("parlor");
        EXPECT_EQ(Showing(film), !disableAtInit);
        // The time matters only for the film that stays visible, which must stand at 1.0, its end.
        // For the hidden film the value is compared with itself, so no particular time is
        // required.
        EXPECT_DOUBLE_EQ(film.thisFilmPlayer->time(),
                         disableAtInit ? film.thisFilmPlayer->time() : 1.0);
    }
}

TEST_F(FilmsTest, ARepeatableFilmPlaysAgainAndLeavingItsRoomMidwayStartsItOver) {
    game::ItemPlayFilm* gramophone = nullptr;
    Open([&] {
        engine::GameObject& o = Place("parlor", "gramophone", {3, 2});
        gramophone = &o.addComponent<game::ItemPlayFilm>();
        gramophone->thisPlayFilm = &MakeFilm(o, "film_gramophone");
    });
    game::PlayFilm& film = *gramophone->thisPlayFilm;
    Go("parlor");
    Touch(gramophone->gameObject());
    StepSeconds(1.2f);
    Touch(gramophone->gameObject());
    EXPECT_EQ(film.iCountPlayed, 2);
    StepSeconds(1.2f);

    // The two finished showings are wiped by hand, so that the next start counts as a first one
    // and leaving early finds an unfinished film.
    film.isComplete = false;
    film.iCountPlayed = 0;
    Touch(gramophone->gameObject());
    // At 0.3 seconds the film is still running, so going to the yard interrupts it.
    StepSeconds(0.3f);
    Go("yard");
    EXPECT_FALSE(film.isPlaying);
    EXPECT_EQ(film.iCountPlayed, 0) << "reset when its room was left unfinished";
    Go("parlor");
    Touch(gramophone->gameObject());
    EXPECT_TRUE(film.isPlaying);
}

// A film's sound is written on the caption line as the film starts, with captions on.
TEST_F(FilmsTest, AFilmWithASoundHasItsWordsOnTheCaptionLine) {
    game::ItemPlayFilm* window = nullptr;
    game::ItemPlayFilm* puppets = nullptr;
    game::CaptionTable table;
    Open([&] {
        engine::GameObject& o = Place("parlor", "skylight", {3, 2});
        window = &o.addComponent<game::ItemPlayFilm>();
        window->thisPlayFilm = &MakeFilm(o, "film_skylight");
        auto& sound =
            window->thisPlayFilm->thisFilmPlayer->gameObject().addComponent<engine::AudioSource>();
        sound.clip = Clip("caw");
        engine::GameObject& p = Place("parlor", "projector", {-3, 2});
        puppets = &p.addComponent<game::ItemPlayFilm>();
        puppets->thisPlayFilm = &MakeFilm(p, "film_home");
    });
    table.LIST_SOUND = {{Clip("caw"), "Caws and beating wings"}};
    audio->thisCaptionTable = &table;
    game::PlayerNeeds::Captions(true);
    Go("parlor");
    Touch(puppets->gameObject());
    EXPECT_EQ(game::Captions::Current(*world), "") << "a silent film says nothing";
    StepSeconds(1.2f);
    Touch(window->gameObject());
    ASSERT_TRUE(window->thisPlayFilm->isPlaying);
    EXPECT_EQ(game::Captions::Current(*world), "Caws and beating wings");
    game::PlayerNeeds::Captions(false);
    game::Captions::Clear();
}

TEST_F(FilmsTest, AFilmThatStartsByItselfWaitsUntilTheSceneHasSettled) {
    game::PlayFilm* candles = nullptr;
    Open([&] {
        // The film hangs on the yard itself, the room the game starts in, so its first entry falls
        // within the scene's set-up. It starts only on a later return.
        candles = &MakeFilm(Room("yard"), "candles");
        candles->isPlayAtAwake = true;
        candles->isPlayOneTime = true;
    });
    EXPECT_EQ(candles->iCountPlayed, 0) << "not in the starting room's set-up";
    Go("parlor");
    Go("yard");
    EXPECT_EQ(candles->iCountPlayed, 1);
}

TEST_F(FilmsTest, TheCharacterWalkingIntoAZoneTwiceWithinItsPauseStartsTheFilmOnce) {
    game::PlayFilmTrigger* zone = nullptr;
    game::PlayFilm* crow = nullptr;
    Open([&] {
        engine::GameObject& z = Place("yard", "crow_zone", {3, 0});
        z.getComponent<engine::BoxCollider2D>()->isTrigger = true;
        zone = &z.addComponent<game::PlayFilmTrigger>();
        // The pause is 20 seconds. The second entry comes a few steps after the first and is
        // ignored, while the third comes after 21 seconds and counts.
        zone->fLoopTime = 20.0f;
        crow = &MakeFilm(Room("yard"), "film_crow");
        zone->thisFilm = crow;
        engine::GameObject& mira = CharacterOf("yard")->gameObject();
        // The character gets a collider and a body so that the zone can notice her. The body is
        // kinematic because the test places her by position and no force should move her.
        mira.addComponent<engine::BoxCollider2D>();
        mira.addComponent<engine::Rigidbody2D>().bodyType =
            engine::Rigidbody2D::BodyType::Kinematic;
    });
    engine::Transform& mira = CharacterOf("yard")->transform();
    const auto walkTo = [&](float x) {
        mira.setPosition({x, 0, 0});
        // The steps let the physics see the new position. Without them a walk out and back would
        // look like no movement at all.
        Step(2);
    };
    walkTo(3);
    EXPECT_EQ(crow->iCountPlayed, 1);
    walkTo(-3);
    walkTo(3);
    EXPECT_EQ(crow->iCountPlayed, 1) << "still within the pause";
    StepSeconds(21.0f);
    // She stood in the zone through the whole wait, and that starts nothing: a fresh entry is
    // needed, so she must walk out first.
    walkTo(-3);
    walkTo(3);
    EXPECT_EQ(crow->iCountPlayed, 2);
}

TEST_F(FilmsTest, AStoryPictureShowsItsLinesAndTheLastTapLeadsBack) {
    // The handle below is made from a raw pointer, so this owner is declared outside the callable
    // to keep the text alive for the whole test.
    std::shared_ptr<engine::TextAsset> lines = std::make_shared<engine::TextAsset>();
    // Each leading star marks a new line of the story and is not part of the text shown.
    lines->text = "* one\n* two\n* three\n";
    game::PictureStory1* photo = nullptr;
    engine::GameObject* next = nullptr;
    Open([&] {
        engine::GameObject& view = Room("p_lock");
        photo = &view.addComponent<game::PictureStory1>();
        photo->thisCamera = RoomNamed("p_lock")->thisRoomCamera;
        photo->thisStoryData.thisIntroTxtFile = engine::Handle<engine::TextAsset>(lines.get());
        engine::GameObject& words = Obj("words", &view);
        photo->txtContent = &words.addComponent<engine::Text>();
        next = &Place("p_lock", "next", {3, -3});
        photo->objButtonNext = next;
    });
    // The view is opened from the parlor, which makes the parlor the room that the last tap
    // returns to.
    Go("parlor");
    Go("p_lock");
    EXPECT_EQ(photo->txtContent->text, "one");
    TapWorld(*RoomNamed("p_lock")->thisRoomCamera, {400, 3});  // beside the target
    EXPECT_EQ(photo->txtContent->text, "one");
    Touch(*next);
    EXPECT_EQ(photo->txtContent->text, "two");
    Touch(*next);
    EXPECT_EQ(photo->txtContent->text, "three");
    EXPECT_EQ(CurrentName(), "p_lock");
    Touch(*next);
    Step();
    EXPECT_EQ(CurrentName(), "parlor");
    Go("p_lock");
    EXPECT_EQ(photo->txtContent->text, "one") << "it starts over each time it is opened";
}

// Once its time is out the timer hides its object, which counts again when shown, or destroys
// it.
TEST_F(FilmsTest, ATimerHidesOrDestroysItsObjectOnceItsTimeIsOut) {
    using MODE = game::TimeLife::ACTIVE;
    for (const MODE mode : {MODE::ACTIVE, MODE::DESTROY}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Open([&] {
            engine::GameObject& o = Place("parlor", "spark", {1, 1});
            auto& timer = o.addComponent<game::TimeLife>();
            timer.eActive = mode;
            timer.fTimelife = 0.5f;
            o.setActive(false);  // counts from when it is shown
        });
        const auto* timer = world->findObjectOfType<game::TimeLife>(true);
        ASSERT_NE(timer, nullptr);
        const engine::Handle<engine::GameObject> spark(&timer->gameObject());
        Go("parlor");
        spark->setActive(true);
        StepSeconds(0.3f);
        ASSERT_TRUE(spark);
        EXPECT_TRUE(spark->activeSelf());
        StepSeconds(0.4f);
        if (mode == MODE::DESTROY) {
            EXPECT_FALSE(spark) << "destroyed, not only hidden";
            continue;
        }
        ASSERT_TRUE(spark);
        EXPECT_FALSE(spark->activeSelf());
        spark->setActive(true);
        StepSeconds(0.3f);
        EXPECT_TRUE(spark->activeSelf()) << "shown again, it counts from the start";
        StepSeconds(0.4f);
        EXPECT_FALSE(spark->activeSelf());
    }
}

// The second story picture shows its board with the lines, and its last tap hides the board
// and starts its film instead of leading back.
TEST_F(FilmsTest, TheSecondStoryPictureEndsInItsFilmAndStaysWhereItIs) {
    std::shared_ptr<engine::TextAsset> lines = std::make_shared<engine::TextAsset>();
    lines->text = "* one\n* two\n";
    game::PictureStory2_Lorento* photo = nullptr;
    engine::GameObject* next = nullptr;
    Open([&] {
        engine::GameObject& view = Room("p_lock");
        photo = &view.addComponent<game::PictureStory2_Lorento>();
        photo->thisCamera = RoomNamed("p_lock")->thisRoomCamera;
        photo->thisStoryData.thisIntroTxtFile = engine::Handle<engine::TextAsset>(lines.get());
        engine::GameObject& board = Obj("board", &view);
        board.setActive(false);
        photo->objBoardText = &board;
        photo->txtContent = &Obj("words", &board).addComponent<engine::Text>();
        photo->thisPlayFilm = &MakeFilm(view, "film_letter");
        next = &Place("p_lock", "next", {3, -3});
        photo->objButtonNext = next;
    });
    Go("parlor");
    Go("p_lock");
    EXPECT_TRUE(photo->objBoardText->activeSelf());
    EXPECT_EQ(photo->txtContent->text, "one");
    EXPECT_FALSE(photo->thisPlayFilm->isPlaying);
    Touch(*next);
    EXPECT_EQ(photo->txtContent->text, "two");
    Touch(*next);
    Step();
    EXPECT_FALSE(photo->objBoardText->activeSelf());
    EXPECT_TRUE(photo->thisPlayFilm->isPlaying);
    EXPECT_EQ(CurrentName(), "p_lock");
}

TEST_F(FilmsTest, ThePaintingTakesACutPerTouchAndSpendsTheScissorsOnlyOnTheLast) {
    game::Picture17* painting = nullptr;
    game::Closet* safe = nullptr;
    const auto furnish = [&] {
        engine::GameObject& o = Place("yard", "painting", {3, 2});
        painting = &o.addComponent<game::Picture17>();
        painting->thisCollectionItemData = Def("ring");
        // Four pictures stand for three cuts: index 0 is the untouched painting and index 3 the
        // fully cut one.
        for (int i = 0; i < 4; ++i)
            painting->LIST_PIECES.emplace_back(&Obj("stage" + std::to_string(i), &o));
        engine::GameObject& knife = Obj("knife", &o);
        // The knife lives 0.2 seconds, well within the half second waited after each touch, so it
        // is gone again before the next cut.
        knife.addComponent<game::TimeLife>().fTimelife = 0.2f;
        painting->objKnifeAnimation = &knife;
        painting->auCutting = Clip("snip");
        safe = &MakeCloset(o, "");
        painting->thisCloset = safe;
    };
    Open(furnish);
    // Gives the highest index among the active pictures, or -1 when none is active. It reads the
    // captured pointer anew on each call, so it also works after the restart.
    const auto stage = [&] {
        int shown = -1;
        for (std::size_t i = 0; i < painting->LIST_PIECES.size(); ++i)
            if (painting->LIST_PIECES[i]->activeSelf()) shown = static_cast<int>(i);
        return shown;
    };
    EXPECT_EQ(stage(), 0);
    Touch(painting->gameObject());
    StepSeconds(0.5f);
    EXPECT_EQ(stage(), 0) << "nothing chosen, nothing cut";
    Give({"ring"});
    Choose("ring");
    // Cuts 1 and 2 only advance the picture and leave the scissors unused, so they stay chosen for
    // the next touch. Cut 3 uses them up and opens the safe.
    for (int cut = 1; cut <= 3; ++cut) {
        Touch(painting->gameObject());
        EXPECT_TRUE(painting->objKnifeAnimation->activeSelf());
        StepSeconds(0.5f);
        EXPECT_FALSE(painting->objKnifeAnimation->activeSelf()) << "the knife hides itself";
        EXPECT_EQ(stage(), cut);
        EXPECT_EQ(Def("ring")->IS_USED(), cut == 3);
        EXPECT_EQ(safe->isOpening(), cut == 3);
    }
    // The sounds are read here for the first time, so the total also covers the early touch with
    // nothing chosen, which must have been silent.
    EXPECT_EQ(Count(Sounds(), "snip"), 3);

    Restart();
    EXPECT_EQ(stage(), 3);
    EXPECT_TRUE(safe->isOpening());
}

TEST_F(FilmsTest, TheAltarEndsTheGameOnTheTouchThatLaysDownTheLastRelic) {
    game::OldTemple* altar = nullptr;
    Open([&] {
        altar = &Place("yard", "altar", {3, 2}).addComponent<game::OldTemple>();
        altar->thisPartManager.ARRAY_COLLECTION_ITEM_DATA = {Def("gem"), Def("ring")};
    });
    Give({"gem", "ring"});
    Choose("gem");
    Touch(altar->gameObject());
    EXPECT_FALSE(ui->SCENE_MANAGER.IsLoadingScene());
    Choose("ring");
    // No further touch is needed, unlike the mended clock in the closet tests: laying down the
    // last item starts the loading at once.
    Touch(altar->gameObject());
    EXPECT_TRUE(ui->SCENE_MANAGER.IsLoadingScene());
}

}  // namespace
}  // namespace scenerytest
