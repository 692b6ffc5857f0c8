#include "engine/program/log_file.hpp"

#include <fcntl.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace engine {

namespace {

// Three files of 1 MiB: a long session's log without filling a small disk.
constexpr std::size_t kLogBytes = 1 << 20;
constexpr std::size_t kLogFiles = 3;

// Open for the signal handler alone: spdlog's sinks may hold a lock when the signal comes.
int crashFd = -1;
constexpr int kFatal[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
struct sigaction previous[sizeof kFatal / sizeof kFatal[0]];

void onFatalSignal(int sig) {
    // Only async-signal-safe calls: write the line, put back what was there, raise again.
    char line[64] = "[fatal] the game stopped on signal ";
    std::size_t n = std::strlen(line);
    char digits[8];
    int d = 0;
    for (int v = sig; v > 0 && d < 8; v /= 10) digits[d++] = static_cast<char>('0' + v % 10);
    while (d > 0 && n < sizeof line - 2) line[n++] = digits[--d];
    line[n++] = '\n';
    if (crashFd >= 0) (void)!::write(crashFd, line, n);
    (void)!::write(STDERR_FILENO, line, n);
    for (std::size_t i = 0; i < sizeof kFatal / sizeof kFatal[0]; ++i)
        if (kFatal[i] == sig) ::sigaction(sig, &previous[i], nullptr);
    ::raise(sig);
}

}  // namespace

std::filesystem::path logDir(const char* name) {
    if (const char* state = std::getenv("XDG_STATE_HOME"); state != nullptr && *state == '/')
        return std::filesystem::path(state) / name;
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/')
        return std::filesystem::path(home) / ".local" / "state" / name;
    return {};
}

void addLogFile(const std::filesystem::path& dir, const char* name) {
    if (dir.empty()) {
        spdlog::warn("no folder for the log file (neither XDG_STATE_HOME nor HOME is set)");
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::filesystem::path file = dir / (std::string(name) + ".log");
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), kLogBytes,
                                                                           kLogFiles);
        spdlog::default_logger()->sinks().push_back(std::move(sink));
        spdlog::flush_on(spdlog::level::warn);
    } catch (const spdlog::spdlog_ex& e) {
        spdlog::warn("cannot write the log file {}: {}", file.string(), e.what());
        return;
    }
    crashFd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
    for (std::size_t i = 0; i < sizeof kFatal / sizeof kFatal[0]; ++i) {
        struct sigaction action {};
        action.sa_handler = onFatalSignal;
        sigemptyset(&action.sa_mask);
        ::sigaction(kFatal[i], &action, &previous[i]);
    }
}

}  // namespace engine
