#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Pixel bytes: either the decoder's own allocation, kept as it came rather than copied, or
// a vector handed in.
class PixelBuffer {
  public:
    PixelBuffer() = default;
    explicit PixelBuffer(std::vector<std::uint8_t> bytes) : vector_(std::move(bytes)) {}

    const std::uint8_t* data() const { return decoded_ ? decoded_.get() : vector_.data(); }
    std::size_t size() const { return decoded_ ? decodedSize_ : vector_.size(); }
    bool empty() const { return size() == 0; }
    std::span<const std::uint8_t> span() const { return {data(), size()}; }

  private:
    friend bool decodeImage(std::span<const std::uint8_t>, int&, int&, PixelBuffer&, std::string&);
    struct Free {
        void operator()(std::uint8_t* p) const;
    };
    std::unique_ptr<std::uint8_t, Free> decoded_;
    std::size_t decodedSize_ = 0;
    std::vector<std::uint8_t> vector_;
};

// PNG or JPEG bytes to 8-bit RGBA, rows from the top down.
bool decodeImage(std::span<const std::uint8_t> bytes, int& width, int& height, PixelBuffer& rgba,
                 std::string& error);

// The size of a PNG or JPEG picture from its header, without decoding it.
bool readImageSize(std::span<const std::uint8_t> bytes, int& width, int& height,
                   std::string& error);

// 8-bit RGBA (rows from the top down) as JPEG bytes of `quality` 1..100; empty on failure.
// Alpha is dropped.
std::vector<std::uint8_t> encodeJpeg(int width, int height, std::span<const std::uint8_t> rgba,
                                     int quality = 90);

// The length and format of an Ogg Vorbis file, from its headers and last page.
bool readOggInfo(const std::filesystem::path& file, float& seconds, int& channels, int& frequency,
                 std::string& error);

}  // namespace engine
