/*
 * Vets a link's text, then passes it to a launcher, either a replacement set at run time or the
 * built-in process spawn. OpenLink drives the path: CheckLink returns a reason or an empty string,
 * the current launcher is copied out of a mutex-guarded static, and its own empty-or-reason string
 * decides the result. With SpawnDetached, success means that the opener process started, not that
 * it showed the link, since its exit status is discarded.
 */
#include "engine/platform/link_opener.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace engine {

namespace {

constexpr std::size_t kMaxLinkLength = 8192;

std::mutex& LauncherMutex() {
    static std::mutex m;
    return m;
}

LinkLauncher& Launcher() {
    static LinkLauncher launcher;
    return launcher;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// A refused link may be anything: the log gets a short, printable form of it.
std::string Printable(std::string_view link) {
    std::string out;
    for (const char c : link.substr(0, 120)) {
        const auto u = static_cast<unsigned char>(c);
        // A newline comes out as the four characters \x0A, so a link cannot break the log line;
        // bytes from 0x80 up pass unchanged.
        if (u < 0x20 || u == 0x7f) {
            static const char* hex = "0123456789ABCDEF";
            out += "\\x";
            out += hex[u >> 4];
            out += hex[u & 0xF];
        } else {
            out += c;
        }
    }
    if (link.size() > 120) out += "...";
    return out;
}

}  // namespace

std::string CheckLink(std::string_view link) {
    if (link.empty()) return "the link is empty";
    if (link.size() > kMaxLinkLength) return "the link is too long";
    for (const char c : link) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return "the link holds blanks or control characters";
    }
    if (StartsWithNoCase(link, "http://") || StartsWithNoCase(link, "https://")) {
        const std::string_view rest = link.substr(link.find("//") + 2);
        if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#')
            return "the web link has no host";
        return {};
    }
    if (StartsWithNoCase(link, "mailto:")) {
        if (link.size() == 7) return "the mail link has no address";
        return {};
    }
    return "only http, https and mailto links are opened";
}

std::string SpawnDetached(const std::string& program, const std::string& argument) {
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return "cannot prepare the process";
    // The opener gets no input from the game.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);

    // argv takes non-const char pointers, so both strings are copied into writable,
    // null-terminated buffers that outlive the spawn call.
    std::vector<char> prog(program.begin(), program.end());
    prog.push_back('\0');
    std::vector<char> arg(argument.begin(), argument.end());
    arg.push_back('\0');
    char* argv[] = {prog.data(), arg.data(), nullptr};

    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, prog.data(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself instead of setting errno.
    if (rc != 0) return "cannot start " + program + ": " + std::strerror(rc);

    // Reaped in the background so that no zombie is left and the frame never waits.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return {};
}

LinkLauncher SetLinkLauncher(LinkLauncher launcher) {
    std::lock_guard lock(LauncherMutex());
    return std::exchange(Launcher(), std::move(launcher));
}

bool OpenLink(std::string_view link) {
    if (const std::string why = CheckLink(link); !why.empty()) {
        spdlog::warn("link not opened ({}): {}", why, Printable(link));
        return false;
    }
    // The launcher is copied and runs outside the lock: it may take long or call SetLinkLauncher,
    // which would deadlock on this non-recursive mutex.
    LinkLauncher launcher;
    {
        std::lock_guard lock(LauncherMutex());
        launcher = Launcher();
    }
    const std::string text(link);
    const std::string error =
        launcher ? launcher(kLinkOpenerProgram, text) : SpawnDetached(kLinkOpenerProgram, text);
    if (!error.empty()) {
        spdlog::warn("link not opened: {}", error);
        return false;
    }
    spdlog::info("opened link {}", Printable(link));
    return true;
}

}  // namespace engine
