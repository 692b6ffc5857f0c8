#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/problems.hpp"
#include "engine/scene/scene_loader.hpp"

namespace engine {

class World;
class Scene;
class SceneManager;

namespace detail {
struct SceneOpState;
}

// A background scene load or unload. Progress runs 0 .. 0.9 while the file is prepared over
// several frames and holds at 0.9 while activation is not allowed; activation builds the
// scene, and then the operation is done (progress 1). A scene with problems is not built:
// the operation ends failed, its problems logged, and the world goes on as it was.
//
//   SceneOperation op = scenes.LoadSceneAsync("Gameplay");
//   op.setAllowSceneActivation(false);
//   co_await WaitUntil{[op] { return op.progress() >= 0.9f; }};
//   op.setAllowSceneActivation(true);
//   co_await op;
class SceneOperation {
  public:
    SceneOperation() = default;

    bool valid() const { return state_ != nullptr; }
    float progress() const;
    bool isDone() const;
    // Done without building (problems, or no such scene to unload).
    bool failed() const;
    bool allowSceneActivation() const;
    void setAllowSceneActivation(bool allow);
    const std::string& sceneName() const;
    const Problems& problems() const;
    // The scene built by a finished load; none otherwise.
    Scene* scene() const;
    // Called once the operation is done (at once if it already is).
    void onCompleted(std::function<void(const SceneOperation&)> callback) const;

    // Inside a routine: waits until the operation is done.
    WaitUntil operator co_await() const {
        return WaitUntil{[s = state_] { return s == nullptr || SceneOperation(s).isDone(); }};
    }

  private:
    friend class SceneManager;
    explicit SceneOperation(std::shared_ptr<detail::SceneOpState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::SceneOpState> state_;
};

// Loads scenes by name (content/scenes/NAME.scene.json) into a world, replacing or additive,
// immediately or in the background. Background operations run one after another, a step each
// frame, from a component it keeps in the persistent scene.
class SceneManager {
  public:
    SceneManager(World& world, const TypeRegistry& registry, Assets& assets);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Not additive: once the new scene is activated, every other scene but the persistent
    // one is unloaded.
    SceneOperation LoadSceneAsync(std::string name, bool additive = false);
    // Unloads the first loaded scene of that name, in the next step.
    SceneOperation UnloadSceneAsync(std::string name);
    // Loads at once; null (problems logged and in `problems`) if the scene has problems.
    Scene* LoadScene(std::string name, bool additive = false, Problems* problems = nullptr);

    // One frame's work; the manager's component calls it every frame.
    void update();
    // Operations waiting or running.
    std::size_t pending() const { return queue_.size(); }

    SceneLoader& loader() { return loader_; }
    World& world() { return world_; }

    // Components of prepared scene work per frame.
    std::size_t budget = 2000;

  private:
    void finish(detail::SceneOpState& s);

    World& world_;
    SceneLoader loader_;
    std::deque<std::shared_ptr<detail::SceneOpState>> queue_;
    Handle<GameObject> runner_;
};

}  // namespace engine
