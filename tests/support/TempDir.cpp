/*
 * Gives tests folders of their own and helpers to fill and read them. TempDir owns its folder from
 * constructor to destructor, and TempDataDir also points the engine's data folder at it meanwhile.
 */
#include "tests/support/TempDir.hpp"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/platform/data_dir.hpp"

namespace oldhouse_test {

TempDir::TempDir(std::string_view label) {
    std::string pattern =
        std::filesystem::temp_directory_path() / ("oldhouse-" + std::string(label) + "-XXXXXX");
    // mkdtemp replaces the X's in the string itself, so `pattern` holds the real name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error code remove_all reports failure instead of throwing, which a destructor must
    // not do.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempDir::write(const std::string& relative, std::string_view text) const {
    const auto full = path_ / relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

void TempDir::writeBytes(const std::string& relative,
                         const std::vector<std::uint8_t>& bytes) const {
    write(relative, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string TempDir::listing() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
        names.push_back(entry.path().filename().string());
    }
    // The iterator's order is unspecified; sorting makes the listing comparable.
    std::sort(names.begin(), names.end());
    std::string out;
    for (const auto& name : names) out += name + "\n";
    return out;
}

TempDataDir::TempDataDir() : TempDir("data") {
    engine::setDataDir(path());
}

TempDataDir::~TempDataDir() {
    // Runs before the base destructor removes the folder, so the engine's setting is reset first.
    engine::setDataDir({});
}

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace oldhouse_test
