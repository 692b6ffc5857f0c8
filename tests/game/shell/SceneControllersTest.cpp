#include <gtest/gtest.h>

#include "game/shell/MainCode_FinalFilm.hpp"
#include "game/shell/MainCode_Intro.hpp"
#include "game/shell/MainCode_Menu.hpp"
#include "game/shell/MainCode_TheEnd.hpp"
#include "game/shell/TheTextStoryData.hpp"
#include "game/shell/TrimText.hpp"
#include "tests/game/shell/ShellFixture.hpp"

namespace shell_test {
namespace {

using game::MainCode_Menu;

// The tints expected on the Play button: white with a playing time of 3, grey with 0 or after a
// reset.
const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// --- the story splitter ---

TEST(TrimText, SplitsAtAsterisksAndTrimsEachPage) {
    // One raw story text and the exact pages the splitter must return for it.
    struct Case {
        const char* text;
        std::vector<std::string> pages;
    };
    // The rows fix the splitting rules. An asterisk separates pages whether or not spaces surround
    // it; spaces, tabs and line breaks go from both ends of a page but stay inside it; text before
    // the first asterisk is a page of its own; a page left blank is dropped. So "* \n * \n *"
    // gives blank pieces alone and ends as an empty list.
    const Case cases[] = {
        {"*  The letter.\n\n *\tHeron Lane at dusk. \r\n*\n  The gate slams.  \n",
         {"The letter.", "Heron Lane at dusk.", "The gate slams."}},
        {"  \n\t *First*Second", {"First", "Second"}},
        {"Before any asterisk * after", {"Before any asterisk", "after"}},
        {"line one\n  line two *", {"line one\n  line two"}},
        {"* \n * \n *", {}},
        {"", {}},
    };
    const game::TrimText trim;
    // The rows have no names, so the raw text is streamed into the failure message to tell which
    // one broke.
    for (const Case& c : cases) EXPECT_EQ(trim.GetArrayString(c.text), c.pages) << c.text;
}

// Reading a page also moves the position, and the position is clamped to the pages. The sequence
// matters here: each expectation starts from where the call before it left the story.
TEST(TheTextStoryData, StepsThroughThePagesAndStopsAtTheEnd) {
    auto file = std::make_shared<engine::TextAsset>();
    file->text = "*one *two *three";
    game::TheTextStoryData story;
    // The asset is set before Start, after which the pages can be counted. The story is given the
    // raw pointer, so the local shared_ptr has to outlive it.
    story.thisIntroTxtFile = file.get();
    story.Start();
    ASSERT_EQ(story.iTotalIntroText(), 3);
    // With three pages, 7 is clamped to the last page and -2 to the first. The next step after -2
    // therefore gives "two".
    EXPECT_EQ(story.GetText(7), "three");
    EXPECT_TRUE(story.isLastIntroText());
    EXPECT_EQ(story.GetText(-2), "one");
    EXPECT_EQ(story.GetNextIntroText(), "two");
    EXPECT_EQ(story.GetNextIntroText(), "three");
    EXPECT_FALSE(story.isComplete());
    // Standing on the last page is not yet complete. It takes one more step, which returns an
    // empty string and leaves the index at 3, one past the last page.
    EXPECT_EQ(story.GetNextIntroText(), "");
    EXPECT_TRUE(story.isComplete());
    // Never beyond the pages.
    EXPECT_EQ(story.GetNextIntroText(), "");
    EXPECT_EQ(story.Index(), 3);

    // With no text file the story has no pages, and both ways of reading give an empty string
    // instead of failing.
    game::TheTextStoryData empty;
    empty.Start();
    EXPECT_EQ(empty.GetText(0), "");
    EXPECT_EQ(empty.GetNextIntroText(), "");
}

// --- the menu ---

class MenuTest : public ShellFixture {
  protected:
    // Start loads the stored record, so it has to come before BuildMenu, whose playing time would
    // otherwise be overwritten by the load.
    void SetUp() override { Start(); }

    // A menu scene as authored: the six buttons and the loading bar's cover.
    MainCode_Menu& BuildMenu(int playingTime) {
        // Written before the menu component exists, so the menu can't pick up an older value.
        data->PLAYER_DATA.iPlayingTime = playingTime;
        engine::GameObject& root = world.createObject("Menu");
        // The scope stays open until the function returns, so the buttons and the cover are
        // attached before it closes.
        engine::World::BuildScope build(world);
        MainCode_Menu& menu = root.addComponent<MainCode_Menu>();
        menu.buPlay = AddButton(root, "Play");
        menu.buTutorial = AddButton(root, "Tutorial");
        menu.buSetting = AddButton(root, "Setting");
        menu.buNewGame = AddButton(root, "NewGame");
        menu.buShop = AddButton(root, "Shop");
        menu.buFreeCoin = AddButton(root, "FreeCoin");
        engine::GameObject& cover = world.createObject("LoadingPopup", &root);
        menu.thisLoadingBar.objLoadingPopup = &cover;
        // The bar is a child of the cover and disappears with it when the cover is switched off.
        menu.thisLoadingBar.imaLoading =
            &world.createObject("Bar", &cover).addComponent<engine::Image>();
        return menu;
    }
    engine::Color PlayTint(const MainCode_Menu& menu) const {
        // AddButton puts the image on the button's own object, so the tint is read there and not
        // from the label.
        return menu.buPlay->gameObject().getComponent<engine::Image>()->color;
    }
};

// With a playing time of 0 there is nothing to continue: Play sounds but opens nothing, while New
// Game resets and loads at once, without the note that asks first.
TEST_F(MenuTest, AFirstLaunchGoesStraightToTheStory) {
    MainCode_Menu& menu = BuildMenu(0);
    // Eleven frames are 0.22 s; ten would fall exactly on the limit.
    Frames(11);  // the tint waits 0.2 s for the record
    EXPECT_EQ(PlayTint(menu), kGrey);
    EXPECT_EQ(world.time().targetFrameRate(), 60);

    // Empties the sound history, so the next reading holds the click alone.
    TakeSounds();
    Click(menu.buPlay);
    EXPECT_FALSE(ui->SCENE_MANAGER.IsLoadingScene());
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"audio/ui_click.wav"});

    EventLog log;
    Click(menu.buNewGame);
    EXPECT_EQ(log.count(GE::reset_game), 1);
    EXPECT_FALSE(ui->IsShowing(POP_UP::note));
    EXPECT_TRUE(ui->SCENE_MANAGER.IsLoadingScene());
}

// With progress to lose, New Game only opens the note. The reset and the scene load must not
// happen until the player agrees, and here the player goes back.
TEST_F(MenuTest, ALaterLaunchContinuesAndAsksBeforeANewGame) {
    MainCode_Menu& menu = BuildMenu(3);
    Frames(11);
    EXPECT_EQ(PlayTint(menu), kWhite);

    EventLog log;
    Click(menu.buNewGame);
    EXPECT_TRUE(ui->IsShowing(POP_UP::note));
    EXPECT_EQ(note->CurrentNote(), game::Note::NOTE::new_game);
    EXPECT_EQ(log.count(GE::reset_game), 0);
    // The note was shown just now and needs a frame for its start step, which binds the Back
    // button.
    Frames(1);
    Click(note->buBack);
    Frames(1);
    EXPECT_FALSE(ui->IsShowing(POP_UP::note));
    EXPECT_EQ(data->PLAYER_DATA.iPlayingTime, 3);
    EXPECT_FALSE(ui->SCENE_MANAGER.IsLoadingScene());

    // A reset elsewhere greys the Play button at once.
    data->ResetAllData();
    // No frame runs between the reset and this reading, so the menu has to repaint when the reset
    // happens and not by polling later.
    EXPECT_EQ(PlayTint(menu), kGrey);
}

// A playing time of 1 is the smallest that lets Play continue. One frame is enough, as the press
// does not depend on the delayed tint.
TEST_F(MenuTest, PlayOpensTheHouseOnceThePlayerHasPlayed) {
    MainCode_Menu& menu = BuildMenu(1);
    Frames(1);
    Click(menu.buPlay);
    EXPECT_TRUE(ui->SCENE_MANAGER.IsLoadingScene());
}

TEST_F(MenuTest, TheOtherButtonsOpenTheirPopups) {
    MainCode_Menu& menu = BuildMenu(0);
    Frames(1);
    Click(menu.buTutorial);
    Click(menu.buSetting);
    Click(menu.buShop);
    Click(menu.buFreeCoin);
    // The list is in the order of the presses, and opening one popup does not close those before
    // it.
    EXPECT_EQ(ui->ShowingPopups(), (std::vector<POP_UP>{POP_UP::tutorial, POP_UP::setting,
                                                        POP_UP::shop, POP_UP::free_golds}));
}

// The bar's loaded flag is static, so it outlives the menu that set it. ShellFixture resets it
// before each test, which makes every test a new run.
TEST_F(MenuTest, TheLoadingBarCoversTheFirstMenuOfARunOnly) {
    MainCode_Menu& menu = BuildMenu(0);
    engine::GameObject* cover = menu.thisLoadingBar.objLoadingPopup.get();
    Frames(1);
    EXPECT_TRUE(cover->activeSelf());
    // The fill reaches one half after 1.5 s, so the whole bar takes 3 s. The further 76 frames
    // bring the count to 151, or 3.02 s, just past its end.
    Frames(75);  // 1.5 s
    EXPECT_NEAR(menu.thisLoadingBar.imaLoading->fillAmount, 0.5f, 0.01f);
    EXPECT_TRUE(cover->activeSelf());
    Frames(76);
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_TRUE(MainCode_Menu::LoadingBar::IsLoaded());

    // The menu opened again in the same run.
    world.destroy(menu.gameObject());
    Frames(1);
    // Built with the same playing time as the first menu, so the loaded flag is what makes the
    // second cover drop on its first frame.
    MainCode_Menu& again = BuildMenu(0);
    engine::GameObject* secondCover = again.thisLoadingBar.objLoadingPopup.get();
    Frames(1);
    EXPECT_FALSE(secondCover->activeSelf());
}

// --- the intro story ---

class IntroTest : public ShellFixture {
  protected:
    void SetUp() override {
        Start();
        story = std::make_shared<engine::TextAsset>();
        // The text opens with an asterisk, yet this gives three pages, because the blank piece
        // before it is dropped.
        story->text = "* The letter. * Heron Lane. * The gate slams.";
        engine::GameObject& root = world.createObject("Intro");
        engine::World::BuildScope build(world);
        intro = &root.addComponent<game::MainCode_Intro>();
        intro->buSetting = AddButton(root, "Setting");
        intro->buNextIntroText = AddButton(root, "Next");
        intro->thisTextIntro.thisIntroTxtFile = story.get();
        engine::GameObject& panel = world.createObject("TextPanel", &root);
        intro->objTextIntroUI = &panel;
        intro->txtIntroText = &world.createObject("Text", &panel).addComponent<engine::Text>();
        intro->imaIntroPicture =
            &world.createObject("Picture", &root).addComponent<engine::Image>();
        // Two pictures for three pages: the last page keeps the second.
        for (const char* path : {"letter.png", "lane.png"}) {
            pictures.push_back(std::make_shared<engine::Sprite>());
            // The sprites hold no image data; the path is there so that Picture can tell them
            // apart.
            pictures.back()->path = path;
            intro->ListIntroSprite.emplace_back(pictures.back().get());
        }
        intro->auStarting = clips["starting"];
        intro->auEnding = clips["ending"];
    }
    std::string Page() const { return intro->txtIntroText->text; }
    std::string Picture() const {
        const engine::Sprite* sprite = intro->imaIntroPicture->sprite.get();
        // An image without a sprite reads as an empty path, so a failed comparison reports text
        // instead of dereferencing null.
        return sprite != nullptr ? sprite->path : "";
    }

    // The fixture owns the story and the pictures, as the intro is given raw pointers to them.
    std::shared_ptr<engine::TextAsset> story;
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
    game::MainCode_Intro* intro = nullptr;
};

// Follows the story from the first page to the scene change. The fourth step, past the last of
// three pages, is the one that plays the ending sound, resets the game and starts loading.
TEST_F(IntroTest, PagesThenAResetAndTheHouse) {
    TakeSounds();
    Frames(1);
    EXPECT_EQ(Page(), "The letter.");
    EXPECT_EQ(Picture(), "letter.png");
    // The first page is already written while its panel is still hidden. The 101 frames that
    // follow are 2.02 s, just beyond the wait.
    EXPECT_FALSE(intro->objTextIntroUI->activeSelf());
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"audio/starting.wav"});
    Frames(101);
    EXPECT_TRUE(intro->objTextIntroUI->activeSelf());  // after 2 s

    Click(intro->buNextIntroText);
    EXPECT_EQ(Page(), "Heron Lane.");
    EXPECT_EQ(Picture(), "lane.png");
    Click(intro->buNextIntroText);
    EXPECT_EQ(Page(), "The gate slams.");
    EXPECT_EQ(Picture(), "lane.png");
    // Drops the clicks of the two earlier pages, so the list below holds the last press alone: its
    // click first, then the ending sound.
    TakeSounds();
    EventLog log;
    Click(intro->buNextIntroText);
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"audio/ui_click.wav", "audio/ending.wav"}));
    EXPECT_EQ(log.count(GE::reset_game), 1);
    EXPECT_TRUE(ui->SCENE_MANAGER.IsLoadingScene());

    // Presses while the house loads change nothing.
    Click(intro->buNextIntroText);
    Click(intro->buNextIntroText);
    EXPECT_EQ(log.count(GE::reset_game), 1);
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(Picture(), "lane.png");

    // The Setting button still works while the scene change is under way.
    Click(intro->buSetting);
    EXPECT_TRUE(ui->IsShowing(POP_UP::setting));
}

// --- the end scenes ---

TEST_F(ShellFixture, TheEndShowsTheRatingAndOpensItsLinks) {
    Start();
    LinkLog links;
    game::InfoGame info;
    info.strLinkLike = "https://example.org/like";
    info.strLinkMoreGame = "https://example.org/more";
    info.strWebsite = "https://example.org";
    info.strPrivacyPolicyLink = "https://example.org/privacy";
    info.strEmailReport = "care@example.org";
    info.LINK_GAME = {"https://example.org/first", "https://example.org/second"};
    data->INFO_GAME_MANAGER.AddItem(engine::Handle<game::InfoGame>(&info));

    engine::GameObject& root = world.createObject("TheEnd");
    game::MainCode_TheEnd* end = nullptr;
    {
        engine::World::BuildScope build(world);
        end = &root.addComponent<game::MainCode_TheEnd>();
        end->buLikeUs = AddButton(root, "Like");
        end->buMoreGame = AddButton(root, "More");
        end->buWebsite = AddButton(root, "Web");
        end->buEmail = AddButton(root, "Email");
        end->buPrivacy = AddButton(root, "Privacy");
        end->buSetting = AddButton(root, "Setting");
        end->buWrenhollow1 = AddButton(root, "First");
        end->buWrenhollow2 = AddButton(root, "Second");
    }
    Frames(1);
    EXPECT_FALSE(ui->IsShowing(POP_UP::rate_us)) << "the end is seen before the question";
    Frames(static_cast<int>(game::MainCode_TheEnd::kRateUsDelay / 0.02f) + 2);
    EXPECT_TRUE(ui->IsShowing(POP_UP::rate_us));

    for (const auto* bu : {&end->buLikeUs, &end->buMoreGame, &end->buWebsite, &end->buPrivacy,
                           &end->buWrenhollow1, &end->buWrenhollow2, &end->buEmail})
        Click(*bu);
    ASSERT_EQ(links.links.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(links.links.begin(), links.links.end() - 1),
              (std::vector<std::string>{info.strLinkLike, info.strLinkMoreGame, info.strWebsite,
                                        info.strPrivacyPolicyLink, info.LINK_GAME[0],
                                        info.LINK_GAME[1]}));
    EXPECT_EQ(links.links.back().rfind("mailto:care@example.org", 0), 0u);
    Click(end->buSetting);
    EXPECT_TRUE(ui->IsShowing(POP_UP::setting));
}

TEST_F(ShellFixture, TheFinalFilmsEndSavesAndOpensTheEnd) {
    Start();
    data->PLAYER_DATA.iPlayingTime = 9;
    auto& film = world.createObject("FinalFilm").addComponent<game::MainCode_FinalFilm>();
    // Called directly, before the film has run a frame: saving and opening the next scene must not
    // depend on its start step.
    film.EndGame();
    EXPECT_TRUE(ui->SCENE_MANAGER.IsLoadingScene());
    Frames(2);
    // Reads the stored record back instead of looking at the one in memory, which would hold 9
    // even without a save.
    const auto stored = data->ReadPlayerData();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->iPlayingTime, 9);
}

}  // namespace
}  // namespace shell_test
