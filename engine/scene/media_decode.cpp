// The one translation unit that compiles the stb decoders and the JPEG encoder.
#include "engine/scene/media_decode.hpp"

#include <limits>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC  // the tests' support compiles its own copy
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include <stb/stb_vorbis.h>

namespace engine {

namespace {

// The stb memory readers take their length as an int, so a larger size would be mangled by the
// callers' casts. Both image readers check here before they touch the bytes.
bool fitsStb(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "empty or oversized file";
        return false;
    }
    return true;
}

// Call it right after a failed stb_image call, since the library keeps just the latest reason.
std::string stbError() {
    return stbi_failure_reason() != nullptr ? stbi_failure_reason() : "unknown format";
}

}  // namespace

// Memory from stb_image has to go back through stbi_image_free, not delete.
void PixelBuffer::Free::operator()(std::uint8_t* p) const {
    stbi_image_free(p);
}

bool decodeImage(std::span<const std::uint8_t> bytes, int& width, int& height, PixelBuffer& rgba,
                 std::string& error) {
    if (!fitsStb(bytes, error)) return false;
    int channels = 0;
    // The final 4 asks for four channels whatever the file holds, so a grey or RGB picture also
    // arrives as RGBA.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width,
                                          &height, &channels, 4);
    if (data == nullptr) {
        error = stbError();
        return false;
    }
    // rgba is left alone until decoding has succeeded. From here decoded_ owns the pixels, and
    // data() and size() prefer it to vector_. A 2 by 3 picture gives 2 * 3 * 4 = 24 bytes.
    rgba.vector_.clear();
    rgba.decoded_.reset(data);
    rgba.decodedSize_ = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    return true;
}

bool readImageSize(std::span<const std::uint8_t> bytes, int& width, int& height,
                   std::string& error) {
    if (!fitsStb(bytes, error)) return false;
    int channels = 0;
    if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                              &channels) == 0) {
        error = stbError();
        return false;
    }
    return true;
}

std::vector<std::uint8_t> encodeJpeg(int width, int height, std::span<const std::uint8_t> rgba,
                                     int quality) {
    std::vector<std::uint8_t> out;
    // The encoder is given no length and would read past a span that is too short, so the size
    // must match exactly.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return out;
    // stb delivers the JPEG in pieces through a plain function pointer. A capturing lambda can't
    // become one, so &out travels in as the context.
    const auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
        const auto* first = static_cast<const std::uint8_t*>(data);
        bytes->insert(bytes->end(), first, first + size);
    };
    // A failed write may already have delivered some pieces; clearing them keeps an empty result
    // as the sign of failure.
    if (stbi_write_jpg_to_func(append, &out, width, height, 4, rgba.data(), quality) == 0)
        out.clear();
    return out;
}

bool readOggInfo(const std::filesystem::path& file, float& seconds, int& channels, int& frequency,
                 std::string& error) {
    int code = 0;
    stb_vorbis* v = stb_vorbis_open_filename(file.c_str(), &code, nullptr);
    if (v == nullptr) {
        error = "not an Ogg Vorbis file (error " + std::to_string(code) + ")";
        return false;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(v);
    channels = info.channels;
    frequency = static_cast<int>(info.sample_rate);
    seconds = stb_vorbis_stream_length_in_seconds(v);
    // Everything needed has been read, so closing before the header check leaves no handle open on
    // either return.
    stb_vorbis_close(v);
    if (channels <= 0 || frequency <= 0) {
        error = "bad stream header";
        return false;
    }
    return true;
}

}  // namespace engine
