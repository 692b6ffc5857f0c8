#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Integers, floats and strings by key, kept in one JSON file. Changes stay in memory until
// save(), which replaces the file atomically. A damaged file (also one with a value out of
// the range of its kind) gives an empty store; the file is moved aside and the log says so.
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

    // Why the last read found the file unusable; empty when it was fine or missing.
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

    std::filesystem::path path_;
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
