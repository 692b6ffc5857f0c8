// Drawing one frame of a busy scene (500 sprites, 50 user-interface elements) with SDL's
// software renderer: offscreen onto a surface, and into a window under Xvfb. Frames per
// second are in the "fps" counter; CPU time per frame is the benchmark's CPU time.
//   scripts/xvfb-run-tests build/release/bin/bench_render
//       --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/camera.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/sdl/sdl_frontend.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace {

using namespace engine;

constexpr int kSprites = 500;
constexpr int kUiElements = 50;

// A world of 1280 × 720 pixels with the scene and its pictures.
struct BusyScene {
    std::unique_ptr<World> world;
    std::vector<std::shared_ptr<Sprite>> pictures;

    explicit BusyScene(std::unique_ptr<Clock> clock)
        : world(std::make_unique<World>(std::move(clock))) {
        world->screen().setSize(1280, 720);
        Random rng(1931);
        for (int i = 0; i < 6; ++i) {
            auto s = std::make_shared<Sprite>();
            const int side = 32 + 16 * i;  // 32 to 112 pixels: props, not backdrops
            std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side * side * 4));
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) {
                    std::uint8_t* p = &pixels[static_cast<std::size_t>((y * side + x) * 4)];
                    p[0] = static_cast<std::uint8_t>(x * 255 / side);
                    p[1] = static_cast<std::uint8_t>(y * 255 / side);
                    p[2] = static_cast<std::uint8_t>(40 * i);
                    p[3] = ((x / 8 + y / 8) % 5 == 0) ? 0 : 255;  // holes to blend through
                }
            }
            s->setPixels(side, side, PixelBuffer(std::move(pixels)));
            pictures.push_back(s);
        }

        GameObject& cam = world->createObject("Camera");
        cam.transform().setPosition({0, 0, -10});
        cam.addComponent<Camera>().orthographicSize = 3.6f;

        for (int i = 0; i < kSprites; ++i) {
            GameObject& o = world->createObject("Sprite" + std::to_string(i));
            o.transform().setPosition({rng.range(-6.4f, 6.4f), rng.range(-3.6f, 3.6f), 0});
            if (i % 10 == 0) o.transform().setLocalEulerZ(rng.range(0.0f, 360.0f));
            auto& r = o.addComponent<SpriteRenderer>();
            r.sprite =
                Handle<Sprite>(pictures[static_cast<std::size_t>(i) % pictures.size()].get());
            r.sortingOrder = rng.range(0, 20);
            r.flipX = i % 7 == 0;
            if (i % 5 == 0) r.color = {1.0f, 0.8f, 0.6f, 0.7f};
        }

        GameObject& canvasObject = world->createObject("Canvas");
        canvasObject.addComponent<Canvas>();
        for (int i = 0; i < kUiElements; ++i) {
            GameObject& o = world->createObject("Ui" + std::to_string(i), &canvasObject);
            auto& rt = o.addComponent<RectTransform>();
            rt.anchorMin = rt.anchorMax = {rng.range(0.05f, 0.95f), rng.range(0.05f, 0.95f)};
            rt.sizeDelta = {rng.range(80.0f, 300.0f), rng.range(40.0f, 120.0f)};
            if (i % 5 == 4) {
                auto& t = o.addComponent<Text>();
                t.text = "Label " + std::to_string(i);
                t.fontSize = 36;
                t.alignment = TextAnchor::MiddleCenter;
            } else {
                auto& img = o.addComponent<Image>();
                if (i % 2 == 0) img.sprite = Handle<Sprite>(pictures[1].get());
                img.color = {1, 1, 1, 0.9f};
            }
        }
    }
};

void ReportFrames(benchmark::State& state, const SdlRenderer* drawer) {
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    if (drawer != nullptr) {
        state.counters["sprites"] = drawer->stats().sprites;
        state.counters["ui"] = drawer->stats().images + drawer->stats().texts;
    }
}

// The frame loop without a window: what headless screenshots and the pixel tests use.
void BM_FrameOffscreenSoftware(benchmark::State& state) {
    BusyScene scene(std::make_unique<FixedStepClock>());
    OffscreenRenderer offscreen;
    for (auto _ : state) {
        scene.world->step();
        // Every frame drawn whole, as if everything moved.
        if (offscreen.renderer() != nullptr) offscreen.renderer()->forceRedraw();
        SDL_Surface* s = offscreen.render(*scene.world);
        if (s == nullptr) {
            state.SkipWithError("software renderer unavailable");
            break;
        }
        benchmark::DoNotOptimize(s->pixels);
    }
    ReportFrames(state, offscreen.renderer());
}
BENCHMARK(BM_FrameOffscreenSoftware)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same frame in a window with SDL's software renderer (no pacing). Busy: every frame is
// drawn whole and presented, as if everything moved. Idle: nothing moves, so a frame that
// would look like the last is neither drawn nor presented (one in
// SdlRenderer::kMaxIdleFrames still is); "drawn" is the share of frames that were. Glint:
// one small sprite changes its colour every frame, as a room's glints do, so each frame
// redraws only around it; "area" is the share of the screen redrawn.
enum class Motion { Busy, Idle, Glint };

void FrameWindowSoftware(benchmark::State& state, Motion motion) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        state.SkipWithError("no DISPLAY: run under scripts/xvfb-run-tests for the window figures");
        return;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    AppOptions options;
    std::string error;
    std::unique_ptr<SdlFrontend> frontend = SdlFrontend::create(options, error);
    if (!frontend) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    BusyScene scene(frontend->makeClock());
    frontend->attach(*scene.world);
    SpriteRenderer* glint = nullptr;
    scene.world->visitObjects(false, [&](GameObject& o) {
        if (o.name() == "Sprite1") glint = o.getComponent<SpriteRenderer>();
        return glint == nullptr;
    });
    int drawn = 0;
    double area = 0;
    const double screen = 1280.0 * 720.0;
    for (auto _ : state) {
        frontend->beforeFrame(*scene.world);
        if (motion == Motion::Busy) frontend->renderer().forceRedraw();
        if (motion == Motion::Glint && glint != nullptr)
            glint->color.a = glint->color.a > 0.7f ? 0.5f : 0.9f;
        scene.world->step();  // draws through the frontend's renderer
        if (frontend->renderer().drewLastFrame()) {
            SDL_RenderPresent(frontend->renderer().sdl());
            ++drawn;
            const SDL_Rect r = frontend->renderer().lastRedrawArea();
            area += r.w * r.h / screen;
        }
    }
    ReportFrames(state, &frontend->renderer());
    state.counters["drawn"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
    state.counters["area"] = benchmark::Counter(area, benchmark::Counter::kAvgIterations);
    frontend->detach(*scene.world);
}
BENCHMARK_CAPTURE(FrameWindowSoftware, busy, Motion::Busy)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FrameWindowSoftware, idle, Motion::Idle)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FrameWindowSoftware, glint, Motion::Glint)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Walking through a room: an opaque backdrop wider than the screen and filling its height,
// the camera panning a few pixels a frame (every frame redraws), and the interface on top:
// buttons whose pictures are drawn smaller than they are, a text. Argument: the screen height
// (width at 16:9). CPU time per frame is the figure to read.
struct WalkScene {
    std::unique_ptr<World> world;
    std::vector<std::shared_ptr<Sprite>> pictures;
    Transform* camera = nullptr;

    WalkScene(std::unique_ptr<Clock> clock, int screenW, int screenH)
        : world(std::make_unique<World>(std::move(clock))) {
        world->screen().setSize(screenW, screenH);
        const auto picture = [&](int w, int h, bool holes) {
            std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * w + x) * 4];
                    p[0] = static_cast<std::uint8_t>(x * 7);
                    p[1] = static_cast<std::uint8_t>(y * 3);
                    p[2] = static_cast<std::uint8_t>((x ^ y) & 0xff);
                    p[3] = holes && (x / 16 + y / 16) % 4 == 0 ? 0 : 255;
                }
            }
            auto s = std::make_shared<Sprite>();
            s->pixelsPerUnit = 100.0f;
            s->setPixels(w, h, PixelBuffer(std::move(pixels)));
            pictures.push_back(s);
            return Handle<Sprite>(s.get());
        };
        // As the rooms are: 1080 pixels high, a room and a half wide.
        const Handle<Sprite> backdrop = picture(2880, 1080, false);
        const Handle<Sprite> button = picture(256, 256, true);

        GameObject& cam = world->createObject("Camera");
        cam.transform().setPosition({0, 0, -10});
        cam.addComponent<Camera>().orthographicSize = 5.4f;
        camera = &cam.transform();
        GameObject& room = world->createObject("Backdrop");
        room.addComponent<SpriteRenderer>().sprite = backdrop;

        GameObject& canvasObject = world->createObject("Canvas");
        canvasObject.addComponent<Canvas>();
        for (int i = 0; i < 8; ++i) {
            GameObject& o = world->createObject("Button" + std::to_string(i), &canvasObject);
            auto& rt = o.addComponent<RectTransform>();
            rt.anchorMin = rt.anchorMax = {0.06f + 0.12f * static_cast<float>(i), 0.08f};
            rt.sizeDelta = {120.0f, 120.0f};
            o.addComponent<Image>().sprite = button;
        }
        GameObject& label = world->createObject("Label", &canvasObject);
        auto& rt = label.addComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = {0.5f, 0.92f};
        rt.sizeDelta = {600.0f, 80.0f};
        auto& t = label.addComponent<Text>();
        t.text = "The hall";
        t.fontSize = 48;
        t.alignment = TextAnchor::MiddleCenter;
    }

    // Six pixels a frame (a walk across the room in about two seconds), back and forth.
    void walk(int frame) {
        const int step = frame % 160;
        const float x = static_cast<float>(step < 80 ? step : 160 - step) * 0.06f - 2.4f;
        camera->setPosition({x, 0, -10});
    }
};

void BM_WalkOffscreenSoftware(benchmark::State& state) {
    const int h = static_cast<int>(state.range(0)), w = h * 16 / 9;
    WalkScene scene(std::make_unique<FixedStepClock>(), w, h);
    OffscreenRenderer offscreen;
    int frame = 0;
    for (auto _ : state) {
        scene.walk(frame++);
        scene.world->step();
        SDL_Surface* s = offscreen.render(*scene.world);
        if (s == nullptr) {
            state.SkipWithError("software renderer unavailable");
            break;
        }
        benchmark::DoNotOptimize(s->pixels);
    }
    ReportFrames(state, offscreen.renderer());
}
BENCHMARK(BM_WalkOffscreenSoftware)->Arg(720)->Arg(1080)->Unit(benchmark::kMillisecond);

// The same walk in a window with SDL's software renderer, presented every frame.
void BM_WalkWindowSoftware(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        state.SkipWithError("no DISPLAY: run under scripts/xvfb-run-tests for the window figures");
        return;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    AppOptions options;
    // Not the size a player last left the window at.
    options.screenGiven = true;
    options.screenH = static_cast<int>(state.range(0));
    options.screenW = options.screenH * 16 / 9;
    std::string error;
    std::unique_ptr<SdlFrontend> frontend = SdlFrontend::create(options, error);
    if (!frontend) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    WalkScene scene(frontend->makeClock(), options.screenW, options.screenH);
    frontend->attach(*scene.world);
    if (scene.world->screen().height() != options.screenH) {
        state.SkipWithError("the window is not the size asked for");
        frontend->detach(*scene.world);
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        frontend->beforeFrame(*scene.world);
        scene.walk(frame++);
        scene.world->step();
        if (frontend->renderer().drewLastFrame()) SDL_RenderPresent(frontend->renderer().sdl());
    }
    ReportFrames(state, &frontend->renderer());
    frontend->detach(*scene.world);
}
BENCHMARK(BM_WalkWindowSoftware)->Arg(720)->Arg(1080)->Unit(benchmark::kMillisecond);

}  // namespace
