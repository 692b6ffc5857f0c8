#include "engine/core/world.hpp"

#include <algorithm>
#include <exception>

#include <spdlog/spdlog.h>

#include "engine/core/scheduler_state.hpp"
#include "engine/core/world_guarded.hpp"

namespace engine {

namespace {

// Deadlines are float delays added to double sums of frame durations: 0.1f is 0.1000000015,
// which must still fall due in the frame that reaches 0.1.
constexpr double kTimeSlack = 1e-5;

void collectComponents(GameObject& o, bool includeInactive, std::vector<Component*>& out);

}  // namespace

// ---------------------------------------------------------------------------------------------
// Screen

void Screen::setSize(int width, int height) {
    // A size of 0 by 0 becomes 1 by 1, so dividing by either side stays finite.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

Rect Screen::safeArea() const {
    // Follows the screen size until setSafeArea() is called; from then on the set area stays as it
    // is, even when the size changes.
    return customSafeArea_
               ? safeArea_
               : Rect(0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_));
}

void Screen::setSafeArea(Rect area) {
    safeArea_ = area;
    customSafeArea_ = true;
}

// ---------------------------------------------------------------------------------------------
// World: set-up and teardown

World::World(std::unique_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_unique<FixedStepClock>()) {
    // The remaining slots stay empty, and layerFromName() skips empty slots.
    layerNames_[0] = "Default";
    layerNames_[1] = "Effects";
    layerNames_[2] = "NoTap";
    layerNames_[5] = "UI";
}

World::~World() {
    tearingDown_ = true;
    buildDepth_ = 0;
    // Both loops run over copies, so destroy() may change the world's own lists meanwhile.
    for (Scene* s : frameOrderScenes())
        for (GameObject* r : s->rootObjects()) destroy(*r);
    // Runs OnDisable and OnDestroy while the members that callbacks may use are still alive.
    endOfFrameDestruction();
    // Whatever OnDestroy made during teardown is freed without its steps.
    for (auto& r : routines_)
        if (!r->ended && !r->running) {
            // Dropping the state does not free a coroutine frame; destroy() does, and runs the
            // destructors of the routine's locals.
            r->frame.destroy();
            r->ended = true;
        }
    routines_.clear();
    calls_.clear();
    triggerPairs_.clear();
    cameras_.clear();
    colliders_.clear();
}

void World::setClock(std::unique_ptr<Clock> clock) {
    // A null clock leaves the current one in place, so runFrame() can use clock_ without a check.
    if (clock) clock_ = std::move(clock);
}

Random& World::random() const {
    return engine::random();
}

int World::layerFromName(std::string_view name) const {
    // An empty name gives -1 instead of the first unnamed slot. When two layers share a name, the
    // lower number wins.
    for (int i = 0; i < 32; ++i)
        if (!layerNames_[static_cast<std::size_t>(i)].empty() &&
            layerNames_[static_cast<std::size_t>(i)] == name)
            return i;
    return -1;
}

const std::string& World::layerName(int layer) const {
    // Static because a reference to it is returned for numbers outside 0..31.
    static const std::string none;
    return layer >= 0 && layer < 32 ? layerNames_[static_cast<std::size_t>(layer)] : none;
}

void World::defineLayer(int layer, std::string name) {
    if (layer < 0 || layer > 31) {
        spdlog::error("layer {} is outside 0..31", layer);
        return;
    }
    layerNames_[static_cast<std::size_t>(layer)] = std::move(name);
}

// ---------------------------------------------------------------------------------------------
// Scenes

Scene* World::newScene(std::string name, bool persistent) {
    // Plain new, because the constructor is private and World is a friend. The callers hand the
    // pointer to a unique_ptr at once.
    return new Scene(*this, std::move(name), persistent);
}

Scene& World::createScene(std::string name) {
    scenes_.emplace_back(newScene(std::move(name), false));
    Scene& s = *scenes_.back();
    // The first scene becomes the active one; later ones leave the choice alone.
    if (activeScene_ == nullptr) activeScene_ = &s;
    hierarchyChanged();
    return s;
}

Scene& World::persistentScene() {
    // Made on first use and kept outside scenes_, so scenes() and findScene() do not give it and a
    // scene change does not unload it.
    if (!persistent_) persistent_.reset(newScene("DontDestroyOnLoad", true));
    return *persistent_;
}

Scene& World::loadScene(std::string name, const std::function<void(Scene&)>& build, bool additive) {
    if (!additive) {
        // Goes over the copy from scenes(), since unloadScene() erases from scenes_. The old
        // objects are marked destroyed here but stay in memory until the end of the frame, so a
        // component may call this from its own Update.
        for (Scene* s : scenes()) unloadScene(*s);
    }
    Scene& scene = createScene(std::move(name));
    if (!additive) activeScene_ = &scene;
    {
        // Holds Awake back until build has made the whole scene, so an Awake can find objects that
        // build adds later. Inside an outer build scope, Awake waits for that one to end.
        BuildScope building(*this);
        if (build) build(scene);
    }
    return scene;
}

void World::unloadScene(Scene& scene) {
    if (scene.persistent_) {
        spdlog::error("the persistent scene cannot be unloaded");
        return;
    }
    if (!scene.loaded_) return;
    // Cleared before the objects are destroyed, so that createObject() already refuses this scene
    // if a destructor run by destroy() asks for a new object in it.
    scene.loaded_ = false;
    scene.releaseHandles();
    hierarchyChanged();
    for (GameObject* r : scene.rootObjects()) destroy(*r);
    const auto it = std::find_if(scenes_.begin(), scenes_.end(),
                                 [&scene](const auto& p) { return p.get() == &scene; });
    if (it != scenes_.end()) {
        // The scene is kept rather than freed, because its destroyed roots still sit in its list.
        // endOfFrameDestruction() drops it once that list is empty.
        unloadedScenes_.push_back(std::move(*it));
        scenes_.erase(it);
    }
    // Falls back to the oldest scene left. With none left, the next createObject() makes an
    // "Untitled" scene.
    if (activeScene_ == &scene) activeScene_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

void World::setActiveScene(Scene& scene) {
    if (!scene.loaded_ || scene.persistent_) {
        spdlog::error("scene '{}' cannot be the active scene", scene.name());
        return;
    }
    activeScene_ = &scene;
}

std::vector<Scene*> World::scenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_) out.push_back(s.get());
    return out;
}

Scene* World::findScene(std::string_view name) const {
    for (const auto& s : scenes_)
        if (s->name() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> World::frameOrderScenes() const {
    std::vector<Scene*> out;
    // The persistent scene goes first, so its components come before those of the other scenes in
    // the frame list. The result is a copy, which callers may walk while scenes come and go.
    if (persistent_) out.push_back(persistent_.get());
    for (const auto& s : scenes_) out.push_back(s.get());
    return out;
}

void World::visitSubtreeSetScene(GameObject& root, Scene* scene) {
    hierarchyChanged();
    // Changes the scene pointers of the subtree, destroyed children included. It does not move the
    // root between the lists that own it.
    root.scene_ = scene;
    for (auto& c : root.children_) visitSubtreeSetScene(*c, scene);
}

// ---------------------------------------------------------------------------------------------
// Objects

GameObject& World::newObject(std::string name, Scene* scene, GameObject* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, scene, std::move(name)));
    // Stays valid after the move below: the pointer changes hands, the object keeps its address.
    GameObject& o = *owned;
    o.parent_ = parent;
    // A new object takes over its parent's active state; a root starts active.
    o.activeInHierarchy_ = parent != nullptr ? parent->activeInHierarchy_ : true;
    (parent != nullptr ? parent->children_ : scene->roots_).push_back(std::move(owned));
    hierarchyChanged();
    return o;
}

GameObject& World::createObject(std::string name) {
    // createScene() makes "Untitled" the active scene, so the next call reuses it.
    Scene* scene = activeScene_ != nullptr ? activeScene_ : &createScene("Untitled");
    return newObject(std::move(name), scene, nullptr);
}

GameObject& World::createObject(std::string name, Scene* scene) {
    if (scene == nullptr) return createObject(std::move(name));
    // A live root in an unloaded scene would keep that scene from being dropped, while
    // frameOrderScenes() would no longer reach the object.
    if (!scene->loaded_ && !scene->persistent_) {
        spdlog::error("'{}' made in the active scene: scene '{}' is unloaded", name, scene->name());
        return createObject(std::move(name));
    }
    return newObject(std::move(name), scene, nullptr);
}

GameObject& World::createObject(std::string name, GameObject* parent) {
    if (parent == nullptr) return createObject(std::move(name));
    // A destroyed parent is freed with its children at the end of the frame, and the new object
    // would go with it. As a reference must be returned, a root is made instead, whereas
    // instantiate() returns null.
    if (parent->destroyed_) {
        spdlog::error("'{}' made as a root: its parent '{}' is destroyed", name, parent->name());
        return createObject(std::move(name));
    }
    return newObject(std::move(name), parent->scene_, parent);
}

GameObject* World::findObject(std::string_view path, bool includeInactive) const {
    // "/A/B" has to start at a root, while "A/B" may start at an A of any depth.
    const bool fromRoot = !path.empty() && path.front() == '/';
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    const auto slash = path.find('/');
    const auto first = path.substr(0, slash);
    const auto rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const auto resolve = [&](GameObject& start) -> GameObject* {
        if (start.name() != first) return nullptr;
        GameObject* found = rest.empty() ? &start : start.find(rest);
        // A match that is inactive but not wanted counts as no match, and the search goes on with
        // the next candidate.
        if (found == nullptr || (!includeInactive && !found->activeInHierarchy())) return nullptr;
        return found;
    };
    GameObject* result = nullptr;
    if (fromRoot) {
        for (Scene* s : frameOrderScenes())
            for (GameObject* r : s->rootObjects())
                if ((result = resolve(*r)) != nullptr) return result;
        return nullptr;
    }
    // Visits inactive objects too; resolve() applies includeInactive to the object it finds.
    // Returning false stops the visit at the first hit.
    visitObjects(true, [&](GameObject& o) {
        result = resolve(o);
        return result == nullptr;
    });
    return result;
}

void World::visitObjects(bool includeInactive, const std::function<bool(GameObject&)>& fn) const {
    // A false from fn ends the whole walk, not just the current root. The roots are walked in
    // place, so fn must not create root objects.
    for (Scene* s : frameOrderScenes())
        for (const auto& r : s->roots_)
            if (!r->visit(includeInactive,
                          [&fn](const GameObject& o) { return fn(const_cast<GameObject&>(o)); }))
                return;
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

namespace {

void collectComponents(GameObject& o, bool includeInactive, std::vector<Component*>& out) {
    // An inactive or destroyed object cuts off everything below it.
    if (o.isDestroyed() || (!includeInactive && !o.activeInHierarchy())) return;
    // An object's components come before those of its children, which is also the order of the
    // Awake calls.
    for (int i = 0, n = o.componentCount(); i < n; ++i) out.push_back(o.component(i));
    for (GameObject* c : o.children()) collectComponents(*c, includeInactive, out);
}

}  // namespace

void World::componentAttached(Component& c) {
    // endBuild() finds the component later through awakePending().
    if (building()) return;
    awakeAndEnable({&c});
}

void World::awakeAndEnable(const std::vector<Component*>& list) {
    // awoken_ decides who enters the frame list, so the list has to be rebuilt.
    hierarchyChanged();
    for (Component* c : list) {
        if (c->awoken_ || c->destroyed_) continue;
        // Set before the call, so an Awake that leads back here does not wake the same component
        // twice.
        c->awoken_ = true;
        c->Awake();
    }
    // A second pass, so that the whole list has had Awake before the first OnEnable that this pass
    // makes.
    for (Component* c : list) syncEnabled(*c);
}

void World::awakeSubtree(GameObject& root) {
    std::vector<Component*> list;
    // Inactive objects are included: their components get Awake now, and syncEnabled() holds
    // OnEnable back until the object becomes active.
    collectComponents(root, true, list);
    awakeAndEnable(list);
}

void World::awakePending() {
    std::vector<Component*> list;
    for (Scene* s : frameOrderScenes())
        for (GameObject* r : s->rootObjects()) collectComponents(*r, true, list);
    // Components that are already awake had their enabled state settled when they woke.
    std::erase_if(list, [](const Component* c) { return c->awoken_; });
    awakeAndEnable(list);
}

void World::endBuild() {
    if (buildDepth_ == 0) {
        spdlog::error("endBuild without beginBuild");
        return;
    }
    // Build scopes nest: with a depth of 2 the first call changes the count and the second wakes
    // everything that waits.
    if (--buildDepth_ == 0) awakePending();
}

void World::syncEnabled(Component& c) {
    if (&c == &c.owner_->transform_) return;
    const bool want = c.awoken_ && !c.destroyed_ && c.enabled_ && c.owner_->activeInHierarchy();
    // Compares the wanted state with the one last announced, so repeated calls do nothing and
    // OnEnable and OnDisable alternate.
    if (want == c.enableCalled_) return;
    // Stored before the callbacks, because they may lead back here. An OnEnable that disables its
    // own component then gets its OnDisable from the nested call.
    c.enableCalled_ = want;
    hierarchyChanged();
    if (want) {
        // The engine's part comes before OnEnable and, in the other branch, goes after OnDisable,
        // so the game's callbacks run while it is in place.
        c.engineEnable();
        c.OnEnable();
    } else {
        c.OnDisable();
        c.engineDisable();
    }
}

void World::refreshActive(GameObject& o) {
    const bool parentActive = o.parent_ != nullptr ? o.parent_->activeInHierarchy() : true;
    const bool now = parentActive && o.activeSelf_ && !o.destroyed_;
    if (now == o.activeInHierarchy_) return;
    hierarchyChanged();

    // Flags first, for the whole subtree, so every callback sees the final state.
    std::vector<GameObject*> changed;
    const auto setFlags = [&changed](GameObject& g, bool active, auto&& self) -> void {
        g.activeInHierarchy_ = active;
        changed.push_back(&g);
        for (auto& ch : g.children_) {
            if (ch->destroyed_) continue;
            const bool childActive = active && ch->activeSelf_;
            // A child with its own switch off stays inactive and its subtree is skipped. When a
            // parent with B switched on and C switched off is activated, B changes and C does not.
            if (childActive != ch->activeInHierarchy_) self(*ch, childActive, self);
        }
    };
    setFlags(o, now, setFlags);

    // Collected before the first callback, since callbacks may add components and so move the
    // lists being walked. Components without Awake are left out, as they get no OnEnable yet.
    std::vector<Component*> comps;
    for (GameObject* g : changed)
        for (auto& c : g->components_)
            if (!c->destroyed_ && c->awoken_) comps.push_back(c.get());
    for (Component* c : comps) syncEnabled(*c);

    // Runs after OnDisable. The routines' frames are freed, so making the object active again does
    // not continue them.
    if (!now) {
        stopRoutinesWhere([](const detail::RoutineState& s) {
            return !s.owner->gameObject().activeInHierarchy();
        });
    }
}

void World::pause(bool paused) {
    // Callbacks go out on a change of state, not on a repeated request.
    if (paused == paused_) return;
    paused_ = paused;
    std::vector<Component*> list;
    // Inactive objects are not told. Disabled components on active objects are, since enabled_ is
    // not asked here.
    for (Scene* s : frameOrderScenes())
        for (GameObject* r : s->rootObjects()) collectComponents(*r, false, list);
    for (Component* c : list)
        if (c->awoken_ && !c->destroyed_) c->OnApplicationPause(paused);
}

// ---------------------------------------------------------------------------------------------
// Routines

RoutineHandle World::startRoutine(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    // Checked up front, because routines of an inactive object are stopped anyway, as
    // refreshActive() does.
    if (owner.destroyed_ || !owner.owner_->activeInHierarchy()) {
        spdlog::warn("'{}': routine not started, the object is inactive or destroyed",
                     owner.name());
        return {};
    }
    auto s = std::make_shared<detail::RoutineState>();
    s->frame = routine.release();
    s->owner = &owner;
    s->world = this;
    // A raw pointer back to the state, which has to outlive the frame; routines_ shares ownership
    // until the routine has ended.
    s->frame.promise().state = s.get();
    routines_.push_back(s);
    // The first segment runs before this returns, so the handle may already belong to a finished
    // routine. The state is in routines_ by then, which lets a destroy() in that segment stop it.
    resumeRoutine(*s);
    return RoutineHandle(s);
}

void World::stopRoutine(detail::RoutineState& s) {
    if (s.ended) return;
    // A coroutine may be destroyed only while suspended. If it is running, for instance because it
    // stops itself, the request is left for resumeRoutine() to carry out.
    s.stopRequested = true;
    if (s.running) return;  // freed as soon as it suspends
    // Set before the frame is freed: destroying it runs the destructors of the routine's locals,
    // and a stop called from there must find nothing left to do.
    s.ended = true;
    // Lets go of the routine being waited for without stopping it.
    s.child.reset();
    auto frame = std::exchange(s.frame, nullptr);
    if (frame) frame.destroy();
}

void World::stopRoutinesWhere(const std::function<bool(const detail::RoutineState&)>& pred) {
    // Copies: freeing a frame runs destructors, which may start or stop routines.
    const auto list = routines_;
    for (const auto& s : list)
        if (!s->ended && pred(*s)) stopRoutine(*s);
}

void World::resumeRoutine(detail::RoutineState& s) {
    // Keeps the state alive through the resume, whatever the routine does to the other owners.
    const auto keep = s.shared_from_this();
    s.running = true;
    s.child.reset();
    s.frame.resume();
    s.running = false;
    // Has to be read before the frame is freed below.
    const bool finished = s.frame.done();
    if (finished || s.stopRequested) {
        s.ended = true;
        auto frame = std::exchange(s.frame, nullptr);
        frame.destroy();
    }
    // A stopped routine does not resume its waiter from here. The waiter goes on in a later check,
    // when routineDue() sees that its child has ended.
    if (!finished) return;
    // The routine waiting for this one goes on at once, in the same frame.
    if (auto w = s.waiter.lock(); w && !w->ended && !w->running &&
                                  w->wait == detail::RoutineState::Wait::Routine &&
                                  w->child.get() == &s)
        resumeRoutine(*w);
}

bool World::routineDue(const detail::RoutineState& s) const {
    using Wait = detail::RoutineState::Wait;
    if (s.ended || s.running) return false;
    // Decided before the frame check, so readyFrame does not hold up a routine whose child has
    // ended.
    if (s.wait == Wait::Routine) return !s.child || s.child->ended;
    if (time_.frameCount() < s.readyFrame) return false;
    switch (s.wait) {
        case Wait::Frame:
            return true;
        case Wait::GameTime:
            return time_.time() + kTimeSlack >= s.until;
        case Wait::RealTime:
            // Uses the unclamped real time, so the wait runs on at time scale 0 and counts the
            // full length of a stall.
            return time_.realtimeSinceStartup() + kTimeSlack >= s.until;
        case Wait::Until:
            // An empty condition counts as met, here and for While, so the routine does not wait
            // forever.
            return !s.condition || s.condition();
        case Wait::While:
            return !s.condition || !s.condition();
        case Wait::Routine:
            break;
    }
    return true;
}

void World::runRoutines() {
    // Routines started during this slot ran their first segment already; they wait.
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A copy of the pointer, because a routine started during the resume may make the vector
        // move its elements. Ended entries are erased after the loop to keep the indexes steady.
        const auto s = routines_[i];
        if (routineDue(*s)) resumeRoutine(*s);
    }
    std::erase_if(routines_, [](const auto& s) { return s->ended; });
}

// ---------------------------------------------------------------------------------------------
// Scheduled calls

void World::runScheduledCalls() {
    // Calls scheduled from inside a call lie beyond n and wait for the next frame.
    const std::size_t n = calls_.size();
    for (std::size_t i = 0; i < n; ++i) {
        detail::ScheduledCall* c = calls_[i].get();
        if (c->cancelled || time_.time() + kTimeSlack < c->due) continue;
        // Both outcomes are settled before the call, so a throwing call is not run again by
        // mistake. The next time is counted from the due time, not from now, which avoids drift.
        // With a due time of 1.0, a rate of 0.1 and a frame at 1.5, one call runs and the next is
        // due at 1.1, so missed calls are caught up at one a frame.
        if (c->repeating)
            c->due += c->rate;
        else
            c->cancelled = true;
        const auto key = c->key;  // the call may cancel (and so release) itself
        Component& owner = *c->owner;
        guarded("a scheduled call", owner, [&] { key->call(owner); });
    }
    std::erase_if(calls_, [](const auto& c) { return c->cancelled; });
}

// ---------------------------------------------------------------------------------------------
// The frame

void World::collectFrameList() {
    // The walk over all scenes is repeated only after a change; in quiet frames the old list
    // serves again.
    if (!frameListDirty_) return;
    frameListDirty_ = false;
    frameList_.clear();
    const auto walk = [this](GameObject& o, auto&& self) -> void {
        // An inactive object hides its whole subtree, so the children need no look.
        if (o.destroyed_ || !o.activeInHierarchy_) return;
        for (auto& c : o.components_)
            if (c->enabled_ && c->awoken_ && !c->destroyed_) frameList_.push_back(c.get());
        for (auto& ch : o.children_) self(*ch, self);
    };
    for (Scene* s : frameOrderScenes())
        for (auto& r : s->roots_) walk(*r, walk);
}

void World::step() {
    // A nested frame would rebuild and walk the same lists that the outer one is walking.
    if (inFrame_) {
        spdlog::error("World::step called from inside a frame; ignored");
        return;
    }
    // However the frame ends, the next one can run.
    struct FrameFlag {
        bool& flag;
        explicit FrameFlag(bool& f) : flag(f) { flag = true; }
        ~FrameFlag() { flag = false; }
    } frameFlag(inFrame_);
    // Takes what was thrown outside guarded(). The rest of that frame is skipped, and the next
    // step() starts a new one.
    try {
        runFrame();
    } catch (...) {
        reportFault("the frame", "");
    }
}

void World::runFrame() {
    time_.advance(clock_->nextFrameDelta());
    input_.beginFrame();
    // Taps and triggers come before Start, so a component can get their callbacks before its own
    // Start has run.
    dispatchTaps();
    updateTriggers();

    // The list is settled here for the whole frame: a component created from Start onwards gets
    // its Start in the next frame. Entries destroyed meanwhile stay valid pointers and are passed
    // over by the checks in the loops.
    collectFrameList();
    for (std::size_t i = 0; i < frameList_.size(); ++i) {
        Component* c = frameList_[i];
        if (!c->started_ && c->isActiveAndEnabled()) {
            // Set before the call, so a Start that throws is not tried again and Update follows
            // all the same.
            c->started_ = true;
            guarded("Start", *c, [c] { c->Start(); });
        }
    }
    // A loop of its own, so the Start calls of this frame are over before the first Update. A
    // component that is still disabled gets its Start in a later frame.
    for (std::size_t i = 0; i < frameList_.size(); ++i) {
        Component* c = frameList_[i];
        if (c->started_ && c->isActiveAndEnabled()) guarded("Update", *c, [c] { c->Update(); });
    }
    // Scheduled calls and routines run between Update and LateUpdate, so LateUpdate sees what they
    // changed.
    runScheduledCalls();
    runRoutines();
    for (std::size_t i = 0; i < frameList_.size(); ++i) {
        Component* c = frameList_[i];
        if (c->started_ && c->isActiveAndEnabled())
            guarded("LateUpdate", *c, [c] { c->LateUpdate(); });
    }

    if (renderer_) {
        // Caught separately, so a failure in drawing does not skip the destruction below.
        try {
            renderer_(*this);
        } catch (...) {
            reportFault("drawing", "");
        }
    }

    if (!delayedDestroys_.empty()) {
        // Due entries are moved out first, because destroy() can run destructors of routine
        // locals, and those may add new delayed entries.
        std::vector<DelayedDestroy> due;
        std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
            if (!d.target) return true;
            if (time_.time() + kTimeSlack < d.due) return false;
            due.push_back(d);
            return true;
        });
        for (const auto& d : due) {
            // An earlier entry may have taken this target with it, as when a parent and its child
            // fall due in the same frame.
            if (!d.target) continue;
            if (d.isObject)
                destroy(static_cast<GameObject&>(*d.target.get()));
            else
                destroy(static_cast<Component&>(*d.target.get()));
        }
    }
    // Comes last, after the stages that hold raw pointers. Objects whose delay has just run out
    // are freed in this same frame.
    endOfFrameDestruction();
}

void World::reportFault(std::string_view step, std::string_view object) noexcept {
    // Counts repeated faults too, including those that are not logged.
    ++faultCount_;
    try {
        std::string what;
        try {
            // Throws the exception being handled once more to learn its type. With none in flight
            // this would end the program, so calls must come from a catch block.
            throw;
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
            what = "an unknown exception";
        }
        // A fault that repeats every frame is logged the first time only.
        std::string key = std::string(step) + '\n' + std::string(object) + '\n' + what;
        if (loggedFaults_.contains(key)) return;
        // Caps the memory the keys take. Reaching the cap is logged once; after that, new kinds of
        // faults are counted without a message.
        if (loggedFaults_.size() >= kMaxLoggedFaults) {
            if (!faultLogFull_)
                spdlog::error("frame {}: more faults than the log keeps apart; no more are logged",
                              time_.frameCount());
            faultLogFull_ = true;
            return;
        }
        loggedFaults_.insert(std::move(key));
        if (object.empty())
            spdlog::error("frame {}: {} failed: {}; the game goes on", time_.frameCount(), step,
                          what);
        else
            spdlog::error("frame {}: {} of '{}' failed: {}; the game goes on", time_.frameCount(),
                          step, object, what);
    } catch (...) {
        // Out of memory even for the message: the count above still tells.
    }
}

// ---------------------------------------------------------------------------------------------
// Free functions

void Destroy(GameObject& object, float delaySeconds) {
    object.world().destroy(object, delaySeconds);
}

void Destroy(Component& component, float delaySeconds) {
    component.world().destroy(component, delaySeconds);
}

GameObject* Instantiate(const GameObject& templ, GameObject* parent) {
    // The clone is made in the template's world. Without a parent it becomes a root of the active
    // scene, not of the template's scene.
    return templ.world().instantiate(templ, parent);
}

}  // namespace engine
