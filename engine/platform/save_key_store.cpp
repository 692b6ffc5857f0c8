#include "engine/platform/save_key_store.hpp"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

#include "engine/platform/atomic_file.hpp"

namespace engine {

namespace {

constexpr std::size_t kMaxBytes = 64u << 10;

SaveKeyStore::Read read_small(const std::filesystem::path& path) {
    FileReadResult file = readFile(path, kMaxBytes);
    SaveKeyStore::Read read;
    if (file.ok()) {
        read.bytes = std::move(file.bytes);
    } else if (file.status == FileReadStatus::missing) {
        read.missing = true;
    } else {
        read.error = std::move(file.error);
    }
    return read;
}

}  // namespace

SaveKeyStore::Read FolderKeyStore::readKey(const std::filesystem::path& folder) {
    return read_small(folder / kKeyFile);
}

bool FolderKeyStore::createKey(const std::filesystem::path& folder, std::string_view key,
                               std::string* error) {
    const std::filesystem::path path = folder / kKeyFile;
    // Made exclusively and flushed before any save is sealed with it: a second game starting
    // at once finds this one's key instead of replacing it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (error != nullptr)
            *error = "cannot create " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    bool ok = ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        if (error != nullptr)
            *error = "cannot write " + path.string() + ": " + std::strerror(errno);
        (void)::unlink(path.c_str());
        return false;
    }
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
    return true;
}

void FolderKeyStore::keepKeyAside(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / kKeyFile;
    std::string name(kKeyFile);
    name.append(".unusable-").append(std::to_string(std::time(nullptr)));
    const std::filesystem::path aside = folder / name;
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        spdlog::warn("cannot move the unusable save key {} aside: {}", path.string(), ec.message());
    } else {
        spdlog::warn("the save key {} is unusable; kept as {}", path.string(), aside.string());
    }
}

SaveKeyStore::Read FolderKeyStore::readGenerations(const std::filesystem::path& folder) {
    return read_small(folder / kGenerationsFile);
}

bool FolderKeyStore::writeGenerations(const std::filesystem::path& folder, std::string_view bytes,
                                      std::string* error) {
    // Not flushed: it is written after the save it counts is on the disk, so a crash can only
    // leave it behind that save, never ahead of it.
    AtomicWriteOptions options;
    options.durable = false;
    return writeFileAtomic(folder / kGenerationsFile, bytes, error, options);
}

}  // namespace engine
