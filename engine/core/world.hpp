#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/app.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/math.hpp"
#include "engine/core/random.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class Camera;
class Collider2D;
namespace detail {
struct RoutineState;
struct ScheduledCall;
struct TriggerPair;
}  // namespace detail

// Size of the screen in pixels and the part of it not covered by notches and bars.
class Screen {
  public:
    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // Sizes below 1 pixel are taken as 1. A safe area not set explicitly follows the size.
    void setSize(int width, int height);
    // Pixels, origin bottom-left. Defaults to the whole screen.
    Rect safeArea() const;
    void setSafeArea(Rect area);
    void resetSafeArea() { customSafeArea_ = false; }

  private:
    int width_ = 1280;
    int height_ = 720;
    bool customSafeArea_ = false;
    Rect safeArea_;
};

// Owns the scenes and runs the frames.
//
// One frame (step):
//   input → tap events on objects → trigger zones → start steps due → frame steps (Update)
//   → scheduled calls due → routines resumed → late steps → render → end-of-frame
//   destruction (OnDisable, then OnDestroy, then freeing).
// Within a slot, components run in hierarchy order: the persistent scene first, then the
// loaded scenes in load order, each pre-order (parent before children, components in the
// order they were added). A component that becomes active during a frame has its Start and
// first Update in the next frame.
class World {
  public:
    explicit World(std::unique_ptr<Clock> clock = nullptr);  // default: FixedStepClock(1/60)
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    // Destroys every object (OnDisable and OnDestroy run) and frees every routine.
    ~World();

    // --- Scenes ---
    // A new empty loaded scene; becomes active if there is none.
    Scene& createScene(std::string name);
    // Builds a scene with `build` while building (Awake waits until the whole tree exists),
    // then runs Awake and OnEnable over it. Not additive: every other scene except the
    // persistent one is unloaded first and the new scene becomes active before `build`
    // runs. Additive: the active scene stays.
    Scene& loadScene(std::string name, const std::function<void(Scene&)>& build,
                     bool additive = false);
    // Destroys the scene's objects (their OnDisable / OnDestroy run at the end of the frame)
    // and forgets the scene; handles to it read none at once. The persistent scene cannot be
    // unloaded.
    void unloadScene(Scene& scene);
    Scene* activeScene() const { return activeScene_; }
    void setActiveScene(Scene& scene);
    // Loaded scenes in load order; the persistent scene is not among them.
    std::vector<Scene*> scenes() const;
    Scene* findScene(std::string_view name) const;
    // Named "DontDestroyOnLoad"; made on first use.
    Scene& persistentScene();

    // --- Objects ---
    // A new root in the given scene, or in the active scene (made, named "Untitled", if there
    // is none).
    GameObject& createObject(std::string name);
    GameObject& createObject(std::string name, std::nullptr_t) {
        return createObject(std::move(name));
    }
    GameObject& createObject(std::string name, Scene* scene);
    GameObject& createObject(std::string name, GameObject* parent);

    // A deep clone of templ (the same names, active flags, transforms, tags, layers; every
    // live component copied through clone()), placed last under parent, or as a root of the
    // active scene. Handles inside the clone that pointed into the template's subtree are
    // redirected into the clone (raw pointers are not). Awake runs over the clone, in
    // hierarchy order and whether or not it is active, then OnEnable where active (both
    // wait for endBuild while building). nullptr, with an error, for a destroyed template or
    // parent.
    GameObject* instantiate(const GameObject& templ, GameObject* parent = nullptr);
    GameObject* instantiateIn(const GameObject& templ, Scene& scene);

    // Handles read none at once; OnDisable then OnDestroy run at the end of the frame (of the
    // next frame when called between frames). With a delay, the destroy call itself happens
    // in the destruction slot of the first frame whose game time reaches it.
    void destroy(GameObject& object, float delaySeconds = 0.0f);
    void destroy(Component& component, float delaySeconds = 0.0f);

    // "/Root/Child" from the roots of the loaded scenes (and the persistent one); "Name" or
    // "Name/Child" from any object with that name, depth-first. Only objects active in
    // hierarchy unless includeInactive.
    GameObject* findObject(std::string_view path, bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        visitObjects(includeInactive, [&out](GameObject& o) {
            for (T* t : o.getComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        visitObjects(includeInactive, [&found](GameObject& o) {
            found = o.getComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    // Every live object in hierarchy order; fn returns false to stop.
    void visitObjects(bool includeInactive, const std::function<bool(GameObject&)>& fn) const;

    // Building: while at least one beginBuild is open, new components wait with Awake and
    // OnEnable; the last endBuild runs them over everything built, in hierarchy order
    // (every Awake first, then the OnEnable of the active ones).
    void beginBuild() { ++buildDepth_; }
    void endBuild();
    bool building() const { return buildDepth_ > 0; }
    class BuildScope {
      public:
        explicit BuildScope(World& w) : w_(w) { w_.beginBuild(); }
        ~BuildScope() { w_.endBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

      private:
        World& w_;
    };

    // --- Frames ---
    // Runs one frame. An exception from a component's step, a scheduled call or the
    // renderer is caught where it happens: the rest of the frame runs, the fault is logged
    // once (a fault that repeats every frame is not logged again) and the game goes on.
    void step();
    // Exceptions caught in frames so far, repeats included.
    std::size_t faultCount() const { return faultCount_; }
    // True while step() runs.
    bool inFrame() const { return inFrame_; }
    // The app goes to the background (true) or returns (false): OnApplicationPause runs on
    // every awoken component of an object active in hierarchy. Repeating the current state
    // does nothing.
    void pause(bool paused);
    bool paused() const { return paused_; }
    // Called once per frame between the late steps and destruction.
    void setRenderer(std::function<void(World&)> render) { renderer_ = std::move(render); }
    // Whether frames are drawn (a window): without, pictures are never decoded ahead.
    bool drawsFrames() const { return static_cast<bool>(renderer_); }

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Input& input() { return input_; }
    const Input& input() const { return input_; }
    // The scene object a tap at that screen point (pixels, origin bottom-left) would reach:
    // the frontmost collider through the cameras, front first; none past a camera that
    // paints its whole background.
    GameObject* pick(Vec2 screenPosition) const;
    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }
    // Device services: keep awake, screenshots, quit, reachability.
    App& app() { return app_; }
    const App& app() const { return app_; }
    // The process-wide generator, engine::random().
    Random& random() const;
    Clock& clock() { return *clock_; }
    void setClock(std::unique_ptr<Clock> clock);

    // --- Layers: 0 "Default", 1 "Effects", 2 "NoTap" (never hit by taps), 5 "UI".
    // -1 for an unknown name.
    int layerFromName(std::string_view name) const;
    // "" for an unnamed or out-of-range layer.
    const std::string& layerName(int layer) const;
    void defineLayer(int layer, std::string name);

    // Enabled cameras and colliders, in the order they were enabled.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Collider2D*>& colliders() const { return colliders_; }

  private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class Scene;
    friend class Camera;
    friend class Collider2D;
    friend class RoutineHandle;
    friend struct NextFrame;
    friend struct WaitSeconds;
    friend struct WaitRealSeconds;
    friend struct WaitUntil;
    friend struct WaitWhile;
    friend struct Routine::promise_type;

    // Lifecycle
    void componentAttached(Component& c);
    void awakeSubtree(GameObject& root);
    void awakePending();
    void awakeAndEnable(const std::vector<Component*>& list);
    void syncEnabled(Component& c);
    void refreshActive(GameObject& o);
    void markDestroyed(GameObject& o);
    void markDestroyed(Component& c);
    void endOfFrameDestruction();
    void collectFrameList();
    void runFrame();
    template <class Fn>
    void guarded(const char* step, Component& c, Fn&& fn);
    template <class Fn>
    void tell(const char* step, const Handle<GameObject>& target, Fn&& fn);
    // Called from a catch block: logs the exception being handled, once per distinct fault.
    void reportFault(std::string_view step, std::string_view object) noexcept;
    // Anything that changes which components run, or their order, calls this.
    void hierarchyChanged() { frameListDirty_ = true; }

    // Routines
    RoutineHandle startRoutine(Component& owner, Routine routine);
    void stopRoutine(detail::RoutineState& s);
    void stopRoutinesWhere(const std::function<bool(const detail::RoutineState&)>& pred);
    void resumeRoutine(detail::RoutineState& s);
    void runRoutines();
    bool routineDue(const detail::RoutineState& s) const;

    // Scheduled calls
    void runScheduledCalls();

    // Taps and triggers
    void dispatchTaps();
    void updateTriggers();

    Scene* newScene(std::string name, bool persistent);
    void visitSubtreeSetScene(GameObject& root, Scene* scene);
    GameObject& newObject(std::string name, Scene* scene, GameObject* parent);
    GameObject* cloneTree(const GameObject& templ, Scene* scene, GameObject* parent);
    std::vector<Scene*> frameOrderScenes() const;

    std::unique_ptr<Clock> clock_;
    Time time_;
    Input input_;
    Screen screen_;
    App app_;
    std::function<void(World&)> renderer_;
    std::array<std::string, 32> layerNames_;

    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<std::unique_ptr<Scene>> unloadedScenes_;  // freed once their objects are gone
    Scene* activeScene_ = nullptr;

    int buildDepth_ = 0;
    bool inFrame_ = false;
    bool paused_ = false;
    bool tearingDown_ = false;

    static constexpr std::size_t kMaxLoggedFaults = 256;
    std::size_t faultCount_ = 0;
    std::unordered_set<std::string> loggedFaults_;
    bool faultLogFull_ = false;

    // The components of active objects in hierarchy order, kept between frames and rebuilt
    // only after a change: walking every object each frame would cost more than the updates.
    std::vector<Component*> frameList_;
    bool frameListDirty_ = true;
    std::vector<GameObject*> pendingObjects_;
    std::vector<Component*> pendingComponents_;
    struct DelayedDestroy {
        Handle<Trackable> target;
        bool isObject;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;

    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
    std::vector<std::unique_ptr<detail::ScheduledCall>> calls_;

    std::vector<Camera*> cameras_;
    std::vector<Collider2D*> colliders_;
    // While destruction disables many colliders at once, they leave colliders_ in one pass.
    bool batchingColliders_ = false;
    std::vector<Collider2D*> collidersLeaving_;
    Handle<GameObject> pressed_;
    std::vector<std::unique_ptr<detail::TriggerPair>> triggerPairs_;
};

// The same as World::destroy / World::instantiate, reaching the world through the object.
void Destroy(GameObject& object, float delaySeconds = 0.0f);
void Destroy(Component& component, float delaySeconds = 0.0f);
GameObject* Instantiate(const GameObject& templ, GameObject* parent = nullptr);
// Clones the component's object and returns the matching component of the clone.
template <class T>
requires std::derived_from<T, Component> T* Instantiate(const T& templ,
                                                        GameObject* parent = nullptr) {
    const GameObject& src = templ.gameObject();
    int index = -1;
    for (int i = 0; i < src.componentCount(); ++i)
        if (src.component(i) == &templ) index = i;
    GameObject* clone = src.world().instantiate(src, parent);
    if (clone == nullptr) return nullptr;
    if constexpr (std::is_same_v<T, Transform>) return &clone->transform();
    return index >= 0 ? dynamic_cast<T*>(clone->component(index)) : nullptr;
}

}  // namespace engine
