// The program in a page: no blocking loop. RunProgram makes the game and returns; the browser's
// animation frames run it from then on, and the page reaches it through the functions below.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/world.hpp"
#include "engine/driver/options.hpp"
#include "engine/platform/data_dir.hpp"
#include "engine/platform/link_opener.hpp"
#include "engine/program/program.hpp"
#include "engine/scene/content_arrival.hpp"
#include "engine/sdl/sdl_frontend.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/sdl/sdl_system.hpp"
#include "engine/web/web_log.hpp"
#include "engine/web/web_script.hpp"

extern "C" void oldhouse_keep_sdl_runtime();

// clang-format off
EM_JS(void, oldhouse_script_done, (unsigned id, const char* printed, const char* error), {
    Module.oldhouseScriptDone(id, UTF8ToString(printed), UTF8ToString(error));
});
EM_JS(void, oldhouse_scene_shown, (const char* name), {
    if (Module.oldhouseSceneShown) Module.oldhouseSceneShown(UTF8ToString(name));
});
// Checked as on the desktop before it gets here: http, https or mailto. The tap that asked for it
// is a few frames old, well within the browser's allowance for opening a tab.
EM_JS(void, oldhouse_open_link, (const char* link), {
    window.open(UTF8ToString(link), "_blank", "noopener,noreferrer");
});
// Where the browser can (phones); elsewhere nothing happens, as on the desktop.
EM_JS(void, oldhouse_vibrate, (), {
    if (navigator.vibrate) navigator.vibrate(40);
});
EM_JS(int, oldhouse_page_width, (), { return Math.max(1, Math.round(window.innerWidth)); });
EM_JS(int, oldhouse_page_height, (), { return Math.max(1, Math.round(window.innerHeight)); });
// The page's safe-area insets in CSS pixels: top, right, bottom, left.
EM_JS(double, oldhouse_safe_inset, (int side), {
    const probe = Module.oldhouseInsets;
    if (!probe) return 0;
    const style = getComputedStyle(probe);
    const value = [style.paddingTop, style.paddingRight, style.paddingBottom, style.paddingLeft][side];
    return parseFloat(value) || 0;
});
// A file of a package still downloading is not yet there (oldhouse-pre.js).
EM_JS(int, oldhouse_content_arrived, (const char* path), {
    return !Module.oldhouseContentArrived || Module.oldhouseContentArrived(UTF8ToString(path)) ? 1 : 0;
});
// clang-format on

namespace engine {

namespace {

struct Page {
    std::unique_ptr<SdlSystem> sdl;
    std::unique_ptr<SdlFrontend> frontend;
    std::unique_ptr<Driver> driver;
    std::unique_ptr<WebScripts> scripts;
    std::string shownScene;
    int width = 0;
    int height = 0;
    Rect safeArea;
};
Page* page = nullptr;

// The canvas follows the page: a resize or a turned phone fits the game to it again.
void FitToPage() {
    const int w = oldhouse_page_width();
    const int h = oldhouse_page_height();
    if (w != page->width || h != page->height) {
        page->width = w;
        page->height = h;
        SDL_SetWindowSize(page->frontend->window(), w, h);
    }
    if (!page->driver->launched()) return;
    Screen& screen = page->driver->world().screen();
    // Screen pixels are the page's CSS pixels, origin bottom-left.
    const float top = static_cast<float>(oldhouse_safe_inset(0));
    const float right = static_cast<float>(oldhouse_safe_inset(1));
    const float bottom = static_cast<float>(oldhouse_safe_inset(2));
    const float left = static_cast<float>(oldhouse_safe_inset(3));
    const Rect area(left, bottom, std::max(1.0f, static_cast<float>(screen.width()) - left - right),
                    std::max(1.0f, static_cast<float>(screen.height()) - top - bottom));
    if (top + right + bottom + left == 0.0f) {
        screen.resetSafeArea();
    } else if (!(area.x == page->safeArea.x && area.y == page->safeArea.y &&
                 area.width == page->safeArea.width && area.height == page->safeArea.height)) {
        screen.setSafeArea(area);
    }
    page->safeArea = area;
}

void Frame() {
    FitToPage();
    page->scripts->frame();
    if (!page->driver->launched()) return;
    // Each launch (a restart too) makes a new world.
    App& app = page->driver->world().app();
    if (!app.vibrate) app.vibrate = [] { oldhouse_vibrate(); };
    // Tools time the way to a scene by its first frame on screen.
    const Scene* scene = page->driver->world().activeScene();
    if (scene != nullptr && scene->name() != page->shownScene &&
        page->frontend->renderer().drewLastFrame()) {
        page->shownScene = scene->name();
        oldhouse_scene_shown(page->shownScene.c_str());
    }
}

void PushWindowEvent(Uint8 which) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = which;
    event.window.windowID = SDL_GetWindowID(page->frontend->window());
    SDL_PushEvent(&event);
}

}  // namespace

int RunProgram(int argc, char** argv, const ProgramInfo& info, GameSetup setup) {
    LogToPage(info.logName);
    oldhouse_keep_sdl_runtime();
    OptionsResult parsed = parseOptions(argc, argv);
    if (!parsed.ok()) {
        spdlog::error("{}", parsed.error);
        return 2;
    }
    AppOptions options = parsed.options;
    options.headless = false;
    options.screenW = oldhouse_page_width();
    options.screenH = oldhouse_page_height();
    // The page mounted the browser's storage here before the game started.
    setDataDir("/data");
    SetContentArrival([](const std::filesystem::path& file) {
        return oldhouse_content_arrived(file.c_str()) != 0;
    });
    SetLinkLauncher([](const std::string&, const std::string& link) {
        oldhouse_open_link(link.c_str());
        return std::string();
    });

    page = new Page();
    page->sdl = std::make_unique<SdlSystem>();
    std::string error;
    page->frontend = SdlFrontend::create(options, error);
    if (!page->frontend) {
        spdlog::error("the game cannot draw in this browser: {}", error);
        return 1;
    }
    page->width = options.screenW;
    page->height = options.screenH;
    page->driver = std::make_unique<Driver>(options, *page->frontend, std::move(setup));
    if (std::string e = page->driver->launch(); !e.empty()) spdlog::error("{}", e);
    Driver& driver = *page->driver;
    page->scripts = std::make_unique<WebScripts>(
        driver,
        [] {
            return page->driver->launched()
                       ? static_cast<float>(page->driver->world().screen().height())
                       : 0.0f;
        },
        [](std::uint32_t id, const std::string& printed, const std::string& failure) {
            oldhouse_script_done(id, printed.c_str(), failure.c_str());
        });
    // Frames at the display's pace, as the browser hands them out; the call returns at once.
    emscripten_set_main_loop(Frame, 0, 0);
    return 0;
}

}  // namespace engine

extern "C" {

// window.oldhouse.run: the script's lines run over the coming frames.
EMSCRIPTEN_KEEPALIVE void oldhouse_run(unsigned id, const char* text) {
    if (engine::page == nullptr || !engine::page->scripts) {
        oldhouse_script_done(id, "", "the game is not running");
        return;
    }
    engine::page->scripts->add(id, text);
}

// A hidden page gets no frames: it goes to the background at once, and comes back with its
// next frame.
EMSCRIPTEN_KEEPALIVE void oldhouse_page_hidden(int hidden) {
    if (engine::page == nullptr || !engine::page->driver || !engine::page->driver->launched())
        return;
    engine::PushWindowEvent(hidden ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED);
    if (hidden) engine::page->frontend->beforeFrame(engine::page->driver->world());
}
}
