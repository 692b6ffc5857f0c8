// The windowed game's log file: where it lives, that the log reaches it, and that a fatal
// signal leaves its line there before the program dies of it.

#include "engine/program/log_file.hpp"

#include <gtest/gtest.h>
#include <spdlog/sinks/null_sink.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "tests/support/ScopedEnv.hpp"
#include "tests/support/TempDir.hpp"

namespace {

using oldhouse_test::ScopedEnv;

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(LogFile, LivesInTheStateFolder) {
    struct Case {
        std::optional<std::string> state, home;
        std::string expected;
    };
    const Case cases[] = {
        {"/s", "/h", "/s/oldhouse"},
        {std::nullopt, "/h", "/h/.local/state/oldhouse"},
        // A relative XDG_STATE_HOME is not to be used.
        {"relative", "/h", "/h/.local/state/oldhouse"},
        {std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        ScopedEnv state("XDG_STATE_HOME", c.state);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(engine::logDir("oldhouse").string(), c.expected);
    }
}

TEST(LogFile, KeepsTheLogAndTheSignalThatStoppedTheGame) {
    oldhouse_test::TempDir dir;
    const std::filesystem::path logs = dir.path() / "state" / "oldhouse";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        spdlog::set_default_logger(std::make_shared<spdlog::logger>(
            "oldhouse", std::make_shared<spdlog::sinks::null_sink_mt>()));
        engine::addLogFile(logs, "oldhouse");
        spdlog::warn("the cellar door sticks");
        std::raise(SIGABRT);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT) << status;
    const std::string log = readAll(logs / "oldhouse.log");
    EXPECT_NE(log.find("the cellar door sticks"), std::string::npos) << log;
    EXPECT_NE(log.find("[fatal] the game stopped on signal " + std::to_string(SIGABRT)),
              std::string::npos)
        << log;
}

}  // namespace
