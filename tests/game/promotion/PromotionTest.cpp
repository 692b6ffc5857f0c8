// The list of the maker's other games in the game as it ships: the menu's promotion manager,
// a real local feed server, the data folder's caches and the list panel.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/platform/atomic_file.hpp"
#include "engine/platform/data_dir.hpp"
#include "engine/platform/link_opener.hpp"
#include "engine/scene/assets.hpp"
#include "engine/ui/graphic.hpp"
#include "game/promotion/TheTrivokPromotionManager.hpp"
#include "game/promotion/TheTrivokPromotionUI.hpp"
#include "game/promotion/TrackUI.hpp"
#include "game/shell/TheUIManager.hpp"
#include "tests/game/GameFlowTest.hpp"
#include "tests/support/LocalHttpServer.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/Media.hpp"
#include "tests/support/ScopedEnv.hpp"
#include "tests/support/SourceTree.hpp"
#include "tests/support/TempDir.hpp"

namespace promotion_test {
namespace {

namespace fs = std::filesystem;
using game::TheTrivokPromotionManager;
using json = nlohmann::json;

// A plain square picture with all four channels at 200. The cast comes first so that the product
// is worked out in size_t.
std::string Png(int side) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * side * 4, 200);
    const std::vector<std::uint8_t> png = oldhouse_test::pngOf(side, side, rgba);
    return std::string(png.begin(), png.end());
}

// A few hundred bytes whose header claims a picture of `side` x `side`: decoding it would
// first set aside the memory the header claims.
std::string PngClaiming(int side) {
    std::string png = Png(1);
    for (int i = 0; i < 2; ++i)
        for (int b = 0; b < 4; ++b)
            png[16 + 4 * i + b] = static_cast<char>((side >> (24 - 8 * b)) & 0xFF);
    std::uint32_t crc = 0xFFFFFFFFu;  // over the IHDR chunk's type and data
    for (std::size_t i = 12; i < 29; ++i) {
        crc ^= static_cast<unsigned char>(png[i]);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc ^= 0xFFFFFFFFu;
    for (int b = 0; b < 4; ++b) png[29 + b] = static_cast<char>((crc >> (24 - 8 * b)) & 0xFF);
    return png;
}

// Returns void because ASSERT needs it; a failure ends this helper but not the test that called
// it.
void Write(const fs::path& file, const std::string& text) {
    ASSERT_TRUE(engine::writeFileAtomic(file, text)) << file;
}

// One feed entry. The description is made from the name, so "Old One" gets "Old One words".
json Game(const std::string& name, const std::string& icon, const std::string& download = "") {
    return {{"name", name}, {"icon", icon}, {"download", download}, {"des", name + " words"}};
}

// Each test serves its answers first, then calls Launch(), waits for the rows and calls Settle()
// before checking icons, files or the log. The data folder outlives a relaunch within a test,
// which is how one run's cache reaches the next. env is declared after server, so the variable is
// restored before the server goes away.
class Promotion : public oldhouse_test::GameFlowTest {
  protected:
    Promotion() : GameFlowTest(oldhouse_test::sourcePath("tests/game/promotion")) {}

    // Starts the game again with the feed at `path` of the local server and the device online
    // (or not), then opens the list panel.
    void Launch(bool online = true, const std::string& path = "/feed.json") {
        env.reset();  // first, so that it restores the variable before the new one sets it
        env =
            std::make_unique<oldhouse_test::ScopedEnv>("OLDHOUSE_PROMOTION_URL", server.url(path));
        // Set before the restart, so that the new run is online or offline from its first frame.
        driver->network(online);
        // An empty answer means success; otherwise the failure shows the error text.
        ASSERT_EQ(driver->restart(), "");
        driver->step();
        game::TheUIManager::GetInstance()->ShowPopup(game::TheUIManager::POP_UP::more_games);
    }
    // Frames, with the client's thread given time, until `done` or a generous limit.
    bool StepUntil(const std::function<bool()>& done) {
        // With 1 ms of sleep a round the limit is at least three seconds of real time. The sleep
        // matters because the driver's frames alone would race ahead of the client's thread.
        for (int i = 0; i < 3000; ++i) {
            if (done()) return true;
            driver->step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One last look, since the final step may have brought the result.
        return done();
    }
    // Until the feed and every icon download have been answered, and the icons' delay passed.
    void Settle() {
        // Frames first, because before the request has begun IsFetching() could be false and end
        // the wait too early.
        for (int i = 0; i < 30; ++i) driver->step();
        StepUntil([] {
            const auto* m = TheTrivokPromotionManager::Instance();
            // A missing manager counts as not settled, so the wait goes on until it exists.
            return m != nullptr && !m->IsFetching();
        });
        for (int i = 0; i < 5; ++i) driver->step();
    }
    // The names on the list as the driver reports them, in the order of the rows.
    json Rows() { return driver->state()["promotion"]; }
    // The pointers are borrowed from the panel and hold only until the rows are rebuilt or the
    // game is launched again.
    std::vector<game::TrackUI*> RowComponents() {
        std::vector<game::TrackUI*> rows;
        for (auto* panel : driver->world().findObjectsOfType<game::TheTrivokPromotionUI>())
            for (const auto& row : panel->ListTrackUI) rows.push_back(row.get());
        return rows;
    }
    fs::path Data(const std::string& file) const { return engine::dataDir() / file; }

    oldhouse_test::LocalHttpServer server;
    std::unique_ptr<oldhouse_test::ScopedEnv> env;
};

TEST_F(Promotion, TheFeedListsItsGamesWithIconsAndTheNextRunShowsThemFromTheCacheOffline) {
    const json feed = {{"android",
                        {Game("Wren Hollow", server.url("/wren.png")),
                         Game("Lantern Lane", server.url("/lantern.png")),
                         Game("Pale Orchard", server.url("/orchard.png"))}},
                       {"ios", {Game("Only On Phones", server.url("/phone.png"))}}};
    server.serve("/feed.json", feed.dump());
    for (const char* icon : {"/wren.png", "/lantern.png", "/orchard.png"})
        server.serve(icon, Png(8), 200, "image/png");

    Launch();
    ASSERT_TRUE(StepUntil([&] { return Rows().size() == 3; })) << Rows();
    Settle();
    EXPECT_EQ(Rows(), json({"Wren Hollow", "Lantern Lane", "Pale Orchard"}));
    // Each icon kept once, as JPEG bytes under its name's file.
    for (const char* name : {"Wren Hollow", "Lantern Lane", "Pale Orchard"}) {
        const std::string file = TheTrivokPromotionManager::GameInfo::IconFileName(name);
        ASSERT_TRUE(fs::exists(Data(file))) << file;
        const std::string bytes = oldhouse_test::readText(Data(file));
        ASSERT_GE(bytes.size(), 2u);
        EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF) << file;
        EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8) << file;
    }
    EXPECT_TRUE(fs::exists(Data(TheTrivokPromotionManager::kFeedFileName)));
    for (game::TrackUI* row : RowComponents()) {
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->imaIcon->sprite);
        EXPECT_EQ(row->imaIcon->sprite->width, 8) << row->GAME_INFO().name;
    }

    // Without a network: the cached list, with the cached icons, and nothing asked for.
    const std::size_t asked = server.received().size();
    Launch(false);
    ASSERT_TRUE(StepUntil([&] { return Rows().size() == 3; })) << Rows();
    Settle();
    EXPECT_EQ(Rows(), json({"Wren Hollow", "Lantern Lane", "Pale Orchard"}));
    for (game::TrackUI* row : RowComponents()) {
        ASSERT_TRUE(row->imaIcon->sprite);
        EXPECT_EQ(row->imaIcon->sprite->width, 8);
    }
    EXPECT_EQ(server.received().size(), asked);
}

TEST_F(Promotion, ANewFeedRebuildsTheRowsTheCachedOneMade) {
    // Written as the cache file, so the offline launch below has two rows to show.
    const json cached = {{"android", {Game("Old One", ""), Game("Old Two", "")}}};
    Write(Data(TheTrivokPromotionManager::kFeedFileName), cached.dump());
    const json fresh = {
        {"android", {Game("New One", ""), Game("New Two", ""), Game("New Three", "")}}};
    server.serve("/feed.json", fresh.dump());

    Launch(false);
    ASSERT_TRUE(StepUntil([&] { return Rows().size() == 2; })) << Rows();
    const std::vector<game::TrackUI*> before = RowComponents();
    engine::Handle<game::TrackUI> oldRow(before.front());

    Launch(true);
    // Waits for the names and not for a count, as the cached rows are made first and the fresh
    // feed replaces them.
    ASSERT_TRUE(StepUntil([&] {
        return Rows() == json({"New One", "New Two", "New Three"});
    })) << Rows();
    const auto* panel = driver->world().findObjectOfType<game::TheTrivokPromotionUI>();
    ASSERT_NE(panel, nullptr);
    // Rows added without clearing the old ones would make 2 + 3 = 5.
    EXPECT_EQ(panel->ListTrackUI.size(), 3u) << "the cached list's rows are gone";
    // The sample the rows are modelled on must not appear as a row itself.
    EXPECT_FALSE(panel->objTrackUISample->activeSelf());
    // The cache now holds the served text byte for byte.
    EXPECT_EQ(oldhouse_test::readText(Data(TheTrivokPromotionManager::kFeedFileName)),
              fresh.dump());
}

// Answers that are not a usable feed leave the last good list and its cache as they were.
TEST_F(Promotion, ABrokenFeedIsLoggedAndTheCachedListStays) {
    const json cached = {{"android", {Game("Kept", "")}}};
    const struct {
        const char* what;
        std::string body;
        int status;
    } cases[] = {
        {"not JSON", "<html>maintenance</html>", 200},
        {"a list", "[1, 2, 3]", 200},
        {"games not a list", R"({"android": 5})", 200},
        {"a name that is a number", R"({"android": [{"name": 3}]})", 200},
        {"nested far too deep", std::string(5000, '[') + std::string(5000, ']'), 200},
        {"larger than a feed may be",
         "{\"android\": [], \"pad\": \"" + std::string(300000, 'x') + "\"}", 200},
        {"a server error", R"({"android": []})", 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew for each case, so that damage done by one could not be hidden by or blamed
        // on another.
        Write(Data(TheTrivokPromotionManager::kFeedFileName), cached.dump());
        // The distance from the start of the array is the case's index, which gives each its own
        // address: /feed0.json, /feed1.json and so on. It works only because c is a reference into
        // the array.
        const std::string path = "/feed" + std::to_string(&c - cases) + ".json";
        server.serve(path, c.body, c.status);
        // Starts before the launch so that messages from the whole fetch are caught.
        oldhouse_test::LogCapture log;
        Launch(true, path);
        Settle();
        EXPECT_EQ(Rows(), json({"Kept"}));
        EXPECT_EQ(oldhouse_test::readText(Data(TheTrivokPromotionManager::kFeedFileName)),
                  cached.dump());
        // An answer can be refused as a download or, once received, as a feed, so either message
        // will do.
        EXPECT_TRUE(log.contains("Failed to download JSON: ") ||
                    log.contains("The promotion feed is not usable: "))
            << log.text();
    }
}

// An icon that cannot be had is logged, keeps the placeholder and leaves no file, so a later
// run tries again.
TEST_F(Promotion, AnIconThatCannotBeHadKeepsThePlaceholderAndLeavesNoFile) {
    server.serve("/missing.png", "no", 404, "text/plain");
    server.serve("/garbage.png", "this is not a picture", 200, "image/png");
    server.serve("/enormous.png", Png(1500), 200, "image/png");
    server.serve("/bomb.png", PngClaiming(16000), 200, "image/png");
    // The same bomb kept in the cache is refused the same way.
    Write(Data(TheTrivokPromotionManager::GameInfo::IconFileName("Cached Bomb")),
          PngClaiming(16000));
    server.serve("/feed.json", json({{"android",
                                      {Game("Missing", server.url("/missing.png")),
                                       Game("Garbage", server.url("/garbage.png")),
                                       Game("Enormous", server.url("/enormous.png")),
                                       Game("Bomb", server.url("/bomb.png")),
                                       Game("Cached Bomb", server.url("/bomb.png"))}}})
                                   .dump());
    oldhouse_test::LogCapture log;
    Launch();
    ASSERT_TRUE(StepUntil([&] { return Rows().size() == 5; }));
    Settle();
    for (const char* name : {"Missing", "Garbage", "Enormous", "Bomb"})
        EXPECT_FALSE(fs::exists(Data(TheTrivokPromotionManager::GameInfo::IconFileName(name))))
            << name;
    for (game::TrackUI* row : RowComponents())
        EXPECT_EQ(row->imaIcon->sprite->path, "art/shell/icon_placeholder.png");
    EXPECT_TRUE(log.contains("Error downloading image: ")) << log.text();
    // Refused from the header, before any decoding, in both.
    EXPECT_TRUE(log.contains("bomb.png is not a usable picture: the icon is 16000x16000"))
        << log.text();
    EXPECT_TRUE(log.contains("Error reading cached icon " +
                             TheTrivokPromotionManager::GameInfo::IconFileName("Cached Bomb") +
                             ": the icon is 16000x16000"))
        << log.text();
}

TEST_F(Promotion, ARowsButtonOpensOnlyAWebOrMailLink) {
    // One link for each outcome: a web address, two schemes that must be refused and no link at
    // all.
    const json feed = {
        {"android",
         {Game("Web", "", "https://example.org/web"), Game("Script", "", "javascript:alert(1)"),
          Game("File", "", "file:///etc"), Game("None", "")}}};
    server.serve("/feed.json", feed.dump());
    std::vector<std::string> opened;
    // Replaces the launcher so that links are noted instead of opened on the machine running the
    // test. The old one is kept and put back.
    const engine::LinkLauncher previous =
        engine::SetLinkLauncher([&](const std::string&, const std::string& link) {
            opened.push_back(link);
            return std::string();
        });
    Launch();
    ASSERT_TRUE(StepUntil([&] { return Rows().size() == 4; }));
    Settle();
    // Invokes the buttons' handlers directly, one for each row, in feed order.
    for (game::TrackUI* row : RowComponents()) row->buButtonDownload->onClick.invoke();
    // Put back before opened goes out of scope, because the lambda holds a reference to it.
    engine::SetLinkLauncher(previous);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/web"});
}

// The words stand in for the rows only while there are none: with nothing cached offline, an
// empty feed, a feed that empties a cached list, and never beside a row.
TEST_F(Promotion, AnEmptyListSaysNoGamesToShowYetAndRowsHideIt) {
    const json games = {{"android", {Game("One", ""), Game("Two", "")}}};
    const json none = {{"android", json::array()}};
    const struct {
        const char* what;
        json cached;  // null: no cache file
        json feed;    // null: offline
        std::size_t rows;
    } cases[] = {
        {"nothing cached, offline", nullptr, nullptr, 0},
        {"an empty feed", nullptr, none, 0},
        {"an empty feed over a cached list", games, none, 0},
        {"a cached list, offline", games, nullptr, 2},
        {"a feed of games over an empty cache", none, games, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The data folder is kept between cases, so the last case's cache has to go before this
        // one's is written.
        fs::remove(Data(TheTrivokPromotionManager::kFeedFileName));
        if (!c.cached.is_null())
            Write(Data(TheTrivokPromotionManager::kFeedFileName), c.cached.dump());
        const std::string path = "/empty" + std::to_string(&c - cases) + ".json";
        if (!c.feed.is_null()) server.serve(path, c.feed.dump());
        // A null feed means offline; nothing is served for that case and the cache alone decides
        // the rows.
        Launch(!c.feed.is_null(), path);
        Settle();
        ASSERT_EQ(Rows().size(), c.rows) << Rows();
        const auto* panel = driver->world().findObjectOfType<game::TheTrivokPromotionUI>();
        ASSERT_NE(panel, nullptr);
        const engine::GameObject* empty = panel->objEmpty.get();
        ASSERT_NE(empty, nullptr);
        // Counts the parents too, so the words are only seen as shown because Launch() has opened
        // the panel.
        EXPECT_EQ(empty->activeInHierarchy(), c.rows == 0);
        const auto* text = empty->getComponent<engine::Text>();
        ASSERT_NE(text, nullptr);
        // Checked in every case, even while the words are hidden by rows.
        EXPECT_EQ(text->text, "No games to show yet");
    }
}

// A feed of thousands shows its first rows, built a few a frame, and asks for their icons only.
TEST_F(Promotion, AHugeFeedShowsItsFirstRowsBuiltOverFramesAndFetchesOnlyTheirIcons) {
    json games = json::array();
    for (int i = 0; i < 2000; ++i)
        games.push_back({{"name", "Game " + std::to_string(i)}, {"icon", server.url("/icon.png")}});
    const std::string feed = json({{"android", games}}).dump();
    ASSERT_LT(feed.size(), TheTrivokPromotionManager::kMaxFeedBytes);
    server.serve("/feed.json", feed);
    server.serve("/icon.png", Png(8), 200, "image/png");
    Launch();
    ASSERT_TRUE(StepUntil([&] { return !Rows().empty(); }));
    EXPECT_LE(Rows().size(), game::TheTrivokPromotionUI::kRowsPerFrame) << "in the first frame";
    ASSERT_TRUE(StepUntil([&] { return Rows().size() == game::TheTrivokPromotionUI::kMaxRows; }))
        << Rows().size();
    Settle();
    EXPECT_EQ(Rows().size(), game::TheTrivokPromotionUI::kMaxRows);
    EXPECT_EQ(Rows().front(), "Game 0");
    EXPECT_EQ(Rows().back(), "Game 49");
    EXPECT_LE(server.count("/icon.png"), game::TheTrivokPromotionUI::kMaxRows);
}

TEST(PromotionIconFile, KeepsOnlySafeCharactersNeverLeavesTheDataFolderAndKeepsNamesApart) {
    using GameInfo = TheTrivokPromotionManager::GameInfo;
    const struct {
        std::string name;
        std::string stem;  // the safe part, before the hash
    } cases[] = {
        {"My Game 2", "mygame2"},
        {"my game2", "mygame2"},
        {"../../etc/passwd", "etcpasswd"},
        {"..", "game"},
        {".", "game"},
        {"/", "game"},
        {"   ", "game"},
        {"", "game"},
        {"`id`", "id"},
        {"$(id)", "id"},
        {std::string("nul\0here", 8), "nulhere"},
        {"Ça va_-", "ava_-"},
        {std::string(300, 'a'), std::string(64, 'a')},
        {std::string(300, 'a') + "b", std::string(64, 'a')},
    };
    oldhouse_test::TempDataDir data;
    std::set<std::string> files;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = GameInfo::IconFileName(c.name);
        EXPECT_EQ(file, GameInfo::IconFileName(c.name)) << "the same name, the same file";
        ASSERT_EQ(file.size(), c.stem.size() + 1 + 8 + 4) << file;
        EXPECT_EQ(file.substr(0, c.stem.size() + 1), c.stem + "-");
        EXPECT_EQ(file.substr(file.size() - 4), ".png");
        EXPECT_EQ(file.find_first_not_of("0123456789abcdef", c.stem.size() + 1), file.size() - 4)
            << file;
        files.insert(file);
        GameInfo game;
        game.name = c.name;
        EXPECT_EQ(game.GetSavePath().parent_path(), engine::dataDir());
    }
    EXPECT_EQ(files.size(), std::size(cases)) << "names that differ share no file";
}

}  // namespace
}  // namespace promotion_test
