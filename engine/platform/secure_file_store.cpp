#include "engine/platform/secure_file_store.hpp"

#include <sodium.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/platform/atomic_file.hpp"
#include "engine/platform/data_dir.hpp"
#include "engine/platform/save_key_store.hpp"

namespace engine {

namespace {

using Key = std::array<unsigned char, crypto_aead_xchacha20poly1305_ietf_KEYBYTES>;

// The key of saves made before each installation had its own. It is in every binary, so files
// sealed with it are read only until the store is first written with the installation's key.
constexpr std::string_view kDevelopmentSaveKey = "oldhouse-development-save-key-not-secret";

// Domain separation for the key derivation (generichash takes 16 to 64 key bytes).
constexpr std::string_view kKeyContext = "oldhouse.save-key.v1";
constexpr std::string_view kGenerationsName = "save-generations";

constexpr std::array<unsigned char, 4> kMagic{'O', 'H', 'S', 'F'};
// Version 1 had no generation; its files read as generation 0.
constexpr unsigned char kVersion1 = 1;
constexpr unsigned char kVersion = 2;
constexpr std::size_t kHeaderSize1 = 8;  // magic, version, three reserved bytes
constexpr std::size_t kHeaderSize = 16;  // and the generation, little-endian
constexpr std::size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
// A sealed file is header, nonce, ciphertext, tag: 8 + 24 + content + 16 bytes, so empty content
// gives 48.
constexpr std::size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;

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

Key derive(std::string_view secret) {
    Key key{};
    crypto_generichash(key.data(), key.size(),
                       reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       reinterpret_cast<const unsigned char*>(kKeyContext.data()),
                       kKeyContext.size());
    return key;
}

// The keys and generations of each data folder, loaded on first use. One lock guards them and
// the writes of the generations file, which the save thread and the main thread both make.
struct KeyState {
    std::mutex mutex;
    std::unique_ptr<SaveKeyStore> store = std::make_unique<FolderKeyStore>();
    bool environmentRead = false;
    std::optional<Key> environment;
    std::map<std::string, Key, std::less<>> installation;
    std::map<std::string, std::map<std::string, std::uint64_t, std::less<>>, std::less<>>
        generations;
    // Folders whose generations file is there but does not open: what was sealed there is
    // unknown, so nothing counts as never sealed.
    std::set<std::string, std::less<>> generationsUnknown;
};

KeyState& key_state() {
    static KeyState state;
    return state;
}

void read_environment_locked(KeyState& state) {
    if (state.environmentRead) return;
    state.environmentRead = true;
    const char* setting = std::getenv("OLDHOUSE_SAVE_KEY");
    if (setting != nullptr && *setting != '\0') state.environment = derive(setting);
}

std::optional<Key> parse_key(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    Key key{};
    std::size_t length = 0;
    if (text.size() != key.size() * 2 ||
        sodium_hex2bin(key.data(), key.size(), text.data(), text.size(), nullptr, &length,
                       nullptr) != 0 ||
        length != key.size())
        return std::nullopt;
    return key;
}

// The installation's key for `folder`; made when `create` and there is none.
std::optional<Key> installation_key_locked(KeyState& state, const std::filesystem::path& folder,
                                           bool create, std::string* error) {
    const std::string id = folder.string();
    if (auto it = state.installation.find(id); it != state.installation.end()) return it->second;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const SaveKeyStore::Read read = state.store->readKey(folder);
        if (read.bytes) {
            if (auto key = parse_key(*read.bytes)) {
                state.installation.emplace(id, *key);
                return key;
            }
            if (!create) return std::nullopt;
            // Saves sealed with it cannot be read any more; they are kept aside as they fail.
            state.store->keepKeyAside(folder);
        } else if (!read.missing) {
            if (error != nullptr) *error = "the save key cannot be read: " + read.error;
            return std::nullopt;
        }
        if (!create) return std::nullopt;
        Key key{};
        randombytes_buf(key.data(), key.size());
        std::string hex(key.size() * 2 + 1, '\0');
        sodium_bin2hex(hex.data(), hex.size(), key.data(), key.size());
        hex.back() = '\n';
        std::string why;
        if (state.store->createKey(folder, hex, &why)) {
            sodium_memzero(hex.data(), hex.size());
            spdlog::debug("made a save key for this installation in {}", folder.string());
            state.installation.emplace(id, key);
            return key;
        }
        sodium_memzero(hex.data(), hex.size());
        if (error != nullptr) *error = why;
        // Another run may have made one at the same moment: read it once more.
    }
    return std::nullopt;
}

// The key that seals files in `folder`.
std::optional<Key> sealing_key(const std::filesystem::path& folder, std::string* error) {
    ensure_sodium();
    KeyState& state = key_state();
    std::lock_guard lock(state.mutex);
    read_environment_locked(state);
    if (state.environment) return state.environment;
    return installation_key_locked(state, folder, true, error);
}

struct OpeningKeys {
    std::optional<Key> current;
    // No environment key, and the store has no generation under the installation key yet.
    bool development = false;
};

std::map<std::string, std::uint64_t, std::less<>>& generations_locked(
    KeyState& state, const std::filesystem::path& folder);

bool sealed_before_locked(KeyState& state, const std::filesystem::path& folder,
                          std::string_view name) {
    const auto& seen = generations_locked(state, folder);
    return seen.find(name) != seen.end() || state.generationsUnknown.contains(folder.string());
}

OpeningKeys opening_keys(const std::filesystem::path& folder, std::string_view name) {
    ensure_sodium();
    KeyState& state = key_state();
    std::lock_guard lock(state.mutex);
    read_environment_locked(state);
    if (state.environment) return {state.environment, false};
    OpeningKeys keys;
    keys.current = installation_key_locked(state, folder, false, nullptr);
    keys.development = !sealed_before_locked(state, folder, name);
    return keys;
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

std::string seal_with(const Key& key, std::string_view name, std::string_view plain,
                      std::uint64_t generation) {
    std::string out(kHeaderSize + kNonceSize + plain.size() + kTagSize, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(out.data());
    std::memcpy(bytes, kMagic.data(), kMagic.size());
    bytes[4] = kVersion;
    for (int i = 0; i < 8; ++i) bytes[8 + i] = static_cast<unsigned char>(generation >> (8 * i));
    unsigned char* nonce = bytes + kHeaderSize;
    randombytes_buf(nonce, kNonceSize);
    const std::string ad = associated_data(out.substr(0, kHeaderSize), name);
    unsigned long long written = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        nonce + kNonceSize, &written, reinterpret_cast<const unsigned char*>(plain.data()),
        plain.size(), reinterpret_cast<const unsigned char*>(ad.data()), ad.size(), nullptr, nonce,
        key.data());
    out.resize(kHeaderSize + kNonceSize + written);
    return out;
}

// Opens `sealed` with the first of `keys` that fits; `used` says which.
SecureReadResult open_with(std::initializer_list<const Key*> keys, std::string_view name,
                           std::string_view sealed, std::size_t* used = nullptr) {
    SecureReadResult result;
    result.status = SecureReadStatus::damaged;
    if (sealed.size() < kHeaderSize1 ||
        std::memcmp(sealed.data(), kMagic.data(), kMagic.size()) != 0) {
        result.error = "not a player-data file";
        return result;
    }
    const auto version = static_cast<unsigned char>(sealed[4]);
    if (version != kVersion && version != kVersion1) {
        result.error = "unknown file version " + std::to_string(version);
        return result;
    }
    const std::size_t header = version == kVersion1 ? kHeaderSize1 : kHeaderSize;
    if (sealed.size() < header + kNonceSize + kTagSize) {
        result.error = "file is truncated";
        return result;
    }
    std::uint64_t generation = 0;
    if (version == kVersion) {
        for (int i = 0; i < 8; ++i)
            generation |= static_cast<std::uint64_t>(static_cast<unsigned char>(sealed[8 + i]))
                          << (8 * i);
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(sealed.data());
    const unsigned char* nonce = bytes + header;
    const unsigned char* cipher = nonce + kNonceSize;
    const std::size_t cipher_size = sealed.size() - header - kNonceSize;
    const std::string ad = associated_data(sealed.substr(0, header), name);
    std::string plain(cipher_size - kTagSize, '\0');
    std::size_t index = 0;
    for (const Key* key : keys) {
        unsigned long long plain_size = 0;
        if (key != nullptr &&
            crypto_aead_xchacha20poly1305_ietf_decrypt(
                reinterpret_cast<unsigned char*>(plain.data()), &plain_size, nullptr, cipher,
                cipher_size, reinterpret_cast<const unsigned char*>(ad.data()), ad.size(), nonce,
                key->data()) == 0) {
            plain.resize(plain_size);
            result.status = SecureReadStatus::ok;
            result.bytes = std::move(plain);
            result.generation = generation;
            if (used != nullptr) *used = index;
            return result;
        }
        ++index;
    }
    result.status = SecureReadStatus::tampered;
    result.error = "authentication failed: the file was changed or made with another key";
    return result;
}

// The generations file holds "store generation" lines, sealed like a save.
std::map<std::string, std::uint64_t, std::less<>>& generations_locked(
    KeyState& state, const std::filesystem::path& folder) {
    const std::string id = folder.string();
    if (auto it = state.generations.find(id); it != state.generations.end()) return it->second;
    auto& seen = state.generations[id];
    const SaveKeyStore::Read read = state.store->readGenerations(folder);
    if (!read.bytes) {
        if (!read.missing) spdlog::warn("the save generations cannot be read: {}", read.error);
        return seen;
    }
    std::optional<Key> key = state.environment;
    if (!key) key = installation_key_locked(state, folder, false, nullptr);
    const SecureReadResult open = open_with({key ? &*key : nullptr}, kGenerationsName, *read.bytes);
    if (!open.ok()) {
        // Only the check against old saves put back is weaker until the next save.
        state.generationsUnknown.insert(id);
        spdlog::warn("the save generations in {} are {}: {}", folder.string(),
                     to_string(open.status), open.error);
        return seen;
    }
    std::size_t at = 0;
    while (at < open.bytes.size()) {
        std::size_t end = open.bytes.find('\n', at);
        if (end == std::string::npos) end = open.bytes.size();
        const std::string line = open.bytes.substr(at, end - at);
        at = end + 1;
        const auto space = line.rfind(' ');
        if (space == std::string::npos) continue;
        try {
            seen[line.substr(0, space)] = std::stoull(line.substr(space + 1));
        } catch (const std::exception&) {
        }
    }
    return seen;
}

void note_generation(const std::filesystem::path& folder, std::string_view name,
                     std::uint64_t generation) {
    KeyState& state = key_state();
    {
        std::lock_guard lock(state.mutex);
        auto& seen = generations_locked(state, folder);
        const auto it = seen.find(name);
        if (it != seen.end() && it->second >= generation) return;
        seen[std::string(name)] = generation;
    }
    // Written outside the main lock, so that sealing on the main thread never waits for the
    // disk; one write at a time, each of the newest numbers.
    static std::mutex writing;
    std::lock_guard write_lock(writing);
    std::string sealed;
    SaveKeyStore* store = nullptr;
    {
        std::lock_guard lock(state.mutex);
        std::optional<Key> key = state.environment;
        if (!key) key = installation_key_locked(state, folder, true, nullptr);
        if (!key) return;
        std::string text;
        for (const auto& [counted, g] : generations_locked(state, folder))
            text += counted + " " + std::to_string(g) + "\n";
        sealed = seal_with(*key, kGenerationsName, text, 0);
        store = state.store.get();
    }
    std::string error;
    if (!store->writeGenerations(folder, sealed, &error))
        spdlog::warn("cannot note the save generation: {}", error);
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
        case SecureReadStatus::rolled_back:
            return "rolled_back";
    }
    return "unknown";
}

bool saveKeyIsFromEnvironment() {
    KeyState& state = key_state();
    std::lock_guard lock(state.mutex);
    read_environment_locked(state);
    return state.environment.has_value();
}

std::uint64_t newestGeneration(const std::filesystem::path& folder, std::string_view store) {
    KeyState& state = key_state();
    std::lock_guard lock(state.mutex);
    read_environment_locked(state);
    const auto& seen = generations_locked(state, folder);
    const auto it = seen.find(store);
    return it == seen.end() ? 0 : it->second;
}

SaveKeyStore& saveKeyStore() {
    KeyState& state = key_state();
    std::lock_guard lock(state.mutex);
    return *state.store;
}

void setSaveKeyStore(std::unique_ptr<SaveKeyStore> store) {
    KeyState& state = key_state();
    std::lock_guard lock(state.mutex);
    state.store = std::move(store);
    state.installation.clear();
    state.generations.clear();
    state.generationsUnknown.clear();
}

bool sealedBefore(const std::filesystem::path& folder, std::string_view store) {
    KeyState& state = key_state();
    std::lock_guard lock(state.mutex);
    read_environment_locked(state);
    return sealed_before_locked(state, folder, store);
}

namespace test_hooks {
void reloadSaveKey() {
    KeyState& state = key_state();
    std::lock_guard lock(state.mutex);
    state.environmentRead = false;
    state.environment.reset();
    state.installation.clear();
    state.generations.clear();
    state.generationsUnknown.clear();
}
}  // namespace test_hooks

SecureFileStore::SecureFileStore(std::string name) : SecureFileStore(name, dataDir()) {}

SecureFileStore::SecureFileStore(std::string name, std::filesystem::path folder)
    : name_(std::move(name)), path_(folder / name_) {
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

std::string SecureFileStore::seal(std::string_view name, std::string_view plain,
                                  std::uint64_t generation) {
    std::string error;
    const auto key = sealing_key(dataDir(), &error);
    if (!key) {
        spdlog::warn("cannot seal {}: {}", name, error);
        return {};
    }
    return seal_with(*key, name, plain, generation);
}

SecureReadResult SecureFileStore::open(std::string_view name, std::string_view sealed) {
    const OpeningKeys keys = opening_keys(dataDir(), name);
    return open_with({keys.current ? &*keys.current : nullptr}, name, sealed);
}

SecureReadResult SecureFileStore::readPath(const std::filesystem::path& path,
                                           std::string_view counted) const {
    FileReadResult file = readFile(path, kMaxFileBytes);
    if (!file.ok()) {
        SecureReadResult result;
        result.status = file.status == FileReadStatus::missing ? SecureReadStatus::missing
                                                               : SecureReadStatus::io_error;
        result.error = std::move(file.error);
        return result;
    }
    const std::filesystem::path folder = path_.parent_path();
    const OpeningKeys keys = opening_keys(folder, name_);
    const Key development = derive(kDevelopmentSaveKey);
    std::size_t used = 0;
    SecureReadResult result = open_with(
        {keys.current ? &*keys.current : nullptr, keys.development ? &development : nullptr}, name_,
        file.bytes, &used);
    if (!result.ok()) return result;
    result.developmentKey = used == 1;
    const std::uint64_t newest = newestGeneration(folder, counted);
    if (result.generation < newest) {
        result.status = SecureReadStatus::rolled_back;
        result.error = "generation " + std::to_string(result.generation) +
                       " is older than the newest save of this installation, " +
                       std::to_string(newest);
        result.bytes.clear();
    }
    return result;
}

std::string SecureFileStore::backupCountName() const {
    return name_ + ".last-good";
}

SecureReadResult SecureFileStore::readAll() const {
    SecureReadResult result = readPath(path_, name_);
    known_good_.reset();
    if (result.ok() && !result.developmentKey) {
        known_good_ = identity_of(path_);
        known_good_generation_ = result.generation;
    }
    return result;
}

std::optional<std::uint64_t> SecureFileStore::goodFileGeneration() const {
    const auto now = identity_of(path_);
    if (!now) return std::nullopt;
    if (known_good_ && *known_good_ == *now) return known_good_generation_;
    // A file this store has not seen (or one changed since): keep it only if it opens.
    // A file of the development key would not open once this write is done.
    const SecureReadResult read = readPath(path_, name_);
    if (!read.ok() || read.developmentKey) return std::nullopt;
    known_good_ = now;
    known_good_generation_ = read.generation;
    return read.generation;
}

SecureReadResult SecureFileStore::readBackup() const {
    return readPath(backupPath(), backupCountName());
}

SealedRecord SecureFileStore::sealNext(std::string_view plain) {
    SealedRecord record;
    const std::filesystem::path folder = path_.parent_path();
    std::string error;
    const auto key = sealing_key(folder, &error);
    if (!key) {
        record.error = "cannot seal " + name_ + ": " + error;
        return record;
    }
    generation_ = std::max(generation_, newestGeneration(folder, name_)) + 1;
    record.generation = generation_;
    record.bytes = seal_with(*key, name_, plain, generation_);
    if (record.bytes.size() > kMaxFileBytes) {
        record.bytes.clear();
        record.error = name_ + " would be larger than " + std::to_string(kMaxFileBytes) +
                       " bytes and could not be read back";
    }
    return record;
}

bool SecureFileStore::writeSealed(const SealedRecord& record, std::string* error) {
    if (record.bytes.empty()) {
        if (error != nullptr) *error = record.error;
        return false;
    }
    AtomicWriteOptions options;
    std::string keep_error;
    // A file that does not authenticate never replaces the last good copy.
    const std::optional<std::uint64_t> previous = goodFileGeneration();
    if (previous) {
        options.keepPreviousAs = backupPath();
        options.keepError = &keep_error;
    }
    known_good_.reset();
    if (!writeFileAtomic(path_, record.bytes, error, options)) return false;
    known_good_ = identity_of(path_);
    known_good_generation_ = record.generation;
    const std::filesystem::path folder = path_.parent_path();
    note_generation(folder, name_, record.generation);
    if (!keep_error.empty()) {
        // The new file is in place; only the fallback copy is older than it could be.
        spdlog::warn("cannot keep the last good copy of {}: {}", name_, keep_error);
    } else if (previous) {
        note_generation(folder, backupCountName(), *previous);
    }
    return true;
}

bool SecureFileStore::writeAll(std::string_view bytes, std::string* error) {
    return writeSealed(sealNext(bytes), error);
}

bool SecureFileStore::restoreBackup(std::string* error) {
    const SecureReadResult check = readBackup();
    if (!check.ok()) {
        if (error != nullptr) {
            *error = check.status == SecureReadStatus::io_error ||
                             check.status == SecureReadStatus::missing
                         ? check.error
                         : "the last good copy is " + std::string(to_string(check.status));
        }
        return false;
    }
    // Sealed again as the newest save, so that it is not taken for one put back later.
    return writeAll(check.bytes, error);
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
