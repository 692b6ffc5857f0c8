// The oldhouse program itself, driven headless by scripts the way other programs drive it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/registry/GameSetup.hpp"
#include "tests/support/ScopedEnv.hpp"
#include "tests/support/TempDir.hpp"

// POSIX leaves this declaration to the program. spawn() hands it to the child, so changes made to
// this process's environment reach the program under test.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Each test has its own temporary folder for the game's data, its scripts and the captured stderr.
// run() serves tests that give all input up front; spawn() with readLine() serves those that hold
// a conversation. Every spawn truncates stderr.txt, so it must be read before the next one.
class App : public ::testing::Test {
  protected:
    // argv for a headless run on the test's own data folder.
    std::vector<std::string> command(std::vector<std::string> extra) {
        // The first entry is also the path that gets executed. The extra options come last, so a
        // test can give --data-dir again and have its own value count, as the "blocker" case does.
        std::vector<std::string> args = {OLDHOUSE_BINARY, "--headless", "--data-dir",
                                         (dir / "data").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }

    // Starts the program with stdin from a pipe (returned in `input`, or closed at once) and
    // stdout on a pipe (returned in `output`); stderr goes to a file.
    pid_t spawn(const std::vector<std::string>& args, int* input, int* output) {
        int in[2], out[2];
        EXPECT_EQ(pipe(in), 0);
        EXPECT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child carries these actions out in the order they are added, so the pipe ends must
        // be copied onto 0 and 1 before the originals are closed. If the child kept in[1], it
        // would hold its own stdin open and never see its end.
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, (dir / "stderr.txt").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        for (int fd : {in[0], in[1], out[0], out[1]})
            posix_spawn_file_actions_addclose(&actions, fd);
        std::vector<char*> argv;
        // The pointers borrow the strings in `args`, which outlive the call; posix_spawn needs the
        // list to end in a null pointer.
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        pid_t pid = -1;
        EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The parent lets go of the child's ends. While it held out[1], reading the output would
        // never reach end of file, even after the child exits.
        close(in[0]);
        close(out[1]);
        if (input != nullptr) {
            *input = in[1];
        } else {
            close(in[1]);
        }
        *output = out[0];
        return pid;
    }

    struct Outcome {
        // Stays -1 unless the program was waited for; waitFor() also returns -1 when waiting
        // fails.
        int status = -1;
        std::string out;
        std::string err;
    };
    // Runs the program to its end. All of the input is written before any output is read, so
    // scripts given here should be short enough for the pipe to hold.
    Outcome run(const std::vector<std::string>& args, const std::string& stdinText = {}) {
        int input = -1, output = -1;
        const pid_t pid = spawn(args, &input, &output);
        if (!stdinText.empty()) {
            EXPECT_EQ(write(input, stdinText.data(), stdinText.size()),
                      static_cast<ssize_t>(stdinText.size()));
        }
        // End of input tells a program reading its script from stdin that no more commands follow.
        close(input);
        Outcome o;
        // The output is drained before waiting: a child blocked on a full pipe would never exit.
        // With stderr in a file there is only this one pipe to empty.
        o.out = readAll(output);
        o.status = waitFor(pid);
        o.err = oldhouse_test::readText(dir / "stderr.txt");
        return o;
    }
    static std::string readAll(int fd) {
        std::string text;
        char buf[4096];
        // Reads until end of file (0) or an error (negative), then closes the descriptor, so the
        // caller must not use it again.
        for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
            text.append(buf, static_cast<std::size_t>(n));
        close(fd);
        return text;
    }
    // One line, waiting at most a few seconds for it.
    static std::string readLine(int fd) {
        std::string line;
        char c = 0;
        while (true) {
            // The limit of 20,000 ms covers the wait for one byte and starts afresh with the next.
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 20000) <= 0) return line + "<timed out>";
            // Bytes are taken singly because nothing is buffered between calls: a larger read
            // could swallow part of the next answer. The markers for a timeout or closed pipe are
            // not valid JSON, so the caller's parse fails visibly.
            if (read(fd, &c, 1) != 1) return line + "<closed>";
            if (c == '\n') return line;
            line.push_back(c);
        }
    }
    static int waitFor(pid_t pid) {
        int status = 0;
        if (waitpid(pid, &status, 0) != pid) return -1;
        // Death by a signal maps to 128 plus its number, as shells do: an abort (6) gives 134,
        // which no expected status here matches.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    oldhouse_test::TempDir temp{"app"};
    // Refers into `temp`, so it must be declared after it.
    const fs::path& dir = temp.path();
};

TEST_F(App, StartsInTheFirstSceneAndRunsTheFramesAsked) {
    const fs::path shot = dir / "last.png";
    Outcome r = run(command({"--frames", "10", "--screenshot", shot.string()}));
    ASSERT_EQ(r.status, 0) << r.err;
    // A PNG of the screen's size: the signature, then IHDR's width and height.
    const std::string png = oldhouse_test::readText(shot);
    // The last byte read below is at offset 23, the end of the height.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // The casts keep bytes above 127 from being sign-extended. A width of 1280 is stored as 0, 0,
    // 5, 0, and 5 << 8 is 1280.
    auto be32 = [&](std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) |
               (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) |
               static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(be32(16), 1280u);
    EXPECT_EQ(be32(20), 720u);

    // The script asks for the state without running any frames, so the counter must still read 0.
    r = run(command({"--script", "-", "--screen", "800x450", "--seed", "7"}), "state\n");
    ASSERT_EQ(r.status, 0) << r.err;
    nlohmann::json state = nlohmann::json::parse(r.out);
    EXPECT_EQ(state["scene"], game::kFirstScene);
    EXPECT_EQ(state["frame"], 0);
}

TEST_F(App, AFailedExpectationExitsOneNamingTheScriptAndLine) {
    const fs::path script = dir / "flow.script";
    std::ofstream(script) << "frames 2\n\nexpect frame 5   # wrong on purpose\nframes 100\n";
    Outcome r = run(command({"--script", script.string()}));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(script.string() + ":3: expect frame: expected 5, got 2"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.out, "");
}

TEST_F(App, UnknownCommandsAndPathsAreErrorsToo) {
    // A script from stdin is called "-" in messages, where a file shows its path.
    Outcome r = run(command({"--script", "-"}), "frames 1\nwalk home\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("-:2: unknown command 'walk'"), std::string::npos) << r.err;

    r = run(command({"--script", "-"}), "tap /No/Such/Thing\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("-:1: /No/Such/Thing names nothing"), std::string::npos) << r.err;
}

TEST_F(App, StandardInputIsAnsweredLineByLineAsItArrives) {
    int input = -1, output = -1;
    const pid_t pid = spawn(command({"--script", "-"}), &input, &output);
    auto send = [&](const std::string& line) {
        ASSERT_EQ(write(input, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    };
    // Each answer must come before the next command is even written.
    send("frames 3\nstate\n");
    // With exceptions turned off, a marker from readLine() becomes a discarded value that the next
    // line can assert on.
    nlohmann::json first = nlohmann::json::parse(readLine(output), nullptr, false);
    ASSERT_FALSE(first.is_discarded());
    EXPECT_EQ(first["frame"], 3);
    // Frames add up over the whole run: 3 + 2 = 5.
    send("frames 2\nstate\n");
    nlohmann::json second = nlohmann::json::parse(readLine(output), nullptr, false);
    ASSERT_FALSE(second.is_discarded());
    EXPECT_EQ(second["frame"], 5);
    send("expect frame 5\n");
    close(input);
    // An expectation that holds prints nothing, so only the end of the output is left.
    EXPECT_EQ(readAll(output), "");
    EXPECT_EQ(waitFor(pid), 0) << oldhouse_test::readText(dir / "stderr.txt");
}

TEST_F(App, BadOptionsPrintTheUsage) {
    Outcome r = run(command({"--frames", "many"}));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--frames needs a whole number"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("usage:"), std::string::npos);
}

// Every bad flag or script value ends the run with a clear message and a failing status,
// never with undefined behaviour or an exit of 0.
TEST_F(App, BadFlagsAndScriptValuesFailWithAClearMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string script;  // given on standard input when the args say "--script -"
        // 2 for a refused option value, 1 for a failure in the script or during the run.
        int status;
        std::string mentions;
    };
    // The large numbers are well-formed but out of range; 9223372036854775807 is the biggest
    // signed 64-bit integer. /dev/full can be opened, but every write to it fails as if the disk
    // were full.
    const std::vector<Case> cases = {
        {{"--script", "-"}, "wait 1e308\n", 1, "-:1: usage: wait SECONDS (0 to 3600)"},
        {{"--script", "-"}, "frames 1\nwait 1e9\n", 1, "-:2: usage: wait"},
        {{"--script", "-"}, "frames 9223372036854775807\n", 1, "-:1: usage: frames N (0 to"},
        {{"--script", "-"}, "down 1e308 0\n", 1, "-:1: usage: down X Y"},
        {{"--script", "-"}, "screenshot /dev/full\n", 1, "-:1: cannot write /dev/full"},
        {{"--safe-area", "2147483647,0,10,10", "--frames", "1"}, "", 2, "--safe-area needs"},
        {{"--frames", "9223372036854775807"}, "", 2, "--frames needs a whole number from 0 to"},
        {{"--script", dir.string()}, "", 1, dir.string() + ":0: cannot read the script"},
        {{"--scene", "NoSuchScene", "--frames", "1"}, "", 2, "--scene NoSuchScene:"},
        {{"--frames", "1", "--screenshot", "/dev/full"}, "", 1, "cannot write /dev/full"},
        {{"--data-dir", (dir / "blocker").string(), "--frames", "10"},
         "",
         1,
         "the game could not save its progress"},
    };
    // No folder can be made where a plain file already stands, so saving has to fail.
    std::ofstream(dir / "blocker") << "a file where the data folder should be";
    for (const Case& c : cases) {
        // Every case needs at least two arguments for this label.
        SCOPED_TRACE(c.args[0] + " " + c.args[1] + " " + c.script);
        const Outcome r = run(command(c.args), c.script);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
    }
}

// Without a display the windowed game says so, and how to play without one, instead of
// running where nobody sees it.
TEST_F(App, WithoutADisplayTheWindowedGameSaysSoAndExits) {
    oldhouse_test::ScopedEnv x11("DISPLAY", std::nullopt);
    oldhouse_test::ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
    oldhouse_test::ScopedEnv driver("SDL_VIDEODRIVER", std::nullopt);
    oldhouse_test::ScopedEnv logs("XDG_STATE_HOME", (dir / "state").string());
    const Outcome r =
        run({OLDHOUSE_BINARY, "--data-dir", (dir / "data").string(), "--frames", "5"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
    // The game's own line comes first: the libraries' complaints stay out of the way.
    EXPECT_NE(r.err.substr(0, r.err.find('\n')).find("no display"), std::string::npos) << r.err;
}

}  // namespace
