#include <gtest/gtest.h>

#include "engine/platform/atomic_file.hpp"
#include "engine/platform/data_dir.hpp"
#include "engine/platform/preference_store.hpp"
#include "game/data/PlayerNeeds.hpp"
#include "game/shell/InfoGameLinks.hpp"
#include "tests/game/shell/ShellFixture.hpp"

namespace shell_test {
namespace {

using game::InfoGameLinks;
using game::Note;
using game::RateUs;

// The links all differ from one another, so a button that opens the wrong one cannot pass.
game::InfoGame MakeRecord() {
    game::InfoGame info;
    info.NAME_GAME = "The Old House";
    info.strLinkMoreGame = "https://example.org/games";
    info.strLinkLike = "https://example.org/store/old-house";
    info.strFacebook = "https://example.org/social/old-house";
    info.strWebsite = "https://example.org";
    info.strPrivacyPolicyLink = "https://example.org/privacy";
    info.strEmailReport = "care@example.org";
    info.LINK_GAME = {"https://example.org/store/first", "https://example.org/store/second"};
    return info;
}

class PopupsTest : public ShellFixture {
  protected:
    void SetUp() override {
        Start();
        // The manager gets a handle to the fixture's own `info`, and tests rely on that: a link
        // changed there later is what the next click uses.
        data->INFO_GAME_MANAGER.AddItem(engine::Handle<game::InfoGame>(&info));
        // A fixed platform and version keep texts built from them, such as "Version 1.2.0", the
        // same on every machine.
        world.app().platformName = "Linux";
        world.app().version = "1.2.0";
    }
    // Shows a panel and runs the frame in which its start step binds the buttons.
    void Open(POP_UP kind) {
        ui->ShowPopup(kind);
        Frames(1);
    }
    // The caption is a text among the button's children and is read without a check, so the button
    // passed in must have one.
    std::string Label(const engine::Handle<engine::Button>& b) const {
        return b->gameObject().getComponentInChildren<engine::Text>(true)->text;
    }

    game::InfoGame info = MakeRecord();
    LinkLog links;
};

TEST_F(PopupsTest, TheSettingsSwitchMusicAndSoundAndSayWhichIsOn) {
    Open(POP_UP::setting);
    EXPECT_EQ(Label(setting->buMusic), "Music on");
    EXPECT_EQ(Label(setting->buSound), "Sound on");
    EXPECT_EQ(setting->txtVersion->text, "Version 1.2.0");

    Click(setting->buMusic);
    // One click has to reach three places: the audio manager, the record that gets saved, and the
    // source that is playing.
    EXPECT_TRUE(audio->MUSIC.Mute());
    EXPECT_TRUE(data->PLAYER_DATA.bMusicMuted);
    EXPECT_TRUE(musicSource->mute);
    EXPECT_EQ(Label(setting->buMusic), "Music off");
    EXPECT_EQ(setting->buMusic->gameObject().getComponent<engine::Image>()->color,
              (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    // The muted button is tinted to 0.5, so a red value above 0.65 keeps the word lighter than
    // what lies behind it.
    EXPECT_GT(setting->txtMusic()->color.r, 0.65f) << "the word stays readable on the grey button";
    Click(setting->buMusic);
    EXPECT_FALSE(audio->MUSIC.Mute());
    EXPECT_EQ(Label(setting->buMusic), "Music on");
    EXPECT_EQ(setting->txtMusic()->color, (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));

    Click(setting->buSound);
    EXPECT_TRUE(data->PLAYER_DATA.bSoundMuted);
    EXPECT_EQ(Label(setting->buSound), "Sound off");

    // Shown again after the record changed elsewhere (a reset): the labels follow it.
    ui->HidePopup(POP_UP::setting, 0.0f);
    Frames(1);
    data->PLAYER_DATA.bSoundMuted = false;
    Open(POP_UP::setting);
    EXPECT_EQ(Label(setting->buSound), "Sound on");
}

TEST_F(PopupsTest, TheNeedsButtonsSayTheirStateKeepItAndSizeTheText) {
    Open(POP_UP::setting);
    EXPECT_EQ(Label(setting->buTextSize), "Text: normal");
    EXPECT_EQ(Label(setting->buMotion), "Motion: full");
    EXPECT_EQ(Label(setting->buCaptions), "Captions off");
    const float normalPixels = setting->txtVersion->pixelFontSize();

    const struct {
        const char* label;
        float scale;
    } sizes[] = {{"Text: large", 1.25f}, {"Text: larger", 1.5f}, {"Text: normal", 1.0f}};
    for (const auto& size : sizes) {
        Click(setting->buTextSize);
        EXPECT_EQ(Label(setting->buTextSize), size.label);
        EXPECT_FLOAT_EQ(engine::Text::textScale(), size.scale);
    }
    Click(setting->buTextSize);
    EXPECT_FLOAT_EQ(setting->txtVersion->pixelFontSize(), 1.25f * normalPixels)
        << "every text is drawn at the size";

    Click(setting->buMotion);
    Click(setting->buCaptions);
    EXPECT_EQ(Label(setting->buMotion), "Motion: reduced");
    EXPECT_EQ(Label(setting->buCaptions), "Captions on");
    engine::PreferenceStore kept(dataDir / engine::PreferenceStore::kFileName);
    EXPECT_EQ(kept.getInt(game::PlayerNeeds::kTextSizeKey), 1);
    EXPECT_EQ(kept.getInt(game::PlayerNeeds::kReducedMotionKey), 1);
    EXPECT_EQ(kept.getInt(game::PlayerNeeds::kCaptionsKey), 1);
    engine::Text::setTextScale(1.0f);
}

TEST_F(PopupsTest, TheSettingsButtonsReachTheLinksAndThePopups) {
    Open(POP_UP::setting);
    // Drops the sounds made by opening the panel, so that the count of four further down covers
    // the clicks alone.
    TakeSounds();
    Click(setting->buFacebook);
    Click(setting->buMoregame);
    Click(setting->buLike);
    EXPECT_EQ(links.links,
              (std::vector<std::string>{info.strFacebook, info.strLinkMoreGame, info.strLinkLike}));
    Click(setting->buBugReport);
    ASSERT_EQ(links.links.size(), 4u);
    // Searching backwards from position 0 can only match at the start, so this asks whether the
    // link begins with the mail address and a subject.
    EXPECT_EQ(links.links[3].rfind("mailto:care@example.org?subject=", 0), 0u);
    EXPECT_EQ(TakeSounds().size(), 4u);  // a click each

    Click(setting->buTutorial);
    Click(setting->buAboutUs);
    Click(setting->buShop);
    // The list is in the order of opening, and the settings stay on show beneath the panels opened
    // from them.
    EXPECT_EQ(ui->ShowingPopups(), (std::vector<POP_UP>{POP_UP::setting, POP_UP::tutorial,
                                                        POP_UP::about_us, POP_UP::shop}));

    // An empty social link opens nothing.
    info.strFacebook.clear();
    Click(setting->buFacebook);
    EXPECT_EQ(links.links.size(), 4u);
}

TEST_F(PopupsTest, QuitSavesAndEndsTheProgramHalfASecondLater) {
    int quits = 0;
    // The hook is replaced by a counter, so quitting can be seen without ending the test program.
    world.app().quit = [&quits] { ++quits; };
    Open(POP_UP::setting);
    // Changes a setting first, so that the save made on quitting has something to show in the
    // file.
    Click(setting->buMusic);
    Click(setting->buQuit);
    // At 0.02 s a frame, 24 frames are 0.48 s and two more make 0.52 s, so the quit must fall on
    // either side of the half second and happen once.
    Frames(24);
    EXPECT_EQ(quits, 0);
    Frames(2);
    EXPECT_EQ(quits, 1);
    // The switch reached the file.
    const auto stored = data->ReadPlayerData();
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(stored->bMusicMuted);
}

TEST_F(PopupsTest, RateUsWalksItsThreeStates) {
    struct Case {
        const char* name;
        bool first, second;  // true: Yes
        std::vector<std::string> opened;
        const char* secondText;
    };
    const Case cases[] = {
        {"no, no", false, false, {}, "Would you mind giving us some feedback?"},
        {"yes, yes", true, true, {info.strLinkLike}, "How about a rating in the store, then?"},
        {"yes, no", true, false, {}, "How about a rating in the store, then?"},
    };
    for (const Case& c : cases) {
        links.links.clear();
        Open(POP_UP::rate_us);
        EXPECT_EQ(rateUs->eTyle, RateUs::TYLE::EnjoyingThisGame) << c.name;
        EXPECT_EQ(rateUs->txtContent->text, "Enjoying this game?");
        EXPECT_EQ(Label(rateUs->buYes), "Yes!");
        EXPECT_EQ(Label(rateUs->buNo), "Not really");

        TakeSounds();
        Click(c.first ? rateUs->buYes : rateUs->buNo);
        EXPECT_EQ(rateUs->txtContent->text, c.secondText) << c.name;
        EXPECT_EQ(Label(rateUs->buYes), "Sure");
        EXPECT_EQ(Label(rateUs->buNo), "No, thanks");
        EXPECT_EQ(TakeSounds(),
                  std::vector<std::string>{c.first ? "audio/ui_click.wav" : "audio/ui_back.wav"});
        Click(c.second ? rateUs->buYes : rateUs->buNo);
        Frames(1);
        EXPECT_FALSE(ui->IsShowing(POP_UP::rate_us)) << c.name;
        EXPECT_EQ(links.links, c.opened) << c.name;
    }

    // No, then Yes sends the feedback mail.
    links.links.clear();
    Open(POP_UP::rate_us);
    Click(rateUs->buNo);
    Click(rateUs->buYes);
    ASSERT_EQ(links.links.size(), 1u);
    EXPECT_EQ(links.links[0].rfind("mailto:", 0), 0u);
}

TEST_F(PopupsTest, ANewGameNoteResetsOnlyWhenConfirmed) {
    struct Case {
        bool confirm;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        data->PLAYER_DATA.iPlayingTime = 4;
        data->PLAYER_DATA.iCurrentRoom = 7;
        EventLog log;
        Open(POP_UP::note);
        note->ShowContent(Note::NOTE::new_game);
        EXPECT_EQ(note->txtContent->text, "All your progress will be deleted. Are you sure?");
        EXPECT_TRUE(note->buBack->gameObject().activeSelf());
        TakeSounds();
        Click(c.confirm ? note->buOK : note->buBack);
        Frames(1);
        EXPECT_FALSE(ui->IsShowing(POP_UP::note));
        EXPECT_EQ(log.count(GE::reset_game), c.confirm ? 1 : 0);
        EXPECT_EQ(data->PLAYER_DATA.iCurrentRoom, c.confirm ? 0 : 7);
        // No scene loader runs here, so an opened story shows as a load under way.
        EXPECT_EQ(ui->SCENE_MANAGER.IsLoadingScene(), c.confirm);
        EXPECT_EQ(TakeSounds(),
                  std::vector<std::string>{c.confirm ? "audio/ui_click.wav" : "audio/ui_back.wav"});
    }
}

TEST_F(PopupsTest, ProgressThatCannotBeSavedIsToldOnceWithANote) {
    ASSERT_TRUE(engine::writeFileAtomic(dataDir / "blocker", "a file"));
    engine::setDataDir(dataDir / "blocker");
    data->LoadPlayerData();  // the store opens in the new folder and asks for a save
    Frames(2);
    data->AwaitWrites();
    ASSERT_TRUE(ui->IsShowing(POP_UP::note));
    EXPECT_EQ(note->CurrentNote(), Note::NOTE::cannot_save);
    EXPECT_EQ(note->txtContent->text, "Your progress cannot be saved! The game keeps trying.");
    Click(note->buOK);
    Frames(1);
    EXPECT_FALSE(ui->IsShowing(POP_UP::note));

    data->Save();
    Frames(static_cast<int>(game::TheDataManager::kSaveRetrySeconds / 0.02) + 2);
    EXPECT_FALSE(ui->IsShowing(POP_UP::note)) << "told once, not at every retry";
    EXPECT_TRUE(data->IsSaveFailing());
}

TEST_F(PopupsTest, GoingBackToTheSaveBeforeIsToldOnceWithANote) {
    for (const int gem : {20, 21}) {
        data->PLAYER_DATA.iGem = gem;
        data->Save();
        data->FinishSaves();
    }
    const auto file = dataDir / game::TheDataManager::kPlayerDataStore;
    std::string bytes = oldhouse_test::readText(file);
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 1);
    ASSERT_TRUE(engine::writeFileAtomic(file, bytes));
    data->LoadPlayerData();
    EXPECT_EQ(data->PLAYER_DATA.iGem, 20);
    Frames(2);
    ASSERT_TRUE(ui->IsShowing(POP_UP::note));
    EXPECT_EQ(note->CurrentNote(), Note::NOTE::save_recovered);
    EXPECT_EQ(note->txtContent->text,
              "Your latest progress could not be read. The game went back to the save before.");
    Click(note->buOK);
    Frames(3);
    EXPECT_FALSE(ui->IsShowing(POP_UP::note)) << "told once";
}

TEST_F(PopupsTest, TheOtherNotesCloseOrLeadToTheShop) {
    Open(POP_UP::note);
    note->ShowContent(Note::NOTE::not_enought_gem);
    EXPECT_EQ(note->txtContent->text, Note::Message(Note::NOTE::not_enought_gem));
    Click(note->buOK);
    Frames(1);
    // Comparing the whole list shows both halves of the step: the shop has opened and the note is
    // gone.
    EXPECT_EQ(ui->ShowingPopups(), std::vector<POP_UP>{POP_UP::shop});

    Open(POP_UP::note);
    note->ShowContent(Note::NOTE::no_internet);
    EXPECT_EQ(note->txtContent->text, "Internet is not available!");
    Click(note->buOK);
    Frames(1);
    // Only the note is asked about here, because the shop from the first half was never closed.
    EXPECT_FALSE(ui->IsShowing(POP_UP::note));
}

TEST_F(PopupsTest, AboutUsOpensTheSiteTheMailAndTheSocialPage) {
    Open(POP_UP::about_us);
    Click(aboutUs->buWeb);
    Click(aboutUs->buEmail);
    Click(aboutUs->buFacebook);
    ASSERT_EQ(links.links.size(), 3u);
    EXPECT_EQ(links.links[0], info.strWebsite);
    EXPECT_EQ(links.links[1].rfind("mailto:", 0), 0u);
    EXPECT_EQ(links.links[2], info.strFacebook);
}

TEST_F(PopupsTest, SeriesLinksFallBackToTheMakersPage) {
    struct Case {
        std::vector<std::string> games;
        int index;
        std::string opens;
    };
    // An index out of range is moved to the nearest entry: with two games, 5 opens the second and
    // -1 the first. An empty list has no entry to move to, so it goes to `strLinkMoreGame`.
    const Case cases[] = {
        {{"https://example.org/one", ""}, 1, info.strLinkMoreGame},
        {{"https://example.org/one", "https://example.org/two"}, 5, "https://example.org/two"},
        {{"https://example.org/one", "https://example.org/two"}, -1, "https://example.org/one"},
        {{}, 0, info.strLinkMoreGame},
    };
    for (const Case& c : cases) {
        links.links.clear();
        info.LINK_GAME = c.games;
        InfoGameLinks::OpenTheWrenhollowGame(info, c.index);
        EXPECT_EQ(links.links, std::vector<std::string>{c.opens}) << c.index;
    }
    info.strLinkMoreGame.clear();
    links.links.clear();
    info.LINK_GAME = {""};
    InfoGameLinks::OpenTheWrenhollowGame(info, 0);
    InfoGameLinks::OpenStoreLink(info);
    EXPECT_TRUE(links.links.empty());
}

TEST(ContactMail, EscapesTheSubjectAndTheBody) {
    game::InfoGame info = MakeRecord();
    info.NAME_GAME = "The Old House & Co";
    // The ampersand in the name must become %26, or a mail program would take it for the start of
    // the next field. The bare ? and & are the link's own separators, and the line break at the
    // end of the greeting is %0A.
    EXPECT_EQ(InfoGameLinks::ContactMailLink(info, "Linux", "1.2.0"),
              "mailto:care@example.org?subject=Linux%20-%20The%20Old%20House%20%26%20Co%20-v1.2.0"
              "&body=Hi%20Trivok%2C%20%0A");
    // A literal plus stays a plus; only blanks become %20; UTF-8 is encoded byte by byte.
    EXPECT_EQ(InfoGameLinks::MyEscapeURL("a+b c/é~"), "a%2Bb%20c%2F%C3%A9~");
}

}  // namespace
}  // namespace shell_test
