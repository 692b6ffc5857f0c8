/*
 * Builds small WAV and PNG files in memory and writes bytes to disk, so tests need no stored
 * media. The WAV header is put together by hand from the fields of Wav; the PNG comes from stb,
 * whose implementation is compiled here and so must not be compiled again elsewhere in the same
 * program.
 */
#include "tests/support/Media.hpp"

#include <fstream>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace oldhouse_test {

Wav& Wav::seconds(float length) {
    // Uses the rate as it is now, so set `rate` first. Fractions are cut off: 0.5 s at 22050 gives
    // 11025 frames.
    frames = static_cast<int>(static_cast<float>(rate) * length);
    return *this;
}

std::vector<std::uint8_t> Wav::bytes() const {
    std::vector<std::uint8_t> b;
    auto put32 = [&b](std::uint32_t v) {
        // WAV numbers are little-endian, so the low byte goes first on any machine.
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&b](std::uint16_t v) {
        b.push_back(static_cast<std::uint8_t>(v));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&b](const char* t) { b.insert(b.end(), t, t + 4); };
    const auto samples = static_cast<std::uint32_t>(frames * channels);
    const std::uint32_t data = samples * 2;
    const std::uint32_t extra = extraChunk ? 8 + 4 : 0;
    tag("RIFF");
    // Counts everything after this field: one second of mono at 22050 without the extra chunk
    // gives 36 + 44100 = 44136.
    put32(4 + 8 + 16 + extra + 8 + data);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(static_cast<std::uint16_t>(channels));
    put32(static_cast<std::uint32_t>(rate));
    put32(static_cast<std::uint32_t>(rate * channels * 2));
    put16(static_cast<std::uint16_t>(channels * 2));
    put16(16);
    if (extraChunk) {
        tag("LIST");
        put32(3);  // odd size: padded to 4
        b.insert(b.end(), {'a', 'b', 'c', 0});
    }
    tag("data");
    put32(data);
    if (tone) {
        // Climbs from 0 to 4900 in steps of 100 and starts again every 50 samples, which is 441 Hz
        // for mono at 22050.
        for (std::uint32_t i = 0; i < samples; ++i)
            put16(static_cast<std::uint16_t>((i % 50) * 100));
    } else {
        b.resize(b.size() + data, 0);
    }
    return b;
}

std::vector<std::uint8_t> pngOf(int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> out;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
            // Appends, so the result is right however many pieces stb hands over.
            bytes->insert(bytes->end(), static_cast<std::uint8_t*>(data),
                          static_cast<std::uint8_t*>(data) + size);
        },
        &out, width, height, 4, rgba.data(), width * 4);
    return out;
}

void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

}  // namespace oldhouse_test
