#include "engine/sdl/sdl_frontend.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>

#include <thread>

#include "engine/core/world.hpp"
#include "engine/platform/preference_store.hpp"
#include "engine/scene/assets.hpp"
#include "engine/sdl/quiet_stderr.hpp"
#include "engine/sdl/sdl_audio.hpp"
#include "engine/sdl/sdl_libraries.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/sdl/window_manager.hpp"

namespace engine {

std::optional<RendererChoice> parseRendererChoice(std::string_view setting) {
    if (setting.empty() || setting == "auto") return RendererChoice::automatic;
    if (setting == "opengl") return RendererChoice::opengl;
    if (setting == "software") return RendererChoice::software;
    return std::nullopt;
}

bool isSoftwareRasteriser(std::string_view glRenderer) {
    for (const std::string_view name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (glRenderer.find(name) != std::string_view::npos) return true;
    return false;
}

namespace {

// The GL_RENDERER string of the current OpenGL context, empty when there is none.
std::string currentGlRenderer() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

SDL_Renderer* makeSoftwareRenderer(SDL_Window* window) {
    // Straight into the window's own framebuffer, not through another renderer's texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

SDL_Renderer* makeRenderer(SDL_Window* window) {
    const char* setting = std::getenv("OLDHOUSE_RENDERER");
    auto choice = parseRendererChoice(setting != nullptr ? setting : "");
    if (!choice) {
        spdlog::warn("OLDHOUSE_RENDERER={} is not auto, opengl or software; using auto", setting);
        choice = RendererChoice::automatic;
    }
    if (*choice == RendererChoice::software) return makeSoftwareRenderer(window);

    if (*choice == RendererChoice::opengl) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    SDL_RendererInfo info{};
    if (renderer != nullptr && *choice == RendererChoice::automatic &&
        SDL_GetRendererInfo(renderer, &info) == 0 &&
        std::string_view(info.name).rfind("opengl", 0) == 0) {
        const std::string gl = currentGlRenderer();
        if (isSoftwareRasteriser(gl)) {
            spdlog::info("OpenGL runs on the CPU here ({}); drawing with the software renderer",
                         gl);
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
        }
    }
    if (renderer == nullptr) renderer = makeSoftwareRenderer(window);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, 0);
    return renderer;
}

std::string CurrentVideoDriver() {
    const char* name = SDL_GetCurrentVideoDriver();
    return name != nullptr ? name : "";
}

// The game's icon in the title bar and the task switcher; a window without one still plays.
void setWindowIcon(SDL_Window* window) {
    const std::filesystem::path file = contentDir() / "art" / "icons" / "oldhouse_64.png";
    const ImageApi* image = LoadImage();
    SDL_Surface* icon = image != nullptr ? image->Load(file.c_str()) : nullptr;
    if (icon == nullptr) {
        spdlog::warn("no window icon: {}", IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace

bool IsInvisibleVideoDriver(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

std::unique_ptr<SdlFrontend> SdlFrontend::create(const AppOptions& options, std::string& error) {
    int initialised = 0;
    {
        // A display server that is not running is said below, in the game's own words.
        QuietStderr quiet;
        initialised = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    }
    if (initialised != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // Without a display SDL falls back to drivers that draw where nobody sees: a player would watch
    // nothing while the game runs on. Only asked for by name (SDL_VIDEODRIVER) are they used.
    if (const std::string driver = CurrentVideoDriver(); IsInvisibleVideoDriver(driver)) {
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        if (asked == nullptr || driver != asked) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
            error = "no display (set DISPLAY or WAYLAND_DISPLAY; only SDL's '" + driver +
                    "' video driver is available)";
            return nullptr;
        }
    }
    std::unique_ptr<SdlFrontend> f(new SdlFrontend());
    f->screenGiven_ = options.screenGiven;
    // A gamepad is welcome, not needed: without the subsystem the keys still play.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        f->controllers_ = true;
    else
        spdlog::info("no gamepads: {}", SDL_GetError());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Touches already reach the game as touches; a mouse must not fake them too.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
#ifdef __EMSCRIPTEN__
    // In a page the canvas's pixels are the page's CSS pixels: the driver's coordinates and the
    // page's touches then agree.
    constexpr Uint32 kDensity = 0;
#else
    constexpr Uint32 kDensity = SDL_WINDOW_ALLOW_HIGHDPI;
#endif
    f->window_ =
        SDL_CreateWindow("The Old House", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.screenW, options.screenH, SDL_WINDOW_RESIZABLE | kDensity);
    if (f->window_ == nullptr) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(f->window_, 320, 180);
    setWindowIcon(f->window_);
    f->sdlRenderer_ = makeRenderer(f->window_);
    if (f->sdlRenderer_ == nullptr) {
        error = std::string("no renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(f->sdlRenderer_, &info) == 0) {
        f->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        spdlog::info("window {}x{} ({}), renderer {}{}", options.screenW, options.screenH,
                     CurrentVideoDriver(), info.name, f->vsync_ ? " with vsync" : "");
    }
    f->drawer_ = std::make_unique<SdlRenderer>(f->sdlRenderer_);
    f->audio_ = std::make_unique<SdlAudio>();
    f->audio_->open();
    return f;
}

SdlFrontend::~SdlFrontend() {
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
    if (controllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    audio_.reset();
    drawer_.reset();
    if (sdlRenderer_ != nullptr) SDL_DestroyRenderer(sdlRenderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

std::unique_ptr<Clock> SdlFrontend::makeClock() {
    return std::make_unique<SteadyClock>();
}

void SdlFrontend::attach(World& world) {
    if (!restored_) {
        restored_ = true;
        restoreWindow();
    }
    syncScreenSize(world);
    world.setRenderer([this](World& w) {
        // A screenshot wants this frame's own pixels, not what the window kept.
        if (!pendingShots_.empty()) drawer_->forceRedraw();
        drawer_->draw(w);
        savePendingShots();
    });
    App& app = world.app();
    app.keepAwake = [](bool on) {
        if (on) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    };
    // The game's screenshot is the next frame drawn, read back before it is shown.
    app.screenshot = [this](const std::string& file) {
        pendingShots_.push_back(file);
        return true;
    };
    // Keep-awake: the screen must not blank while the player thinks over a puzzle.
    app.KeepAwake(true);
    audio_->attach(world);
    nextFrame_ = std::chrono::steady_clock::now();
    // A restart while away keeps the app away.
    if (background_) world.pause(true);
}

void SdlFrontend::detach(World& world) {
    // Written again here: a new game clears the preferences while the window stays as it is.
    rememberWindow();
    world.setRenderer(nullptr);
    world.app().keepAwake = nullptr;
    world.app().screenshot = nullptr;
    pendingShots_.clear();
    audio_->detach(world);
    drawer_->clearCaches();
}

EventSpace SdlFrontend::eventSpace() const {
    EventSpace s;
    SDL_GetWindowSize(window_, &s.windowW, &s.windowH);
    if (SDL_GetRendererOutputSize(sdlRenderer_, &s.pixelW, &s.pixelH) != 0) {
        s.pixelW = s.windowW;
        s.pixelH = s.windowH;
    }
#ifdef __EMSCRIPTEN__
    // In a page the game's screen is the whole canvas, so that page and game pixels are one:
    // a phone held upright gets the game laid out upright.
    s.view = SDL_Rect{0, 0, s.pixelW, s.pixelH};
#else
    s.view = letterboxFor(s.pixelW, s.pixelH);
#endif
    return s;
}

void SdlFrontend::syncScreenSize(World& world) {
    const EventSpace s = eventSpace();
    const SDL_Rect area = s.gameArea();
    drawer_->setGameArea(area);
    if (area.w != world.screen().width() || area.h != world.screen().height())
        world.screen().setSize(area.w, area.h);
}

void SdlFrontend::beforeFrame(World& world) {
    const EventSpace space = eventSpace();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // What the window showed may be gone (uncovered, shown again, its pixels resized).
        if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                              event.window.event == SDL_WINDOWEVENT_SHOWN ||
                                              event.window.event == SDL_WINDOWEVENT_RESTORED ||
                                              event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            drawer_->forceRedraw();
        // Plugged in before or during the game: SDL reports each one as added.
        if (event.type == SDL_CONTROLLERDEVICEADDED) {
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
                pads_.push_back(pad);
                spdlog::info("gamepad: {}", SDL_GameControllerName(pad));
            }
        } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
            if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.cdevice.which)) {
                std::erase(pads_, pad);
                SDL_GameControllerClose(pad);
                // Whatever it held would otherwise stay held.
                world.input().releaseAll();
            }
        }
        switch (translateEvent(event, space, world.input())) {
            case AppAction::Quit:
                quit_ = true;
                break;
            case AppAction::ToggleFullscreen:
                setFullscreen(!fullscreen_);
                rememberWindow();
                // Without a window manager no event may say the size changed.
                syncScreenSize(world);
                break;
            case AppAction::Background:
                if (!background_) {
                    background_ = true;
                    audio_->pauseAll(true);
                    world.pause(true);
                }
                break;
            case AppAction::Foreground:
                if (background_) {
                    background_ = false;
                    audio_->pauseAll(false);
                    world.pause(false);
                }
                break;
            case AppAction::Resized:
                syncScreenSize(world);
                if (!fullscreen_) {
                    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
                    preferences().setInt(kWidthKey, windowed_.w);
                    preferences().setInt(kHeightKey, windowed_.h);
                }
                break;
            case AppAction::None:
                break;
        }
    }
}

void SdlFrontend::setFullscreen(bool on) {
    if (on == fullscreen_) return;
    if (!on && coversDisplay_) {
        coversDisplay_ = false;
        fullscreen_ = false;
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        return;
    }
    if (on && !HasWindowManager(window_)) {
        // Nobody would act on a request for fullscreen (SDL would still report the display's
        // size): the window covers the display itself.
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &bounds) != 0) {
            spdlog::warn("fullscreen: {}", SDL_GetError());
            return;
        }
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
        coversDisplay_ = true;
        fullscreen_ = true;
        return;
    }
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        spdlog::warn("fullscreen: {}", SDL_GetError());
        return;
    }
    fullscreen_ = on;
}

void SdlFrontend::restoreWindow() {
    const PreferenceStore& prefs = preferences();
    if (!screenGiven_ && prefs.hasKey(kWidthKey) && prefs.hasKey(kHeightKey)) {
        SDL_Rect usable{0, 0, 16384, 16384};
        SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &usable);
        // A size from another monitor, or a damaged value, still gives a window in reach.
        const int w = std::clamp(prefs.getInt(kWidthKey), 320, std::max(320, usable.w));
        const int h = std::clamp(prefs.getInt(kHeightKey), 180, std::max(180, usable.h));
        SDL_SetWindowSize(window_, w, h);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    if (prefs.getInt(kFullscreenKey) == 1) setFullscreen(true);
}

void SdlFrontend::rememberWindow() {
    PreferenceStore& prefs = preferences();
    prefs.setInt(kFullscreenKey, fullscreen_ ? 1 : 0);
    if (windowed_.w > 0 && windowed_.h > 0) {
        prefs.setInt(kWidthKey, windowed_.w);
        prefs.setInt(kHeightKey, windowed_.h);
    }
    std::string error;
    if (!prefs.save(&error)) spdlog::warn("the window's size is not remembered: {}", error);
}

void SdlFrontend::afterFrame(World& world) {
    // A frame that would look like the last one was not drawn: the window keeps showing it.
    const bool presented = drawer_->drewLastFrame();
    if (presented) SDL_RenderPresent(sdlRenderer_);
    pace(world, presented);
}

void SdlFrontend::pace(const World& world, bool presented) {
#ifdef __EMSCRIPTEN__
    // The browser hands out the frames; sleeping would only block the page.
    (void)world;
    (void)presented;
    return;
#endif
    int fps = world.time().targetFrameRate();
    if (fps <= 0) fps = kDefaultFrameRate;
    using clock = std::chrono::steady_clock;
    const auto period =
        std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
    nextFrame_ += period;
    const auto now = clock::now();
    // With vsync the present has already waited for the display; sleep only what a display
    // much faster than the target frame rate leaves over.
    if (vsync_ && presented && nextFrame_ < now + period / 4) {
        nextFrame_ = now;
        return;
    }
    // After a stall, start afresh rather than racing to catch up.
    if (nextFrame_ < now - period) nextFrame_ = now;
    if (nextFrame_ > now) std::this_thread::sleep_until(nextFrame_);
}

void SdlFrontend::savePendingShots() {
    if (pendingShots_.empty()) return;
    SDL_Surface* pixels = drawer_->readPixels();
    for (const std::string& file : pendingShots_) {
        const std::string error =
            pixels != nullptr ? savePng(pixels, file) : std::string("cannot read the screen");
        if (!error.empty()) spdlog::error("screenshot {}: {}", file, error);
    }
    if (pixels != nullptr) SDL_FreeSurface(pixels);
    pendingShots_.clear();
}

std::string SdlFrontend::screenshot(World& world, const std::filesystem::path& file) {
    // Redrawn rather than read from the shown frame: the back buffer is undefined after a
    // present.
    drawer_->draw(world);
    SDL_Surface* pixels = drawer_->readPixels();
    if (pixels == nullptr) return std::string("cannot read the screen: ") + SDL_GetError();
    std::string error = savePng(pixels, file);
    SDL_FreeSurface(pixels);
    return error;
}

}  // namespace engine
