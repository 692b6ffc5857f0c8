#include "game/data/SaveTool.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>

#include "engine/platform/atomic_file.hpp"
#include "engine/platform/preference_store.hpp"
#include "engine/platform/secure_file_store.hpp"
#include "game/data/PlayerDataXml.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/ScopedEnv.hpp"
#include "tests/support/TempDir.hpp"

namespace {

using game::SaveTool;
using oldhouse_test::TempDataDir;

struct ToolRun {
    int exit;
    std::string out, err;
};

ToolRun Inspect(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int exit = SaveTool::Run(args, out, err);
    return {exit, out.str(), err.str()};
}

TEST(SaveTool, ShowsAndChecksThePlayerDataFile) {
    TempDataDir dir;
    const std::string folder = dir.path().string();

    const ToolRun missing = Inspect({"check", "--data-dir", folder});
    EXPECT_EQ(missing.exit, 3);
    EXPECT_NE(missing.out.find("missing"), std::string::npos);

    game::ThePlayerData d;
    d.iGem = 37;
    const std::string xml = game::PlayerDataXml::Write(d);
    engine::SecureFileStore store("playerdata1", dir.path());
    ASSERT_TRUE(store.writeAll(xml));
    const std::string older = oldhouse_test::readText(store.filePath());
    ASSERT_TRUE(store.writeAll(xml));
    const ToolRun shown = Inspect({"show", "--data-dir", folder});
    EXPECT_EQ(shown.exit, 0);
    EXPECT_EQ(shown.out, xml);
    EXPECT_EQ(Inspect({"--data-dir", folder, "check"}).exit, 0);

    struct Case {
        std::string bytes;
        int exit;
        const char* reason;
    };
    std::string flipped = oldhouse_test::readText(store.filePath());
    flipped[40] = static_cast<char>(flipped[40] ^ 0x10);
    const Case cases[] = {
        {flipped, 2, "tampered"},
        {"garbage", 3, "damaged"},
        {engine::SecureFileStore::seal("playerdata1", "<Other/>", 9), 3, "not a player record"},
        {older, 2, "rolled back"},  // an older save put back
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(engine::writeFileAtomic(store.filePath(), c.bytes));
        const ToolRun check = Inspect({"check", "--data-dir", folder});
        EXPECT_EQ(check.exit, c.exit) << c.reason;
        EXPECT_NE(check.out.find(c.reason), std::string::npos) << check.out;
        EXPECT_EQ(std::count(check.out.begin(), check.out.end(), '\n'), 1) << check.out;
        const ToolRun show = Inspect({"show", "--data-dir", folder});
        EXPECT_EQ(show.exit, c.exit);
        EXPECT_TRUE(show.out.empty());
        // Inspecting changes nothing.
        EXPECT_EQ(oldhouse_test::readText(store.filePath()), c.bytes);
    }
}

// Neither an endless device nor a FIFO stops the tool: it says what is there and exits 3.
TEST(SaveTool, ChecksWhatIsNotAFileWithoutReadingIt) {
    TempDataDir dir;
    const auto file = dir / "playerdata1";
    // Reading /dev/zero never reaches an end, so a tool that read first and judged later would
    // hang here.
    std::filesystem::create_symlink("/dev/zero", file);
    const ToolRun zero = Inspect({"check", "--data-dir", dir.path().string()});
    EXPECT_EQ(zero.exit, 3);
    EXPECT_NE(zero.out.find("is not a regular file"), std::string::npos) << zero.out;
    std::filesystem::remove(file);
    // Opening a FIFO for reading normally blocks until a writer comes, and none does, so the kind
    // of file has to be known before it is opened.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_EQ(Inspect({"check", "--data-dir", dir.path().string()}).exit, 3);
}

TEST(SaveTool, PrintsPreferencesWithoutTouchingADamagedFile) {
    TempDataDir dir;
    const std::string folder = dir.path().string();
    const auto file = dir / engine::PreferenceStore::kFileName;
    // No preferences file is a normal state and exits 0, unlike a missing player record, which
    // exits 3.
    EXPECT_EQ(Inspect({"prefs", "--data-dir", folder}).exit, 0);

    engine::PreferenceStore prefs(file);
    prefs.setInt("player_gem", 37);
    prefs.setString("socket_1", "gem");
    ASSERT_TRUE(prefs.save());
    const ToolRun shown = Inspect({"prefs", "--data-dir", folder});
    EXPECT_EQ(shown.exit, 0);
    EXPECT_NE(shown.out.find("\"player_gem\": 37"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("\"socket_1\": \"gem\""), std::string::npos) << shown.out;

    ASSERT_TRUE(engine::writeFileAtomic(file, "{oops"));
    const ToolRun damaged = Inspect({"prefs", "--data-dir", folder});
    EXPECT_EQ(damaged.exit, 3);
    EXPECT_NE(damaged.err.find("damaged"), std::string::npos);
    EXPECT_EQ(oldhouse_test::readText(file), "{oops");
}

TEST(SaveTool, RejectsBadCommandLines) {
    // In turn: no command, an unknown command, a stray argument and an unknown option.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"explode"}, {"show", "extra"}, {"check", "--verbose"}}) {
        const ToolRun run = Inspect(args);
        EXPECT_EQ(run.exit, 1);
        EXPECT_NE(run.err.find("usage"), std::string::npos);
    }
}

}  // namespace
