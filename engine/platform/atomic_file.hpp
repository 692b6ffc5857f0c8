#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The steps of a crash-safe write, in order. The old file stays whole until `rename`; from
// `rename` on the new file is there whole.
enum class AtomicWriteStep { open_temp, write, sync_file, close, keep_previous, rename, sync_dir };

struct AtomicWriteOptions {
    // When set, the file being replaced, if there is one, stays on under this name beside it:
    // a hard link made before the rename, so that `path` is never missing. Where the file
    // system has no hard links the old file is renamed instead, which leaves a moment with
    // only this name.
    std::filesystem::path keepPreviousAs;
    // Why the previous file could not be kept; the new file is written all the same.
    std::string* keepError = nullptr;
    // False skips flushing to the disk: for files whose loss in a power cut costs nothing but
    // an older content.
    bool durable = true;
};

// Writes `bytes` to a temporary file beside `path` (owner-only permissions), flushes it to the
// disk, renames it over `path` and flushes the folder once. On failure `error` says why and
// the old file, if any, is untouched.
bool writeFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                     std::string* error = nullptr, const AtomicWriteOptions& options = {});

// The temporary file writeFileAtomic uses for `path`; a crash can leave it behind, and the
// next write removes it and makes a new one (a link there is removed, never followed).
std::filesystem::path atomicTempPath(const std::filesystem::path& path);

enum class FileReadStatus { ok, missing, error };

struct FileReadResult {
    FileReadStatus status = FileReadStatus::error;
    std::string bytes;
    std::string error;

    bool ok() const { return status == FileReadStatus::ok; }
};

// Files larger than this are not read unless the caller sets its own limit.
inline constexpr std::size_t kDefaultMaxReadBytes = 64u << 20;

// Reads a whole regular file of at most `maxBytes` bytes. Anything else (a folder, a FIFO, a
// device, a link to one, a file too large) is an error, found without blocking and without
// reading it.
FileReadResult readFile(const std::filesystem::path& path,
                        std::size_t maxBytes = kDefaultMaxReadBytes);

namespace test_hooks {
// Makes the next atomic writes stop dead just before `step`, as if the process had died there:
// nothing is cleaned up. Stopping before `write` still puts half of the bytes into the
// temporary file, the worst a crash during the write can leave. nullopt turns it off.
void crashAtomicWriteBefore(std::optional<AtomicWriteStep> step);
// Calls `action` just before `step` of every atomic write, on the writing thread, so that a
// test can stop a write there (or kill the process in the middle of it). Empty turns it off.
void pauseAtomicWriteBefore(AtomicWriteStep step, std::function<void()> action);
}  // namespace test_hooks

}  // namespace engine
