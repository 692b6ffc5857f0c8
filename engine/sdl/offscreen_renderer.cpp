// Drawing without a window, and pictures of frames as PNG files.
#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/world.hpp"
#include "engine/sdl/sdl_libraries.hpp"
#include "engine/sdl/sdl_renderer.hpp"

namespace engine {

namespace {

// An SDL stream that appends to a string: the picture is made whole in memory, and then
// written with every error of the file seen (a full disk, say, which SDL's own file stream
// does not report).
std::string& bufferOf(SDL_RWops* rw) {
    // savePng puts the address of its own local string here, so the string must outlive the
    // stream.
    return *static_cast<std::string*>(rw->hidden.unknown.data1);
}
Sint64 SDLCALL bufferSize(SDL_RWops* rw) {
    return static_cast<Sint64>(bufferOf(rw).size());
}
Sint64 SDLCALL bufferSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    // Only asking where the end is: the encoder writes straight through.
    if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return bufferSize(rw);
    return SDL_SetError("a PNG buffer cannot seek");
}
size_t SDLCALL bufferRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
// SDL expects the number of objects written, not bytes: 1 object of 4096 bytes appends 4096 bytes
// and returns 1.
size_t SDLCALL bufferWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    bufferOf(rw).append(static_cast<const char*>(data), size * count);
    return count;
}
// Frees the stream alone; the string belongs to savePng, which still has to write it out.
int SDLCALL bufferClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

// Returns an empty string on success and the reason otherwise. An existing file is emptied on
// opening.
std::string writeWhole(const std::filesystem::path& file, const std::string& bytes) {
    const auto failed = [&file](int err) {
        return "cannot write " + file.string() + ": " + std::strerror(err);
    };
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failed(errno);
    const char* at = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, left);
        // A signal came before any byte was written, so the same piece is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The error is kept before close, which may overwrite errno. A write of 0 bytes sets
            // no errno, so EIO is reported for it.
            const int err = n < 0 ? errno : EIO;
            ::close(fd);
            return failed(err);
        }
        // One write may take less than it was offered: if 4096 of 10000 bytes go, the next round
        // starts at byte 4096 with 5904 left.
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    // Some file systems report a failed write no sooner than at close.
    if (::close(fd) != 0) return failed(errno);
    return {};
}

}  // namespace

std::string savePng(SDL_Surface* surface, const std::filesystem::path& file) {
    if (surface == nullptr) return "nothing to save";
    const ImageApi* image = LoadImage();
    if (image == nullptr) return "cannot encode the picture: the image library is missing";
    std::string png;
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) return std::string("cannot encode the picture: ") + SDL_GetError();
    rw->size = bufferSize;
    rw->seek = bufferSeek;
    rw->read = bufferRead;
    rw->write = bufferWrite;
    rw->close = bufferClose;
    rw->hidden.unknown.data1 = &png;
    if (image->SavePNG_RW(surface, rw, 1) != 0)
        return std::string("cannot encode the picture: ") + IMG_GetError();
    return writeWhole(file, png);
}

// A null surface or a point outside it gives transparent black, so a caller cannot tell that from
// a pixel of the same colour.
SDL_Color pixelAt(SDL_Surface* surface, int x, int y) {
    SDL_Color c{0, 0, 0, 0};
    if (surface == nullptr || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return c;
    SDL_LockSurface(surface);
    // The pitch is in bytes and may include padding, so it cannot be worked out from the width:
    // with a pitch of 400, row 2 starts at byte 800.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
    SDL_UnlockSurface(surface);
    return c;
}

OffscreenRenderer::~OffscreenRenderer() {
    // Taken down in reverse order of making: the drawer uses the SDL renderer, which in turn draws
    // into the surface.
    drawer_.reset();
    if (sdl_ != nullptr) SDL_DestroyRenderer(sdl_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

bool OffscreenRenderer::ensure(int w, int h) {
    if (surface_ != nullptr && surface_->w == w && surface_->h == h) return true;
    drawer_.reset();
    if (sdl_ != nullptr) SDL_DestroyRenderer(sdl_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    sdl_ = nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format_);
    if (surface_ == nullptr) return false;
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (sdl_ == nullptr) return false;
    drawer_ = std::make_unique<SdlRenderer>(sdl_, format_);
    drawer_->setTargetSurface(surface_);
    return true;
}

// The surface still belongs to this object: callers must not free it, and it is gone after a
// render at another screen size. The next render draws over it.
SDL_Surface* OffscreenRenderer::render(World& world) {
    if (!ensure(world.screen().width(), world.screen().height())) {
        spdlog::error("offscreen drawing: {}", SDL_GetError());
        return nullptr;
    }
    drawer_->draw(world);
    // The software renderer batches its work; the surface is complete only after a flush.
    SDL_RenderFlush(sdl_);
    return surface_;
}

std::string OffscreenRenderer::screenshot(World& world, const std::filesystem::path& file) {
    SDL_Surface* s = render(world);
    if (s == nullptr) return std::string("cannot draw offscreen: ") + SDL_GetError();
    return savePng(s, file);
}

void OffscreenRenderer::clearCaches() {
    // There is no drawer, and so nothing cached, before the first render.
    if (drawer_) drawer_->clearCaches();
}

}  // namespace engine
