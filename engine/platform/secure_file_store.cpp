/*
 * Keeps a block of bytes in one encrypted, authenticated file, with the previous good version
 * beside it. writeAll seals the bytes, checks that the file in place still opens, and then
 * replaces it; readAll does the reverse and notes the file's identity in known_good_, which spares
 * the next write that check. All stores share one process-wide key, derived on first use and
 * guarded by its own mutex. Recovery is left to the caller: a failed read neither falls back to
 * the copy nor moves anything. known_good_ has no lock, so a store object must not be used by two
 * threads at once.
 */
#include "engine/platform/secure_file_store.hpp"

#include <sodium.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <system_error>

#include "engine/platform/atomic_file.hpp"
#include "engine/platform/data_dir.hpp"

namespace engine {

namespace {

// DEVELOPMENT KEY: used only when OLDHOUSE_SAVE_KEY is unset. It is in every binary, so it
// guards against casual edits, nothing more; release builds are run with a real key set.
constexpr std::string_view kDevelopmentSaveKey = "oldhouse-development-save-key-not-secret";

// Domain separation for the key derivation (generichash takes 16 to 64 key bytes).
constexpr std::string_view kKeyContext = "oldhouse.save-key.v1";

constexpr std::array<unsigned char, 4> kMagic{'O', 'H', 'S', 'F'};
// open refuses any other number, so raising it makes existing files read as damaged unless open
// learns to accept both.
constexpr unsigned char kVersion = 1;
constexpr std::size_t kHeaderSize = 8;  // magic, version, three reserved bytes
constexpr std::size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
// A sealed file is header, nonce, ciphertext, tag: 8 + 24 + content + 16 bytes, so empty content
// gives 48.
constexpr std::size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;

// The other fields are read and written with the mutex held.
struct SaveKey {
    std::mutex mutex;
    bool loaded = false;
    bool development = false;
    std::array<unsigned char, crypto_aead_xchacha20poly1305_ietf_KEYBYTES> bytes{};
};

SaveKey& save_key_state() {
    // Built on the first call, so a store created during static initialisation finds it ready.
    static SaveKey key;
    return key;
}

void ensure_sodium() {
    static const bool ready = [] {
        // sodium_init returns 1 when the library is already initialised, so just a negative result
        // is a failure.
        if (sodium_init() < 0) {
            spdlog::critical("libsodium cannot start; player data cannot be stored");
            return false;
        }
        return true;
    }();
    (void)ready;
}

// The caller holds key.mutex. Calling this again replaces the key.
void load_key_locked(SaveKey& key) {
    ensure_sodium();
    const char* setting = std::getenv("OLDHOUSE_SAVE_KEY");
    std::string_view secret;
    // A variable that is set but empty counts as unset.
    if (setting != nullptr && *setting != '\0') {
        secret = setting;
        key.development = false;
    } else {
        secret = kDevelopmentSaveKey;
        key.development = true;
        spdlog::warn("OLDHOUSE_SAVE_KEY is not set: player data uses the built-in development key");
    }
    // Hashing turns a secret of any length into a key of the size the cipher needs. Changing the
    // secret, the context or this call gives another key, and existing files then read as
    // tampered.
    crypto_generichash(key.bytes.data(), key.bytes.size(),
                       reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       reinterpret_cast<const unsigned char*>(kKeyContext.data()),
                       kKeyContext.size());
    key.loaded = true;
}

// Copies the key out under the lock so that a reload cannot change it mid-operation.
std::array<unsigned char, crypto_aead_xchacha20poly1305_ietf_KEYBYTES> current_key() {
    SaveKey& key = save_key_state();
    std::lock_guard lock(key.mutex);
    if (!key.loaded) load_key_locked(key);
    return key.bytes;
}

// The header and the store name are authenticated too: a file moved to another store name,
// or with its header edited, does not open.
std::string associated_data(std::string_view header, std::string_view name) {
    // seal and open must build this identically. The header has a fixed length, so the parts
    // cannot run into each other: for the name "playerdata1" it is 8 + 1 + 11 = 20 bytes.
    std::string ad(header);
    ad += '\0';
    ad += name;
    return ad;
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    // UTC, so names sort by time whatever the local zone. The _r form fills our own struct instead
    // of a shared static one.
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

std::optional<std::filesystem::path> move_aside(const std::filesystem::path& path,
                                                std::string_view why, std::string* error) {
    const std::string base = path.filename().string() + "." + std::string(why) + "-" + timestamp();
    std::filesystem::path target = path.parent_path() / base;
    std::error_code ec;
    // A rename would silently replace a file of that name. Two moves for the same reason within
    // one second therefore end in "-120000" and "-120000-2". If the existence test itself fails,
    // the loop ends and the rename reports the trouble.
    for (int n = 2; std::filesystem::exists(target, ec); ++n) {
        target = path.parent_path() / (base + "-" + std::to_string(n));
    }
    std::filesystem::rename(path, target, ec);
    if (ec) {
        if (error != nullptr) *error = "cannot move " + path.string() + " aside: " + ec.message();
        return std::nullopt;
    }
    return target;
}

// The change time is compared as well as the modification time, because a program can set the
// latter back after an edit while the system updates the former.
std::optional<SecureFileStore::FileIdentity> identity_of(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    const auto ns = [](const timespec& t) {
        // One second and 5 ns become 1'000'000'005. A signed 64-bit count of nanoseconds reaches
        // about 292 years either side of 1970.
        return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
    };
    return SecureFileStore::FileIdentity{
        static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
        static_cast<std::uint64_t>(info.st_size), ns(info.st_mtim), ns(info.st_ctim)};
}

}  // namespace

const char* to_string(SecureReadStatus status) {
    // Without a default case a compiler can warn about a status that is not handled. The return
    // after the switch serves values outside the enum.
    switch (status) {
        case SecureReadStatus::ok:
            return "ok";
        case SecureReadStatus::missing:
            return "missing";
        case SecureReadStatus::tampered:
            return "tampered";
        case SecureReadStatus::damaged:
            return "damaged";
        case SecureReadStatus::io_error:
            return "io_error";
    }
    return "unknown";
}

bool saveKeyIsDevelopment() {
    SaveKey& key = save_key_state();
    std::lock_guard lock(key.mutex);
    // Loads the key if nothing has yet, so the answer holds even before a store exists.
    if (!key.loaded) load_key_locked(key);
    return key.development;
}

namespace test_hooks {
void reloadSaveKey() {
    SaveKey& key = save_key_state();
    std::lock_guard lock(key.mutex);
    // Runs whether or not a key is loaded. Files sealed under a different earlier key then read as
    // tampered.
    load_key_locked(key);
}
}  // namespace test_hooks

SecureFileStore::SecureFileStore(std::string name) : SecureFileStore(name, dataDir()) {}

SecureFileStore::SecureFileStore(std::string name, std::filesystem::path folder)
    : name_(std::move(name)), path_(std::move(folder) / name_) {
    ensure_sodium();
}

std::filesystem::path SecureFileStore::backupPath() const {
    return path_.parent_path() / (path_.filename().string() + ".last-good");
}

bool SecureFileStore::exists() const {
    std::error_code ec;
    // A failed check, such as a folder that may not be searched, also answers false.
    return std::filesystem::exists(path_, ec);
}

bool SecureFileStore::backupExists() const {
    std::error_code ec;
    return std::filesystem::exists(backupPath(), ec);
}

std::string SecureFileStore::seal(std::string_view name, std::string_view plain) {
    ensure_sodium();
    const auto key = current_key();
    // Ten bytes of content need 8 + 24 + 10 + 16 = 58. The zero fill also sets the three reserved
    // header bytes.
    std::string out(kHeaderSize + kNonceSize + plain.size() + kTagSize, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(out.data());
    std::memcpy(bytes, kMagic.data(), kMagic.size());
    bytes[4] = kVersion;
    unsigned char* nonce = bytes + kHeaderSize;
    // A nonce must not repeat under one key, or the encryption breaks down. 24 random bytes make a
    // repeat negligible, and sealing the same content twice gives different files.
    randombytes_buf(nonce, kNonceSize);
    // The header must be complete before this line, because its bytes are authenticated as they
    // stand now.
    const std::string ad = associated_data(out.substr(0, kHeaderSize), name);
    unsigned long long written = 0;
    // Writes the ciphertext with the tag behind it, directly after the nonce. The null argument is
    // a secret nonce that this cipher does not use.
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        nonce + kNonceSize, &written, reinterpret_cast<const unsigned char*>(plain.data()),
        plain.size(), reinterpret_cast<const unsigned char*>(ad.data()), ad.size(), nullptr, nonce,
        key.data());
    out.resize(kHeaderSize + kNonceSize + written);
    return out;
}

SecureReadResult SecureFileStore::open(std::string_view name, std::string_view sealed) {
    SecureReadResult result;
    // The length is tested first, because the comparison and the version byte below read from the
    // header.
    if (sealed.size() < kHeaderSize ||
        std::memcmp(sealed.data(), kMagic.data(), kMagic.size()) != 0) {
        result.status = SecureReadStatus::damaged;
        result.error = "not a player-data file";
        return result;
    }
    const auto version = static_cast<unsigned char>(sealed[4]);
    // Checked before the full length, so a short file of another version is reported by its
    // version and not as truncated.
    if (version != kVersion) {
        result.status = SecureReadStatus::damaged;
        result.error = "unknown file version " + std::to_string(version);
        return result;
    }
    // Exactly 48 bytes passes and holds empty content. Anything shorter would make the unsigned
    // size subtractions below wrap round to huge values.
    if (sealed.size() < kHeaderSize + kNonceSize + kTagSize) {
        result.status = SecureReadStatus::damaged;
        result.error = "file is truncated";
        return result;
    }
    ensure_sodium();
    const auto key = current_key();
    const auto* bytes = reinterpret_cast<const unsigned char*>(sealed.data());
    const unsigned char* nonce = bytes + kHeaderSize;
    const unsigned char* cipher = nonce + kNonceSize;
    const std::size_t cipher_size = sealed.size() - kHeaderSize - kNonceSize;
    // Uses the header as found in the file, so a change to a reserved byte, which no check above
    // looks at, still fails authentication.
    const std::string ad = associated_data(sealed.substr(0, kHeaderSize), name);
    std::string plain(cipher_size - kTagSize, '\0');
    unsigned long long plain_size = 0;
    // A changed byte, another key and another store name all fail alike here. Nothing decrypted is
    // handed out on failure.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char*>(plain.data()), &plain_size, nullptr, cipher,
            cipher_size, reinterpret_cast<const unsigned char*>(ad.data()), ad.size(), nonce,
            key.data()) != 0) {
        result.status = SecureReadStatus::tampered;
        result.error = "authentication failed: the file was changed or made with another key";
        return result;
    }
    plain.resize(plain_size);
    result.status = SecureReadStatus::ok;
    result.bytes = std::move(plain);
    return result;
}

SecureReadResult SecureFileStore::readPath(const std::filesystem::path& path) const {
    FileReadResult file = readFile(path, kMaxFileBytes);
    if (!file.ok()) {
        SecureReadResult result;
        // Just a missing file keeps a status of its own; other read failures become io_error, and
        // the message tells them apart.
        result.status = file.status == FileReadStatus::missing ? SecureReadStatus::missing
                                                               : SecureReadStatus::io_error;
        result.error = std::move(file.error);
        return result;
    }
    // The copy is opened under the store's name too, not under its own file name, because it was
    // sealed as the main file.
    return open(name_, file.bytes);
}

SecureReadResult SecureFileStore::readAll() const {
    SecureReadResult result = readPath(path_);
    // Cleared first, so a failed read leaves no identity behind for fileIsGood to rely on.
    known_good_.reset();
    if (result.ok()) known_good_ = identity_of(path_);
    return result;
}

bool SecureFileStore::fileIsGood() const {
    const auto now = identity_of(path_);
    // With no file in place there is nothing to keep, as on the first write.
    if (!now) return false;
    // Repeated writes by one store cost a stat here instead of reading and decrypting the whole
    // file.
    if (known_good_ && *known_good_ == *now) return true;
    // A file this store has not seen (or one changed since): keep it only if it opens.
    return readAll().ok();
}

SecureReadResult SecureFileStore::readBackup() const {
    return readPath(backupPath());
}

bool SecureFileStore::writeAll(std::string_view bytes, std::string* error) {
    const std::string sealed = seal(name_, bytes);
    // The limit applies to the sealed size, so the content may have at most 16777216 - 48 =
    // 16777168 bytes.
    if (sealed.size() > kMaxFileBytes) {
        if (error != nullptr)
            *error = name_ + " would be larger than " + std::to_string(kMaxFileBytes) +
                     " bytes and could not be read back";
        return false;
    }
    AtomicWriteOptions options;
    std::string keep_error;
    // A file that does not authenticate never replaces the last good copy.
    if (fileIsGood()) {
        options.keepPreviousAs = backupPath();
        options.keepError = &keep_error;
    }
    // Forgotten before the attempt: if the write fails, the next one examines the file afresh.
    known_good_.reset();
    if (!writeFileAtomic(path_, sealed, error, options)) return false;
    if (!keep_error.empty()) {
        // The new file is in place; only the fallback copy is older than it could be.
        spdlog::warn("cannot keep the last good copy of {}: {}", name_, keep_error);
    }
    known_good_ = identity_of(path_);
    return true;
}

bool SecureFileStore::restoreBackup(std::string* error) {
    FileReadResult file = readFile(backupPath(), kMaxFileBytes);
    if (!file.ok()) {
        if (error != nullptr) *error = file.error;
        return false;
    }
    // The copy is checked before the file in place is touched. Its decrypted content is not used;
    // the sealed bytes are written back as they are.
    const SecureReadResult check = open(name_, file.bytes);
    if (!check.ok()) {
        if (error != nullptr)
            *error = "the last good copy is " + std::string(to_string(check.status));
        return false;
    }
    known_good_.reset();
    // Unlike writeAll, this does not ask for the replaced file to be kept as the last good copy,
    // which would put the bad file over the good one. A caller who wants to keep the bad file
    // calls keepAside first.
    if (!writeFileAtomic(path_, file.bytes, error)) return false;
    known_good_ = identity_of(path_);
    return true;
}

bool SecureFileStore::remove(std::string* error) {
    known_good_.reset();
    bool ok = true;
    // The copy is deleted even if deleting the file failed. If both fail, the error names the
    // copy, as the later message replaces the earlier.
    for (const auto& path : {path_, backupPath()}) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        if (ec) {
            ok = false;
            if (error != nullptr) *error = "cannot delete " + path.string() + ": " + ec.message();
        }
    }
    return ok;
}

std::optional<std::filesystem::path> SecureFileStore::keepAside(std::string_view why,
                                                                std::string* error) {
    // The path will no longer hold the known file. The last good copy stays where it is, ready for
    // restoreBackup.
    known_good_.reset();
    return move_aside(path_, why, error);
}

std::optional<std::filesystem::path> SecureFileStore::keepBackupAside(std::string_view why,
                                                                      std::string* error) {
    // known_good_ is kept, because it describes the main file and not the copy.
    return move_aside(backupPath(), why, error);
}

}  // namespace engine
