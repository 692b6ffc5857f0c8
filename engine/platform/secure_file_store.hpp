#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// How a read of a secure file ended. `tampered` means the file is ours but fails its
// authentication (changed after we wrote it); `damaged` means it is not our format at all
// (truncated header, wrong magic, unknown version).
enum class SecureReadStatus { ok, missing, tampered, damaged, io_error };

const char* to_string(SecureReadStatus status);

struct SecureReadResult {
    SecureReadStatus status = SecureReadStatus::io_error;
    std::string bytes;  // the plain content when ok
    std::string error;  // why not, for the log

    bool ok() const { return status == SecureReadStatus::ok; }
};

// Bytes kept in one encrypted, authenticated file: any change to the file is detected. Each
// write keeps the file it replaces beside the new one (the last good copy: the previous save),
// so a file that later fails to read can be replaced by it. Only a file known to authenticate
// (read or written by this store, unchanged since) becomes the last good copy.
//
// The key is derived from $OLDHOUSE_SAVE_KEY, or from a development key built into the binary
// when that is unset; it is never logged.
class SecureFileStore {
  public:
    // The store `name` in the data folder.
    explicit SecureFileStore(std::string name);
    SecureFileStore(std::string name, std::filesystem::path folder);

    // The largest file read or written: many times the largest record a whole house gives,
    // so that a wrong file (or a link to an endless device) cannot exhaust memory.
    static constexpr std::size_t kMaxFileBytes = 16u << 20;

    const std::string& name() const { return name_; }
    const std::filesystem::path& filePath() const { return path_; }
    std::filesystem::path backupPath() const;

    bool exists() const;
    bool backupExists() const;

    SecureReadResult readAll() const;
    SecureReadResult readBackup() const;

    // Seals `bytes` in memory and replaces the file atomically; the file replaced becomes the
    // last good copy. Content that would make a file larger than kMaxFileBytes is refused: it
    // could not be read back.
    bool writeAll(std::string_view bytes, std::string* error = nullptr);

    // Puts the last good copy back in place of the file, if the copy authenticates.
    bool restoreBackup(std::string* error = nullptr);

    // Deletes the file and its last good copy. A missing file is not an error.
    bool remove(std::string* error = nullptr);

    // Moves the file (or the copy) aside under a new name beside it, e.g.
    // "playerdata1.tampered-20240101-120000", so it is kept but no longer read.
    std::optional<std::filesystem::path> keepAside(std::string_view why,
                                                   std::string* error = nullptr);
    std::optional<std::filesystem::path> keepBackupAside(std::string_view why,
                                                         std::string* error = nullptr);

    // The file format, without the file: what writeAll stores and readAll opens.
    static std::string seal(std::string_view name, std::string_view plain);
    static SecureReadResult open(std::string_view name, std::string_view sealed);

    // What tells one file from another cheaply: a changed or replaced file differs.
    struct FileIdentity {
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t modified_ns = 0, changed_ns = 0;
        bool operator==(const FileIdentity&) const = default;
    };

  private:
    SecureReadResult readPath(const std::filesystem::path& path) const;
    // True when the file in place authenticates and so may become the last good copy.
    bool fileIsGood() const;

    std::string name_;
    std::filesystem::path path_;
    // The file in place when this store last read it whole or wrote it.
    mutable std::optional<FileIdentity> known_good_;
};

// True when no key is set and the built-in development key is in use.
bool saveKeyIsDevelopment();

namespace test_hooks {
// Derives the key again from the environment (tests that change $OLDHOUSE_SAVE_KEY).
void reloadSaveKey();
}  // namespace test_hooks

}  // namespace engine
