#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// PNG or JPEG bytes to 8-bit RGBA, rows from the top down.
bool decodeImage(const std::vector<std::uint8_t>& bytes, int& width, int& height,
                 std::vector<std::uint8_t>& rgba, std::string& error);

// The length and format of an Ogg Vorbis file, from its headers and last page.
bool readOggInfo(const std::filesystem::path& file, float& seconds, int& channels, int& frequency,
                 std::string& error);

}  // namespace engine
