/*
 * Checks which links may be opened and how they are handed to the system. Most tests swap the
 * launcher for a recorder, so nothing is started and the exact program and argument can be
 * compared. The last test starts a real process to show that no shell interprets the argument.
 */
#include "engine/platform/link_opener.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/platform/atomic_file.hpp"
#include "tests/support/TempDir.hpp"

namespace {

// Records what would be started instead of starting it.
class RecordingLauncher {
  public:
    // SetLinkLauncher returns the launcher it replaces, which is kept so the destructor can put it
    // back. The installed lambda holds this object's address, so the object must stay where it is;
    // that is why copying is deleted.
    RecordingLauncher() {
        previous_ =
            engine::SetLinkLauncher([this](const std::string& program, const std::string& arg) {
                calls.emplace_back(program, arg);
                // Left empty, it makes the launch count as a success; other text is taken as the
                // error and makes OpenLink return false.
                return failWith;
            });
    }
    ~RecordingLauncher() { engine::SetLinkLauncher(std::move(previous_)); }
    RecordingLauncher(const RecordingLauncher&) = delete;
    RecordingLauncher& operator=(const RecordingLauncher&) = delete;

    std::vector<std::pair<std::string, std::string>> calls;
    std::string failWith;

  private:
    engine::LinkLauncher previous_;
};

TEST(LinkOpener, RefusesAnythingButWebAndMailLinks) {
    struct Case {
        const char* link;
        bool opens;
    };
    // Schemes match in either case, and a web link needs a host as a mail link needs an address.
    // Blanks, newlines and the control character 0x7f are refused anywhere in the link.
    const Case cases[] = {
        {"https://example.org/old-house", true},
        {"HTTP://example.org", true},
        {"mailto:care@example.org?subject=Hi%20there&body=x", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"--help", false},
        {"ftp://example.org", false},
        {"https://", false},
        {"https:///path", false},
        {"mailto:", false},
        {"https://example.org/a b", false},
        {"https://example.org/\nrm -rf", false},
        {"https://example.org/\x7f", false},
    };
    for (const Case& c : cases) {
        // A new recorder per case, so the call count belongs to this link alone. A refused link
        // must never reach the launcher.
        RecordingLauncher launcher;
        EXPECT_EQ(engine::OpenLink(c.link), c.opens) << c.link;
        EXPECT_EQ(launcher.calls.size(), c.opens ? 1u : 0u) << c.link;
        EXPECT_EQ(engine::CheckLink(c.link).empty(), c.opens) << c.link;
    }
    RecordingLauncher launcher;
    EXPECT_FALSE(engine::OpenLink(std::string(9000, 'a').insert(0, "https://")));
    EXPECT_TRUE(launcher.calls.empty());
}

TEST(LinkOpener, HandsTheWholeLinkOverAsOneArgument) {
    RecordingLauncher launcher;
    // Full of characters a shell would act on. They are allowed in a link, so the link has to
    // arrive unchanged as a single argument.
    const std::string link = "https://example.org/q?a=1&b=$(x);c='d'|e`f`";
    EXPECT_TRUE(engine::OpenLink(link));
    ASSERT_EQ(launcher.calls.size(), 1u);
    EXPECT_EQ(launcher.calls[0].first, "xdg-open");
    EXPECT_EQ(launcher.calls[0].second, link);

    launcher.failWith = "no opener here";
    EXPECT_FALSE(engine::OpenLink(link));
}

// The real launcher: the argument reaches the program untouched, with no shell in between.
TEST(LinkOpener, SpawnsWithoutAShell) {
    const oldhouse_test::TempDir temp("link");
    const std::filesystem::path& dir = temp.path();
    // Passed through a shell, this name would be split at the blank and the semicolon, and a
    // second command would create "pwned". Passed directly, it is one odd file name.
    const std::filesystem::path target = dir / "a b;touch pwned $(id)";

    EXPECT_EQ(engine::SpawnDetached("touch", target.string()), "");
    // SpawnDetached does not wait for the program to finish, so the file may appear a little
    // later. The test looks every 10 ms for up to 5 s.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!std::filesystem::exists(target) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists(target));
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
    // A shell command would create the file in the working directory, so that place is checked as
    // well as the temp folder.
    EXPECT_FALSE(std::filesystem::exists("pwned"));

    // A program that cannot be found is reported to the caller through the returned text, even
    // though the process is detached.
    EXPECT_NE(engine::SpawnDetached("oldhouse-no-such-program", "x"), "");
}

}  // namespace
