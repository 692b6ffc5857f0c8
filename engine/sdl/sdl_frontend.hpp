#pragma once

#include <SDL.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/driver/frontend.hpp"
#include "engine/driver/options.hpp"
#include "engine/sdl/sdl_events.hpp"

namespace engine {

class SdlRenderer;
class SdlAudio;

// Which SDL renderer draws the window, from $OLDHOUSE_RENDERER: "opengl", "software" or
// "auto" (also when unset). Auto takes OpenGL unless it turns out to be a software
// rasteriser, which costs about twice the CPU of SDL's own software renderer.
enum class RendererChoice { automatic, opengl, software };
// Nothing for a value that names no choice.
std::optional<RendererChoice> parseRendererChoice(std::string_view setting);
// Whether an OpenGL renderer string names a rasteriser that runs on the CPU.
bool isSoftwareRasteriser(std::string_view glRenderer);
// Whether SDL's video driver of that name shows nothing to anyone (offscreen, dummy).
bool IsInvisibleVideoDriver(std::string_view driver);

// The game in a window: a resizable landscape window (F11 toggles fullscreen, with or without
// a window manager; fullscreen and the window's size are kept in the preferences), drawn through
// SDL_Renderer, heard through SDL_mixer, paced to the target frame rate, keeping the screen
// awake. Losing focus or being minimised is the app going to the background.
class SdlFrontend final : public Frontend {
  public:
    // Null (and the reason) when no window can be opened.
    static std::unique_ptr<SdlFrontend> create(const AppOptions& options, std::string& error);
    ~SdlFrontend() override;
    SdlFrontend(const SdlFrontend&) = delete;
    SdlFrontend& operator=(const SdlFrontend&) = delete;

    std::unique_ptr<Clock> makeClock() override;
    void attach(World& world) override;
    void detach(World& world) override;
    void beforeFrame(World& world) override;
    void afterFrame(World& world) override;
    std::string screenshot(World& world, const std::filesystem::path& file) override;
    bool quitRequested() const override { return quit_; }
    bool windowed() const override { return true; }

    SDL_Window* window() const { return window_; }
    SdlRenderer& renderer() { return *drawer_; }
    bool background() const { return background_; }
    // Frames per second when the game sets no target frame rate.
    static constexpr int kDefaultFrameRate = 60;
    // The preference keys.
    static constexpr const char* kFullscreenKey = "window.fullscreen";
    static constexpr const char* kWidthKey = "window.width";
    static constexpr const char* kHeightKey = "window.height";
    bool fullscreen() const { return fullscreen_; }

  private:
    SdlFrontend() = default;
    EventSpace eventSpace() const;
    void syncScreenSize(World& world);
    void pace(const World& world, bool presented);
    void savePendingShots();
    void setFullscreen(bool on);
    // The window as the preferences remember it, once, on the first launch.
    void restoreWindow();
    void rememberWindow();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawer_;
    std::unique_ptr<SdlAudio> audio_;
    bool quit_ = false;
    bool background_ = false;
    bool fullscreen_ = false;
    std::chrono::steady_clock::time_point nextFrame_{};
    // The present waits for the display, which then paces the frames.
    bool vsync_ = false;
    std::vector<std::string> pendingShots_;
    bool screenGiven_ = false;
    bool restored_ = false;
    // Where the window was before it covered the display itself (no window manager).
    SDL_Rect windowed_{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 0, 0};
    bool coversDisplay_ = false;
    bool controllers_ = false;
    std::vector<SDL_GameController*> pads_;
};

}  // namespace engine
