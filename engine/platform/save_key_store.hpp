#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where an installation keeps the secret its saves are sealed with, and the newest save
// generations it has seen. On the desktop both are files in the data folder, readable by the
// owner only; a build without a file system keeps them in its own storage instead.
class SaveKeyStore {
  public:
    virtual ~SaveKeyStore() = default;

    struct Read {
        bool missing = false;
        std::optional<std::string> bytes;  // when there
        std::string error;                 // when neither there nor missing
    };

    virtual Read readKey(const std::filesystem::path& folder) = 0;
    // Fails rather than replaces a key that is already there.
    virtual bool createKey(const std::filesystem::path& folder, std::string_view key,
                           std::string* error) = 0;
    // Moves an unusable key aside, so that a new one can be made without losing it.
    virtual void keepKeyAside(const std::filesystem::path& folder) = 0;

    virtual Read readGenerations(const std::filesystem::path& folder) = 0;
    virtual bool writeGenerations(const std::filesystem::path& folder, std::string_view bytes,
                                  std::string* error) = 0;
};

// Files in the data folder: "save-key" and "save-generations".
class FolderKeyStore : public SaveKeyStore {
  public:
    static constexpr const char* kKeyFile = "save-key";
    static constexpr const char* kGenerationsFile = "save-generations";

    Read readKey(const std::filesystem::path& folder) override;
    bool createKey(const std::filesystem::path& folder, std::string_view key,
                   std::string* error) override;
    void keepKeyAside(const std::filesystem::path& folder) override;
    Read readGenerations(const std::filesystem::path& folder) override;
    bool writeGenerations(const std::filesystem::path& folder, std::string_view bytes,
                          std::string* error) override;
};

// The store every sealed file uses; FolderKeyStore until replaced. Replacing it forgets the
// keys loaded so far.
SaveKeyStore& saveKeyStore();
void setSaveKeyStore(std::unique_ptr<SaveKeyStore> store);

}  // namespace engine
