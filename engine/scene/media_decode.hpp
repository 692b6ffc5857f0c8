#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// PNG or JPEG bytes to 8-bit RGBA, rows from the top down.
bool decodeImage(const std::vector<std::uint8_t>& bytes, int& width, int& height,
                 std::vector<std::uint8_t>& rgba, std::string& error);

// 8-bit RGBA (rows from the top down) as JPEG bytes of `quality` 1..100; empty on failure.
// Alpha is dropped.
std::vector<std::uint8_t> encodeJpeg(int width, int height, const std::vector<std::uint8_t>& rgba,
                                     int quality = 90);

// The length and format of an Ogg Vorbis file, from its headers and last page.
bool readOggInfo(const std::filesystem::path& file, float& seconds, int& channels, int& frequency,
                 std::string& error);

}  // namespace engine
