/*
 * Checks where the data folder comes from: an explicit override first, then OLDHOUSE_DATA_DIR,
 * XDG_DATA_HOME and HOME in that order. defaultDataDir only works out the path, while dataDir also
 * makes the folder exist.
 */
#include "engine/platform/data_dir.hpp"

#include <gtest/gtest.h>

#include "engine/platform/atomic_file.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/ScopedEnv.hpp"
#include "tests/support/TempDir.hpp"

namespace {

using oldhouse_test::ScopedEnv;

TEST(DataDir, ResolvesFromTheEnvironmentInOrder) {
    struct Case {
        std::optional<std::string> data_dir, xdg, home;
        std::string expected;
    };
    const Case cases[] = {
        {"/d", "/x", "/h", "/d"},
        {std::nullopt, "/x", "/h", "/x/oldhouse"},
        {"", "/x", "/h", "/x/oldhouse"},  // empty counts as unset
        {std::nullopt, std::nullopt, "/h", "/h/.local/share/oldhouse"},
        {std::nullopt, "", "/h", "/h/.local/share/oldhouse"},
    };
    for (const auto& c : cases) {
        // All three variables are set or unset for each case, so the values of the machine running
        // the tests cannot leak in.
        ScopedEnv a("OLDHOUSE_DATA_DIR", c.data_dir);
        ScopedEnv b("XDG_DATA_HOME", c.xdg);
        ScopedEnv h("HOME", c.home);
        EXPECT_EQ(engine::defaultDataDir(), std::filesystem::path(c.expected)) << c.expected;
    }
}

TEST(DataDir, OverrideWinsAndTheFolderIsCreatedOnUse) {
    oldhouse_test::TempDataDir root;
    const auto nested = root / "a/b/c";
    // Points somewhere else than the override, so the first check shows that the override wins.
    ScopedEnv a("OLDHOUSE_DATA_DIR", (root / "env").string());
    engine::setDataDir(nested);
    EXPECT_EQ(engine::dataDir(), nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    // An empty path clears the override, and the next dataDir call goes back to the environment
    // and creates that folder.
    engine::setDataDir({});
    EXPECT_EQ(engine::dataDir(), root / "env");
    EXPECT_TRUE(std::filesystem::is_directory(root / "env"));
}

}  // namespace
