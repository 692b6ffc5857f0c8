#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace oldhouse_test {

// A 16-bit PCM WAV file in memory.
struct Wav {
    int channels = 1;
    int rate = 22050;
    int frames = 0;
    // A sawtooth instead of silence, for tests that need something to hear.
    bool tone = false;
    // An odd-sized chunk before the samples, as many editors write.
    bool extraChunk = false;

    // Frames for a length in seconds at this rate.
    Wav& seconds(float length);
    std::vector<std::uint8_t> bytes() const;
};

// An RGBA PNG file in memory; `rgba` holds width * height * 4 bytes.
std::vector<std::uint8_t> pngOf(int width, int height, const std::vector<std::uint8_t>& rgba);

void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

}  // namespace oldhouse_test
