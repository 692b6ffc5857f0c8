#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace oldhouse_test {

// A fresh folder under the system temp folder for one test, removed with everything in it
// when the test ends.
class TempDir {
  public:
    explicit TempDir(std::string_view label = "test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Writes a file below the folder, making the folders on its way.
    void write(const std::string& relative, std::string_view text) const;
    void writeBytes(const std::string& relative, const std::vector<std::uint8_t>& bytes) const;

    // Names of the entries in the folder, sorted, one a line.
    std::string listing() const;

  private:
    std::filesystem::path path_;
};

// A temporary folder made the game's data folder for the test's lifetime.
class TempDataDir : public TempDir {
  public:
    TempDataDir();
    ~TempDataDir();
};

// A temporary content folder: scenes, assets, art and sounds written by the test.
class TempContent : public TempDir {
  public:
    TempContent() : TempDir("content") {}
    const std::filesystem::path& root() const { return path(); }
};

// The whole of a file, or empty when it cannot be read.
std::string readText(const std::filesystem::path& file);

}  // namespace oldhouse_test
