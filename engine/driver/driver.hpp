#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "engine/driver/frontend.hpp"
#include "engine/driver/options.hpp"
#include "engine/driver/script.hpp"
#include "engine/driver/state_keys.hpp"

namespace engine {

class Assets;
class Driver;
class ReachabilityMonitor;
class SceneManager;
class TypeRegistry;
class World;

// One launch of the game: what the game's code needs to reach while it runs. Everything in it
// lives until the next restart or the end of the run.
struct LaunchContext {
    World& world;
    SceneManager& scenes;
    Assets& assets;
    const TypeRegistry& registry;
    const AppOptions& options;
};

// How a game plugs into the driver. Every hook is optional.
struct GameSetup {
    // The scene a launch starts in unless --scene names another.
    std::string firstScene;
    // Once per process, before the first world: register component types and state keys.
    std::function<void(Driver&)> install;
    // On each new world (launch and restart), before its first scene loads.
    std::function<void(LaunchContext&)> onLaunch;
    // Before a world is torn down (restart, exit): drop whatever refers into it.
    std::function<void(World&)> onShutdown;
};

// Runs the game: makes the world, loads the first scene, then plays a script, a number of
// frames, or frames until the window closes. Implements the script commands.
class Driver final : public ScriptHost {
  public:
    Driver(AppOptions options, Frontend& frontend, GameSetup setup = {});
    ~Driver() override;
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // The whole run; returns the exit status. `in` is read for "--script -".
    int run(std::istream& in, std::ostream& out, std::ostream& err);

    // Makes a new world and loads the first scene; an empty string on success (a scene that
    // fails to load is logged and the world starts empty, as the game goes on).
    std::string launch();
    void shutdown();
    bool launched() const { return world_ != nullptr; }
    World& world() { return *world_; }
    SceneManager& scenes() { return *scenes_; }
    Assets& assets() { return *assets_; }
    // The types scene files and scripts may name; the engine's are in from the start, the
    // game adds its own in GameSetup::install.
    TypeRegistry& registry() { return *registry_; }

    const AppOptions& options() const { return options_; }
    StateKeys& stateKeys() { return stateKeys_; }
    // Adds a key to the `state` line (replacing one of the same name).
    void addStateProvider(std::string key, StateKeys::Provider provider) {
        stateKeys_.add(std::move(key), std::move(provider));
    }
    // The game asks to stop (a quit button); the run ends after the current frame.
    void requestQuit() { quit_ = true; }

    // --- ScriptHost ---
    std::string step() override;
    double gameTime() const override;
    double frameSeconds() const override { return options_.dt; }
    std::string locate(const std::string& path, float& x, float& y) override;
    std::string box(const std::string& path, Rect& out) override;
    void pointer(script::Pointer::Phase phase, float x, float y) override;
    void key(Key key, bool down) override;
    void pad(PadButton button, bool down) override;
    void pause(bool on) override;
    void network(bool on) override;
    std::string restart() override;
    std::string screenshot(const std::string& file) override;
    nlohmann::json state() override;
    std::string list(const std::string& type, nlohmann::ordered_json& out) override;
    bool quitRequested() const override;

    // What the device reports now: the forced state (--offline, `network`), else the
    // operating system's answer.
    bool networkReachable() const;

  private:
    int runScript(std::istream& in, std::ostream& out, std::ostream& err);

    AppOptions options_;
    Frontend& frontend_;
    GameSetup setup_;
    StateKeys stateKeys_;
    std::unique_ptr<TypeRegistry> registry_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<World> world_;
    std::unique_ptr<SceneManager> scenes_;
    bool quit_ = false;
    // Set by --offline and the `network` command; otherwise the monitor answers.
    std::optional<bool> forcedNetwork_;
    std::unique_ptr<ReachabilityMonitor> reachability_;
};

}  // namespace engine
