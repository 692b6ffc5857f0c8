#include "engine/platform/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>

namespace engine {

namespace {

// -1 when off, else the step index to stop before.
std::atomic<int> g_crash_before{-1};

std::atomic<bool> g_pausing{false};
std::mutex g_pause_mutex;
AtomicWriteStep g_pause_step = AtomicWriteStep::open_temp;
std::function<void()> g_pause_action;

void pause_here(AtomicWriteStep step) {
    if (!g_pausing.load(std::memory_order_acquire)) return;
    std::function<void()> action;
    {
        std::lock_guard lock(g_pause_mutex);
        if (g_pause_step == step) action = g_pause_action;
    }
    if (action) action();
}

bool crash_here(AtomicWriteStep step) {
    pause_here(step);
    return g_crash_before.load(std::memory_order_relaxed) == static_cast<int>(step);
}

bool fail(std::string* error, std::string_view what, const std::filesystem::path& path, int err) {
    if (error != nullptr) {
        *error = std::string(what) + " " + path.string() + ": " + std::strerror(err);
    }
    return false;
}

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool sync_folder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot
    ::close(fd);
    return ok;
}

// Makes `previous` name the file at `path`, if there is one. A hard link through a temporary
// name replaces the old `previous` in one step and leaves `path` in place.
bool keep_previous_file(const std::filesystem::path& path, const std::filesystem::path& previous,
                        std::string* error) {
    const std::filesystem::path link_temp = atomicTempPath(previous);
    (void)::unlink(link_temp.c_str());  // a crash may have left it
    if (::link(path.c_str(), link_temp.c_str()) == 0) {
        if (::rename(link_temp.c_str(), previous.c_str()) == 0) return true;
        const int err = errno;
        (void)::unlink(link_temp.c_str());
        return fail(error, "cannot replace", previous, err);
    }
    if (errno == ENOENT) return true;  // nothing to keep yet
    if (errno == EPERM || errno == EXDEV || errno == ENOTSUP || errno == EOPNOTSUPP ||
        errno == EMLINK) {
        // No hard links here: the old file moves over, and until the new one is renamed in
        // only `previous` is there (the reader falls back to it).
        if (::rename(path.c_str(), previous.c_str()) == 0 || errno == ENOENT) return true;
    }
    return fail(error, "cannot keep the previous file as", previous, errno);
}

}  // namespace

std::filesystem::path atomicTempPath(const std::filesystem::path& path) {
    // Built by appending: g++ 12 at -O3 misreads "." + string as an overlapping copy.
    std::string name(".");
    name += path.filename().string();
    name += ".tmp";
    return path.parent_path() / name;
}

bool writeFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error,
                     const AtomicWriteOptions& options) {
    const std::filesystem::path temp = atomicTempPath(path);
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");

    if (crash_here(AtomicWriteStep::open_temp)) return fail(error, "crashed before", temp, EIO);
    // A crash may have left the temporary file; unlink removes a link itself, never what it
    // points to. The new one is then made fresh, so a link put there in between is not
    // followed: the open fails instead.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT && errno != EISDIR && errno != EPERM)
        return fail(error, "cannot remove the stale", temp, errno);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return fail(error, "cannot create", temp, errno);

    if (crash_here(AtomicWriteStep::write)) {
        (void)writeAll(fd, bytes.data(), bytes.size() / 2);
        ::close(fd);
        return fail(error, "crashed while writing", temp, EIO);
    }
    if (!writeAll(fd, bytes.data(), bytes.size())) {
        const int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(error, "cannot write", temp, err);
    }

    if (crash_here(AtomicWriteStep::sync_file)) {
        ::close(fd);
        return fail(error, "crashed before flushing", temp, EIO);
    }
    if (options.durable && ::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(error, "cannot flush", temp, err);
    }

    if (crash_here(AtomicWriteStep::close)) {
        ::close(fd);
        return fail(error, "crashed before closing", temp, EIO);
    }
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return fail(error, "cannot close", temp, err);
    }

    if (!options.keepPreviousAs.empty()) {
        if (crash_here(AtomicWriteStep::keep_previous))
            return fail(error, "crashed before keeping the previous file of", path, EIO);
        std::string keep_error;
        if (!keep_previous_file(path, options.keepPreviousAs, &keep_error) &&
            options.keepError != nullptr) {
            *options.keepError = std::move(keep_error);
        }
    }

    if (crash_here(AtomicWriteStep::rename))
        return fail(error, "crashed before renaming", temp, EIO);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return fail(error, "cannot replace", path, err);
    }

    if (crash_here(AtomicWriteStep::sync_dir)) {
        return fail(error, "crashed before flushing the folder of", path, EIO);
    }
    // The data is in place; a folder that cannot be flushed only weakens durability. One
    // flush covers the rename and the kept previous file, which live in the same folder.
    if (options.durable) (void)sync_folder(folder);
    return true;
}

FileReadResult readFile(const std::filesystem::path& path, std::size_t maxBytes) {
    FileReadResult result;
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer forever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        result.status = errno == ENOENT ? FileReadStatus::missing : FileReadStatus::error;
        result.error = path.string() + ": " + std::strerror(errno);
        return result;
    }
    const auto fail_with = [&](std::string why) {
        ::close(fd);
        result.error = path.string() + ": " + std::move(why);
        return result;
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0) return fail_with(std::strerror(errno));
    if (S_ISDIR(info.st_mode)) return fail_with("is a folder");
    if (!S_ISREG(info.st_mode)) return fail_with("is not a regular file");
    const auto too_large = [&] {
        return fail_with("is larger than " + std::to_string(maxBytes) + " bytes");
    };
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return too_large();
    result.bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail_with(std::strerror(errno));
        }
        // The file may grow while it is read.
        if (static_cast<std::size_t>(n) > maxBytes - result.bytes.size()) return too_large();
        result.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    result.status = FileReadStatus::ok;
    return result;
}

namespace test_hooks {
void crashAtomicWriteBefore(std::optional<AtomicWriteStep> step) {
    g_crash_before.store(step ? static_cast<int>(*step) : -1, std::memory_order_relaxed);
}
void pauseAtomicWriteBefore(AtomicWriteStep step, std::function<void()> action) {
    std::lock_guard lock(g_pause_mutex);
    g_pause_step = step;
    g_pause_action = std::move(action);
    g_pausing.store(static_cast<bool>(g_pause_action), std::memory_order_release);
}
}  // namespace test_hooks

}  // namespace engine
