#include "engine/platform/preference_store.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/platform/atomic_file.hpp"
#include "engine/platform/data_dir.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/ScopedEnv.hpp"
#include "tests/support/TempDir.hpp"

namespace {

using engine::PreferenceStore;
using oldhouse_test::LogCapture;
using oldhouse_test::TempDataDir;

TEST(PreferenceStore, KeepsEachKindByKeyWithFallbacks) {
    TempDataDir dir;
    PreferenceStore prefs(dir / "prefs.json");
    EXPECT_EQ(prefs.getInt("missing", 7), 7);
    EXPECT_EQ(prefs.getFloat("missing", 0.5f), 0.5f);
    EXPECT_EQ(prefs.getString("missing", "none"), "none");

    prefs.setInt("closet_1", 1);
    prefs.setFloat("volume", 0.25f);
    prefs.setString("socket", "gem_red");
    EXPECT_EQ(prefs.getInt("closet_1"), 1);
    EXPECT_EQ(prefs.getFloat("volume"), 0.25f);
    EXPECT_EQ(prefs.getString("socket"), "gem_red");

    // One key, one value: setting another kind replaces it.
    prefs.setString("closet_1", "open");
    // The key now holds a string, so reading it as an int gives the fallback, neither the old 1
    // nor a converted value.
    EXPECT_EQ(prefs.getInt("closet_1", -1), -1);
    EXPECT_EQ(prefs.getString("closet_1"), "open");

    prefs.deleteKey("volume");
    EXPECT_FALSE(prefs.hasKey("volume"));
    prefs.deleteAll();
    EXPECT_FALSE(prefs.hasKey("closet_1"));
    EXPECT_FALSE(prefs.hasKey("socket"));
}

TEST(PreferenceStore, OnlySaveReachesTheFileAndItReadsBackExactly) {
    TempDataDir dir;
    const auto file = dir / "prefs.json";
    PreferenceStore prefs(file);
    prefs.setInt("min", std::numeric_limits<int>::min());
    prefs.setInt("max", std::numeric_limits<int>::max());
    prefs.setFloat("third", 1.0f / 3.0f);
    // The smallest positive float. It would come back as 0 if the writer rounded to a fixed number
    // of decimals.
    prefs.setFloat("tiny", std::numeric_limits<float>::denorm_min());
    // JSON has no number for NaN or infinity, so these two test that the file format carries them
    // in some other form.
    prefs.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    prefs.setFloat("-inf", -std::numeric_limits<float>::infinity());
    prefs.setString("text", "caf\xc3\xa9 \"quoted\"\n\\");
    // Setters change memory only; the file must not exist before the first save.
    EXPECT_FALSE(std::filesystem::exists(file));

    ASSERT_TRUE(prefs.save());
    PreferenceStore again(file);
    EXPECT_EQ(again.getInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(again.getInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(again.getFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(again.getFloat("tiny"), std::numeric_limits<float>::denorm_min());
    // NaN is not equal even to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(again.getFloat("nan")));
    EXPECT_EQ(again.getFloat("-inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(again.getString("text"), "caf\xc3\xa9 \"quoted\"\n\\");

    // Empties only the memory of this store. The other one still finds "min" in the file until the
    // next save writes the empty state.
    prefs.deleteAll();
    again.reload();
    EXPECT_TRUE(again.hasKey("min"));  // not saved yet
    ASSERT_TRUE(prefs.save());
    again.reload();
    EXPECT_FALSE(again.hasKey("min"));
}

TEST(PreferenceStore, DamagedFileGivesEmptyStoreAndIsKeptAside) {
    // Most of these texts put their fault under the key "a", so a partial load would show in
    // hasKey("a"). The int 8589934598 is 2^33 + 6 and would turn into 6 if cut to 32 bits;
    // -2147483649 is one below INT_MIN, and 1e39 is above the largest float, about 3.4e38. The
    // last text starts with enough spaces to pass the size limit before its first brace.
    const std::pair<const char*, std::string> cases[] = {
        {"not json", "{\"ints\": {\"a\": 1"},
        {"not an object", "[1, 2]"},
        {"other version", R"({"version": 9, "ints": {}, "floats": {}, "strings": {}})"},
        {"wrong value kind", R"({"version": 1, "ints": {"a": "x"}, "floats": {}, "strings": {}})"},
        {"section missing", R"({"version": 1, "ints": {"a": 1}})"},
        // Out of range is damaged too: never INT_MIN, never the low bits.
        {"int 1e30", R"({"version": 1, "ints": {"a": 1e30}, "floats": {}, "strings": {}})"},
        {"int 2^33+6", R"({"version": 1, "ints": {"a": 8589934598}, "floats": {}, "strings": {}})"},
        {"int below INT_MIN",
         R"({"version": 1, "ints": {"a": -2147483649}, "floats": {}, "strings": {}})"},
        {"int 1.5", R"({"version": 1, "ints": {"a": 1.5}, "floats": {}, "strings": {}})"},
        {"float 1e39", R"({"version": 1, "ints": {}, "floats": {"a": 1e39}, "strings": {}})"},
        {"string 7", R"({"version": 1, "ints": {}, "floats": {}, "strings": {"a": 7}})"},
        {"nested a hundred thousand deep",
         R"({"version": 1, "ints": {}, "floats": {}, "strings": {"a": )" +
             std::string(100000, '[') + std::string(100000, ']') + "}}"},
        {"larger than the limit",
         std::string(PreferenceStore::kMaxFileBytes + 1, ' ') + R"({"version": 1})"},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        TempDataDir dir;
        const auto file = dir / "prefs.json";
        ASSERT_TRUE(engine::writeFileAtomic(file, bytes));
        LogCapture log;
        // The constructor loads the file, so the damage has been found, logged and moved aside by
        // the time the checks run.
        PreferenceStore prefs(file);
        EXPECT_FALSE(prefs.hasKey("a"));
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_TRUE(log.contains("damaged")) << log.text();
        bool kept = false;
        // Only the start of the new name is known here, so the folder is searched for it. The kept
        // file must hold the original bytes exactly, so that nothing of the player's data is lost.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            // rfind with position 0 can match only at the start, so this is a prefix test.
            if (entry.path().filename().string().rfind("prefs.json.damaged-", 0) == 0) {
                kept = oldhouse_test::readText(entry.path()) == bytes;
            }
        }
        EXPECT_TRUE(kept) << dir.listing();
        // The store goes on working and the next save makes a good file.
        prefs.setInt("a", 2);
        ASSERT_TRUE(prefs.save());
        // Opens a new store on the path, so the 2 has to come from the file just saved.
        EXPECT_EQ(PreferenceStore(file).getInt("a"), 2);
    }
}

TEST(PreferenceStore, EdgeValuesOfEachKindStillRead) {
    TempDataDir dir;
    const auto file = dir / "prefs.json";
    // Values right at the edge that must not count as damage: both int limits, a float just below
    // the maximum, and infinity written as the string "inf".
    ASSERT_TRUE(engine::writeFileAtomic(
        file, R"({"version": 1, "ints": {"max": 2147483647, "min": -2147483648},
                  "floats": {"big": 3.4e38, "inf": "inf"}, "strings": {}})"));
    PreferenceStore prefs(file);
    EXPECT_EQ(prefs.loadError(), "");
    EXPECT_EQ(prefs.getInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(prefs.getInt("min"), std::numeric_limits<int>::min());
    EXPECT_FLOAT_EQ(prefs.getFloat("big"), 3.4e38f);
    EXPECT_TRUE(std::isinf(prefs.getFloat("inf")));
}

// Whatever sits where the file should be, the store opens at once and is kept aside.
TEST(PreferenceStore, SomethingOtherThanAFileIsNeverReadAndKeptAside) {
    struct Case {
        const char* what;
        // Puts something other than a regular file at the given path before the store is opened.
        std::function<void(const std::filesystem::path&)> make;
    };
    // Opening a fifo without a writer could block and /dev/zero never ends, so a store that simply
    // read the path would hang here.
    const Case cases[] = {
        {"fifo", [](const auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        {"link to /dev/zero",
         [](const auto& f) { std::filesystem::create_symlink("/dev/zero", f); }},
        {"folder", [](const auto& f) { std::filesystem::create_directory(f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDataDir dir;
        const auto file = dir / "prefs.json";
        c.make(file);
        LogCapture log;
        PreferenceStore prefs(file);
        EXPECT_NE(prefs.loadError(), "");
        // symlink_status looks at the link itself. A plain exists() would follow it to /dev/zero,
        // whereas the question is whether the name is free for the next save.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file)))
            << dir.listing();
        prefs.setInt("a", 2);
        ASSERT_TRUE(prefs.save());
        EXPECT_EQ(PreferenceStore(file).getInt("a"), 2);
    }
}

TEST(PreferenceStore, SaveFailureIsReportedAndChangesStayInMemory) {
    TempDataDir dir;
    // The folder "gone" is never created, so the save has nowhere to write. The failure must reach
    // the return value, the error text and the log.
    PreferenceStore prefs(dir / "gone" / "prefs.json");
    prefs.setInt("a", 1);
    LogCapture log;
    std::string error;
    EXPECT_FALSE(prefs.save(&error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(log.contains("cannot save preferences"));
    // A failed save does not discard the change, so a later save can still write it.
    EXPECT_EQ(prefs.getInt("a"), 1);
}

TEST(PreferenceStore, ApplicationStoreFollowsTheDataFolder) {
    TempDataDir first;
    engine::preferences().setInt("player_gem", 37);
    ASSERT_TRUE(engine::preferences().save());
    EXPECT_TRUE(std::filesystem::exists(first / PreferenceStore::kFileName));
    {
        // Creating a second data folder switches the application store to it, where the gem count
        // is not present.
        TempDataDir second;
        EXPECT_FALSE(engine::preferences().hasKey("player_gem"));
        // Switching back to the first folder brings back the value saved there, so a change of
        // folder neither carries values over nor loses them.
        engine::setDataDir(first.path());
        EXPECT_EQ(engine::preferences().getInt("player_gem"), 37);
    }
}

}  // namespace

namespace {

// The store is sealed: its values are not readable in the file, an edited or unusable file is
// kept aside, and the last good copy (the save before) takes its place.
TEST(PreferenceStore, ASpoiledFileGivesWayToTheLastGoodCopy) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> spoil;
        bool keptAside;
    };
    const auto flip_a_byte = [](const std::filesystem::path& f) {
        std::string bytes = oldhouse_test::readText(f);
        bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 1);
        ASSERT_TRUE(engine::writeFileAtomic(f, bytes));
    };
    const auto edited = [](const std::filesystem::path& f) {
        ASSERT_TRUE(engine::writeFileAtomic(
            f, R"({"version": 1, "ints": {"player_gem": 99999}, "floats": {}, "strings": {}})"));
    };
    const auto replace = [](std::function<void(const std::filesystem::path&)> make) {
        return [make](const std::filesystem::path& f) {
            std::filesystem::remove(f);
            make(f);
        };
    };
    const Case cases[] = {
        {"edited to plain JSON", edited, true},
        {"a changed byte", flip_a_byte, true},
        {"fifo", replace([](const auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }), true},
        {"folder", replace([](const auto& f) { std::filesystem::create_directory(f); }), true},
        {"missing", replace([](const auto&) {}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDataDir dir;
        const auto file = dir / "prefs.json";
        {
            PreferenceStore prefs(file);
            prefs.setInt("player_gem", 6);
            prefs.setInt("closet_cellar", 1);
            ASSERT_TRUE(prefs.save());
            prefs.setInt("player_gem", 7);
            ASSERT_TRUE(prefs.save());
        }
        EXPECT_EQ(oldhouse_test::readText(file).find("player_gem"), std::string::npos);
        c.spoil(file);
        LogCapture log;
        PreferenceStore prefs(file);
        EXPECT_EQ(prefs.getInt("player_gem"), 6) << log.text();
        EXPECT_EQ(prefs.getInt("closet_cellar"), 1);
        EXPECT_TRUE(log.contains("last good copy")) << log.text();
        bool aside = false;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            aside |= entry.path().filename().string().rfind("prefs.json.damaged-", 0) == 0;
        EXPECT_EQ(aside, c.keptAside) << dir.listing();
        EXPECT_EQ(PreferenceStore(file).getInt("player_gem"), 6) << "the copy is back in place";
    }
}

// A plain file of an earlier version loads once and is sealed at once; after that a plain
// file is an edit like any other.
TEST(PreferenceStore, APlainFileOfAnEarlierVersionIsReadOnceAndSealed) {
    TempDataDir dir;
    const auto file = dir / "prefs.json";
    const std::string plain =
        R"({"version": 1, "ints": {"closet_cellar": 1}, "floats": {}, "strings": {"socket_1": "gem"}})";
    ASSERT_TRUE(engine::writeFileAtomic(file, plain));
    PreferenceStore prefs(file);
    EXPECT_EQ(prefs.loadError(), "");
    EXPECT_EQ(prefs.getInt("closet_cellar"), 1);
    EXPECT_EQ(prefs.getString("socket_1"), "gem");
    EXPECT_EQ(oldhouse_test::readText(file).find("closet_cellar"), std::string::npos) << "sealed";
    EXPECT_EQ(PreferenceStore(file).getString("socket_1"), "gem");

    ASSERT_TRUE(engine::writeFileAtomic(file, plain));
    const PreferenceStore inspected(file, false);
    EXPECT_NE(inspected.loadError().find("damaged"), std::string::npos) << inspected.loadError();
    EXPECT_FALSE(inspected.hasKey("closet_cellar"));
}

}  // namespace
