#include "engine/driver/driver.hpp"

#include <spdlog/spdlog.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/core/world.hpp"
#include "engine/driver/object_paths.hpp"
#include "engine/media/media_types.hpp"
#include "engine/platform/data_dir.hpp"
#include "engine/platform/reachability.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/engine_types.hpp"
#include "engine/scene/scene_manager.hpp"

namespace engine {

// The install hook runs last, when the engine's types and state keys are in and the data folder is
// set, so a game can build on them or replace a key. No world exists yet at that point, so the
// hook must not call world(), scenes() or assets().
Driver::Driver(AppOptions options, Frontend& frontend, GameSetup setup)
    : options_(std::move(options)),
      frontend_(frontend),
      setup_(std::move(setup)),
      registry_(std::make_unique<TypeRegistry>()) {
    RegisterEngineTypes(*registry_);
    RegisterMediaTypes(*registry_);
    addEngineStateKeys(stateKeys_);
    if (options_.dataDir) setDataDir(*options_.dataDir);
    // A forced answer set here also keeps launch() from creating the monitor, so an offline run
    // never asks the system.
    if (options_.offline) forcedNetwork_ = false;
    if (setup_.install) setup_.install(*this);
}

Driver::~Driver() {
    shutdown();
}

// Tearing down first makes this serve both the first launch and a restart. The order below
// matters: the scene manager takes references to the world and the assets, and the game's hook
// needs all three plus an attached frontend before the first scene loads.
std::string Driver::launch() {
    shutdown();
    assets_ = std::make_unique<Assets>(*registry_);
    world_ = std::make_unique<World>(frontend_.makeClock());
    World& w = *world_;
    w.screen().setSize(options_.screenW, options_.screenH);
    if (options_.safeArea) {
        const PixelRect& r = *options_.safeArea;
        w.screen().setSafeArea(Rect(static_cast<float>(r.x), static_cast<float>(r.y),
                                    static_cast<float>(r.w), static_cast<float>(r.h)));
    }
    if (options_.seed) {
        const std::uint64_t s = *options_.seed;
        // Folds the 64-bit seed into the 32 bits the generator takes, so the high half still
        // counts. A seed below 2^32 passes unchanged; 0x100000002 has high half 1 and low half 2
        // and becomes 3.
        w.random().seed(static_cast<std::uint32_t>(s ^ (s >> 32)));
    }
    scenes_ = std::make_unique<SceneManager>(w, *registry_, *assets_);
    frontend_.attach(w);
    // The monitor asks the system on its own thread; a frame only reads its last answer.
    if (!forcedNetwork_ && !reachability_) reachability_ = std::make_unique<ReachabilityMonitor>();
    // Asks the driver at each call instead of storing an answer, so a `network` command in mid-run
    // takes effect at once. The lambda holds `this`, so the world must not outlive the driver; the
    // destructor's shutdown() sees to that.
    w.app().reachable = [this] { return networkReachable(); };
    if (setup_.onLaunch) {
        LaunchContext context{w, *scenes_, *assets_, *registry_, options_};
        setup_.onLaunch(context);
    }

    const std::string& scene = options_.scene.empty() ? setup_.firstScene : options_.scene;
    // Having no scene at all is not an error: the caller gets the empty string of success and an
    // empty world to step.
    if (scene.empty()) {
        spdlog::warn("no first scene: the world starts empty");
        return {};
    }
    Problems problems;
    // The new world stays in place after a failed load. launched() is then true, and a script that
    // restarts into this error can still go on issuing commands.
    if (scenes_->LoadScene(scene, false, &problems) == nullptr) {
        // The problems are in the log already; the game goes on with what it has.
        return "scene " + scene + " did not load";
    }
    return {};
}

void Driver::shutdown() {
    // Makes a second call harmless: launch() and the destructor both call this, whether or not a
    // world was ever made.
    if (!world_) return;
    // The game's hook and the frontend let go first, while the world, its scenes and its assets
    // are all still alive to be used.
    if (setup_.onShutdown) setup_.onShutdown(*world_);
    frontend_.detach(*world_);
    // The scene manager's runner lives in the world; the world's objects hold assets.
    scenes_.reset();
    world_.reset();
    assets_.reset();
}

int Driver::run(std::istream& in, std::ostream& out, std::ostream& err) {
    if (!world_) {
        if (std::string e = launch(); !e.empty()) {
            // Playing on in an empty world would only hide it: a named scene is an option
            // error, a first scene that does not load is the content's.
            err << (options_.scene.empty() ? "" : "--scene " + options_.scene + ": ") << e
                << std::endl;
            return options_.scene.empty() ? 1 : 2;
        }
    }
    int status = 0;
    if (!options_.script.empty()) {
        status = runScript(in, out, err);
        if (status != 0) return status;
    }
    if (options_.frames) {
        for (long i = 0; i < *options_.frames && !quitRequested(); ++i) step();
    } else if (options_.script.empty()) {
        if (!frontend_.windowed())
            spdlog::info("running headless until the game quits (--frames N stops sooner)");
        while (!quitRequested()) step();
    }
    if (!options_.screenshot.empty()) {
        if (std::string e = screenshot(options_.screenshot.string()); !e.empty()) {
            err << "screenshot " << options_.screenshot.string() << ": " << e << std::endl;
            return 1;
        }
    }
    // Everything went as asked but the player's progress is not on disk: the caller must know.
    if (world_) world_->app().FinishWrites();
    if (world_ && !world_->app().unsavedProgress().empty()) {
        err << "the game could not save its progress: " << world_->app().unsavedProgress()
            << std::endl;
        return 1;
    }
    return status;
}

int Driver::runScript(std::istream& in, std::ostream& out, std::ostream& err) {
    ScriptRunner runner(*this, out, err);
    if (options_.script == "-") return runner.run(in, "-");
    std::error_code ec;
    // Some systems open a folder as a stream without complaint and fail only on reading, so it is
    // tested separately. The error_code form returns false for a path that does not exist instead
    // of throwing, and the stream test then catches it.
    const bool folder = std::filesystem::is_directory(options_.script, ec);
    std::ifstream file(options_.script);
    if (folder || !file) {
        err << options_.script << ":0: cannot read the script" << (folder ? ": it is a folder" : "")
            << std::endl;
        return 1;
    }
    return runner.run(file, options_.script);
}

std::string Driver::step() {
    if (!world_) return "the game is not running";
    frontend_.beforeFrame(*world_);
    try {
        world_->step();
    } catch (const std::exception& e) {
        // The game goes on; the log says what went wrong.
        spdlog::error("frame {}: {}", world_->time().frameCount(), e.what());
    }
    frontend_.afterFrame(*world_);
    if (world_->app().restartRequested() && !quitRequested()) {
        const std::string scene = world_->app().restartScene();
        // Once, in that scene; a later restart starts where the run was asked to.
        const std::string asked = options_.scene;
        if (!scene.empty()) options_.scene = scene;
        std::string error = launch();
        options_.scene = asked;
        return error;
    }
    return {};
}

double Driver::gameTime() const {
    return world_ ? world_->time().time() : 0.0;
}

// Works in two stages, path to object and object to pixel, each with its own error. x and y are
// written only on success.
std::string Driver::locate(const std::string& path, float& x, float& y) {
    if (!world_) return "the game is not running";
    PathTarget target = resolvePath(*world_, *registry_, path);
    if (!target.error.empty()) return target.error;
    std::optional<Vec2> p = visualCentre(*world_, *target.object);
    if (!p) return path + " is not on screen: no camera or canvas shows it";
    x = p->x;
    y = p->y;
    return {};
}

std::string Driver::box(const std::string& path, Rect& out) {
    if (!world_) return "the game is not running";
    PathTarget target = resolvePath(*world_, *registry_, path);
    if (!target.error.empty()) return target.error;
    std::optional<Rect> b = visualBox(*world_, *target.object);
    if (!b) return path + " is not on screen: no camera or canvas shows it";
    // Tools that send real input count rows from the top.
    out = Rect(b->x, world_->screen().size().y - b->yMax(), b->width, b->height);
    return {};
}

void Driver::pointer(script::Pointer::Phase phase, float x, float y) {
    if (!world_) return;
    Input& input = world_->input();
    switch (phase) {
        case script::Pointer::Phase::Down:
            input.injectPointer(true, {x, y});
            break;
        case script::Pointer::Phase::Move:
            input.injectPointerMove({x, y});
            break;
        case script::Pointer::Phase::Up:
            input.injectPointer(false, {x, y});
            break;
    }
}

void Driver::key(Key key, bool down) {
    if (world_) world_->input().injectKey(key, down);
}

void Driver::pad(PadButton button, bool down) {
    if (world_) world_->input().injectPad(button, down);
}

void Driver::pause(bool on) {
    if (world_) world_->pause(on);
}

void Driver::network(bool on) {
    spdlog::info("network {}", on ? "on" : "off");
    // Stays in force across a restart, since launch() does not clear it; after this call the
    // monitor's answer is no longer consulted.
    forcedNetwork_ = on;
}

bool Driver::networkReachable() const {
    if (forcedNetwork_) return *forcedNetwork_;
    // With no monitor the answer is false, which is what a caller gets before the first launch
    // unless a state was forced.
    return reachability_ && reachability_->reachable();
}

std::string Driver::restart() {
    // As quitting and launching again: the same options, the same data folder.
    return launch();
}

std::string Driver::screenshot(const std::string& file) {
    if (!world_) return "the game is not running";
    return frontend_.screenshot(*world_, file);
}

nlohmann::json Driver::state() {
    if (!world_) return nlohmann::json::object();
    return stateKeys_.collect(*world_);
}

std::string Driver::list(const std::string& type, nlohmann::ordered_json& out) {
    if (!world_) return "the game is not running";
    return listComponents(*world_, *registry_, type, out);
}

bool Driver::quitRequested() const {
    // Any one of three sources ends the run: the driver's own flag, the frontend, or the game
    // through its world. The loops in run() ask before each step, so a frame in progress is
    // finished first.
    return quit_ || frontend_.quitRequested() || (world_ && world_->app().quitRequested());
}

}  // namespace engine
