#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// How a read of a secure file ended. `tampered` means the file is ours but fails its
// authentication (changed after we wrote it, or sealed with another installation's key);
// `damaged` means it is not our format at all (truncated header, wrong magic, unknown
// version); `rolled_back` means it authenticates but is older than a save this installation
// has already made (an old save, or the last good copy, put back in its place).
enum class SecureReadStatus { ok, missing, tampered, damaged, io_error, rolled_back };

const char* to_string(SecureReadStatus status);

struct SecureReadResult {
    SecureReadStatus status = SecureReadStatus::io_error;
    std::string bytes;  // the plain content when ok
    std::string error;  // why not, for the log
    // Counts the saves of a store: each write seals the next one.
    std::uint64_t generation = 0;
    // Sealed with the development key of earlier versions: it opens only until the store has
    // been written with this installation's key, so the caller should write it again.
    bool developmentKey = false;

    bool ok() const { return status == SecureReadStatus::ok; }
};

// A record sealed in memory, ready for writeSealed.
struct SealedRecord {
    std::string bytes;  // empty when it could not be sealed
    std::uint64_t generation = 0;
    std::string error;
};

// Bytes kept in one encrypted, authenticated file: any change to the file is detected. Each
// write keeps the file it replaces beside the new one (the last good copy: the previous save),
// so a file that later fails to read can be replaced by it. Only a file known to authenticate
// (read or written by this store, unchanged since) becomes the last good copy.
//
// The key is derived from $OLDHOUSE_SAVE_KEY, else it is the installation's own random key,
// made at the first save and kept by the SaveKeyStore; it is never logged. Each write carries
// a generation one above the newest the installation has written for the store, and a file
// older than that (or a last good copy older than the last one made) reads as rolled_back.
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
    // could not be read back. The same as sealNext and then writeSealed.
    bool writeAll(std::string_view bytes, std::string* error = nullptr);

    // The two halves of writeAll. Sealing gives the next generation, so records are sealed in
    // the order they are to be written. writeSealed may run on another thread, provided
    // nothing else uses the store meanwhile.
    SealedRecord sealNext(std::string_view plain);
    bool writeSealed(const SealedRecord& record, std::string* error = nullptr);

    // Puts the last good copy back in place of the file, if the copy authenticates and is not
    // rolled back; it is sealed again as the newest generation.
    bool restoreBackup(std::string* error = nullptr);

    // Deletes the file and its last good copy. A missing file is not an error.
    bool remove(std::string* error = nullptr);

    // Moves the file (or the copy) aside under a new name beside it, e.g.
    // "playerdata1.tampered-20240101-120000", so it is kept but no longer read.
    std::optional<std::filesystem::path> keepAside(std::string_view why,
                                                   std::string* error = nullptr);
    std::optional<std::filesystem::path> keepBackupAside(std::string_view why,
                                                         std::string* error = nullptr);

    // The file format, without the file: what writeAll stores and readAll opens (with the key
    // of the data folder, and no check of the generation).
    static std::string seal(std::string_view name, std::string_view plain,
                            std::uint64_t generation = 0);
    static SecureReadResult open(std::string_view name, std::string_view sealed);

    // What tells one file from another cheaply: a changed or replaced file differs.
    struct FileIdentity {
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t modified_ns = 0, changed_ns = 0;
        bool operator==(const FileIdentity&) const = default;
    };

  private:
    // A file older than the newest generation counted under `counted` is rolled back.
    SecureReadResult readPath(const std::filesystem::path& path, std::string_view counted) const;
    // The generation of the file in place when it authenticates, and so may become the last
    // good copy.
    std::optional<std::uint64_t> goodFileGeneration() const;
    // The last good copies are counted apart: a copy is older than the file it backs.
    std::string backupCountName() const;

    std::string name_;
    std::filesystem::path path_;
    // The file in place when this store last read it whole or wrote it.
    mutable std::optional<FileIdentity> known_good_;
    mutable std::uint64_t known_good_generation_ = 0;
    // The newest generation this store has read or sealed.
    std::uint64_t generation_ = 0;
};

// True when $OLDHOUSE_SAVE_KEY sets the key (else each installation has its own).
bool saveKeyIsFromEnvironment();

// The newest generation of `store` the installation in `folder` has written.
std::uint64_t newestGeneration(const std::filesystem::path& folder, std::string_view store);

// True when `store` in `folder` has been written by this installation (or that cannot be
// known any more): files of earlier versions are then no longer taken as they are.
bool sealedBefore(const std::filesystem::path& folder, std::string_view store);

namespace test_hooks {
// Forgets the keys and generations loaded so far (tests that change $OLDHOUSE_SAVE_KEY or
// the files beside the saves).
void reloadSaveKey();
}  // namespace test_hooks

}  // namespace engine
