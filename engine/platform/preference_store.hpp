#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/secure_file_store.hpp"

namespace engine {

// Integers, floats and strings by key, kept as JSON in one sealed file (encrypted and
// authenticated like the player record, with a last good copy beside it). Changes stay in
// memory until save(), which replaces the file atomically. A file that cannot be used (changed,
// damaged, with a value out of the range of its kind, not a regular file) is moved aside, the
// log says so, and the store starts from the last good copy, else empty. A plain JSON file of
// earlier versions is read once, while the store has never been sealed, and then sealed.
class PreferenceStore {
  public:
    // A damaged file is moved aside unless `keepDamagedAside` is false (inspection tools).
    explicit PreferenceStore(std::filesystem::path file, bool keepDamagedAside = true);

    const std::filesystem::path& filePath() const { return path_; }

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    // A key holds one kind of value: setting it as another kind replaces it.
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    bool save(std::string* error = nullptr);
    // Drops unsaved changes and reads the file again.
    void reload();

    // Why the last read found the file unusable ("damaged: ...", "tampered: ...", ...); empty
    // when it was fine or missing.
    const std::string& loadError() const { return loadError_; }

    // The whole store as the JSON text the file holds.
    std::string toJson() const;

    static constexpr const char* kFileName = "preferences.json";
    // A larger file is unreadable (and a larger store is not saved): far beyond what closets
    // and sockets need, small enough that a wrong file cannot exhaust memory.
    static constexpr std::size_t kMaxFileBytes = 4u << 20;

  private:
    // Fills the store from the file's text; why it cannot, or empty.
    std::string parse(const std::string& text);
    void eraseEverywhere(std::string_view key);

    // Moves the unusable file aside and starts from the last good copy, if it reads.
    void recover(std::string_view why);

    std::filesystem::path path_;
    SecureFileStore store_;
    bool keepDamagedAside_ = true;
    std::string loadError_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::string, std::less<>> strings_;
};

// The application's store, in the data folder; opened on first use and again after the data
// folder changes. Main thread only.
PreferenceStore& preferences();

}  // namespace engine
