#include "engine/scene/scene_manager.hpp"

#include <spdlog/spdlog.h>

#include "engine/core/world.hpp"
#include "engine/scene/content_arrival.hpp"

namespace engine {

namespace detail {

struct SceneOpState {
    std::string name;
    bool additive = false;
    bool unload = false;
    // Only the final build waits for this; preparation goes on regardless.
    bool allow = true;
    float progress = 0.0f;
    bool done = false;
    bool failed = false;
    Problems problems;
    Handle<Scene> scene;
    std::vector<std::function<void(const SceneOperation&)>> callbacks;
    std::unique_ptr<PreparedScene> prepared;
};

namespace {

// Steps its manager once per frame from the persistent scene.
class SceneManagerRunner final : public ComponentT<SceneManagerRunner> {
  public:
    SceneManager* manager = nullptr;
    void Update() override {
        // Null once the manager has been destroyed.
        if (manager != nullptr) manager->update();
    }
};

}  // namespace

}  // namespace detail

// A handle without state reads as zero progress, neither done nor failed.
float SceneOperation::progress() const {
    return state_ ? state_->progress : 0.0f;
}
bool SceneOperation::isDone() const {
    return state_ && state_->done;
}
bool SceneOperation::failed() const {
    return state_ && state_->failed;
}
bool SceneOperation::allowSceneActivation() const {
    return state_ && state_->allow;
}
void SceneOperation::setAllowSceneActivation(bool allow) {
    if (state_) state_->allow = allow;
}
const std::string& SceneOperation::sceneName() const {
    static const std::string none;
    return state_ ? state_->name : none;
}
const Problems& SceneOperation::problems() const {
    static const Problems none;
    return state_ ? state_->problems : none;
}
// Null until a load has been built, and for unloads throughout.
Scene* SceneOperation::scene() const {
    return state_ ? state_->scene.get() : nullptr;
}

// On a finished operation the callback runs at once, before this returns; otherwise it waits for
// completion, successful or not.
void SceneOperation::onCompleted(std::function<void(const SceneOperation&)> callback) const {
    if (!state_ || !callback) return;
    if (state_->done)
        callback(*this);
    else
        state_->callbacks.push_back(std::move(callback));
}

SceneManager::SceneManager(World& world, const TypeRegistry& registry, Assets& assets)
    : world_(world), loader_(registry, assets) {
    // A non-additive load unloads every scene except the persistent one, so the runner has to live
    // there to keep the queue moving.
    GameObject& o = world_.createObject("[SceneManager]", &world_.persistentScene());
    o.addComponent<detail::SceneManagerRunner>().manager = this;
    runner_ = o.handle();
}

SceneManager::~SceneManager() {
    if (GameObject* o = runner_.get()) {
        // Cut the link first, so that an update of the runner after this point cannot reach the
        // dead manager.
        if (auto* r = o->getComponent<detail::SceneManagerRunner>()) r->manager = nullptr;
        world_.destroy(*o);
    }
}

SceneOperation SceneManager::LoadSceneAsync(std::string name, bool additive) {
    auto s = std::make_shared<detail::SceneOpState>();
    s->name = std::move(name);
    s->additive = additive;
    queue_.push_back(s);
    return SceneOperation(s);
}

SceneOperation SceneManager::UnloadSceneAsync(std::string name) {
    auto s = std::make_shared<detail::SceneOpState>();
    s->name = std::move(name);
    s->unload = true;
    queue_.push_back(s);
    return SceneOperation(s);
}

// Loads before returning and bypasses the queue, so it overtakes pending asynchronous requests.
Scene* SceneManager::LoadScene(std::string name, bool additive, Problems* problems) {
    Problems found;
    Scene* scene = loader_.load(world_, name, additive, found);
    if (scene == nullptr) {
        for (const auto& p : found.list()) spdlog::error("{}", p.format());
        spdlog::error("scene '{}' did not load", name);
    }
    // Appended, so problems the caller had already collected stay.
    if (problems != nullptr) problems->append(found);
    return scene;
}

// Progress reaches 1 on failure too, so code waiting on it does not hang.
void SceneManager::finish(detail::SceneOpState& s) {
    s.done = true;
    s.progress = 1.0f;
    if (s.failed) {
        for (const auto& p : s.problems.list()) spdlog::error("{}", p.format());
        spdlog::error("scene '{}' did not {}", s.name, s.unload ? "unload" : "load");
    }
}

void SceneManager::update() {
    if (queue_.empty()) return;
    const std::shared_ptr<detail::SceneOpState> s = queue_.front();
    bool over = false;
    if (s->unload) {
        Scene* scene = world_.findScene(s->name);
        if (scene == nullptr || scene->isPersistent()) {
            s->failed = true;
            s->problems.add(SceneLoader::scenePath(s->name), "",
                            "no loaded scene '" + s->name + "' to unload");
        } else {
            world_.unloadScene(*scene);
        }
        over = true;
    } else if (!s->prepared) {
        // A scene still downloading waits here, behind the game's loading screen.
        const std::string file = SceneLoader::scenePath(s->name);
        if (!ContentArrived(loader_.assets().root() / file)) return;
        s->prepared = loader_.begin(file);
    } else if (!s->prepared->finished()) {
        s->prepared->advance(budget);
        s->progress = 0.9f * s->prepared->progress();
    } else if (s->prepared->failed()) {
        s->failed = true;
        s->problems = s->prepared->problems();
        s->prepared.reset();
        over = true;
    } else {
        s->progress = 0.9f;
        if (s->allow) {
            s->scene = Handle<Scene>(loader_.build(world_, *s->prepared, s->name, s->additive));
            s->prepared.reset();
            over = true;
        }
    }
    if (!over) return;
    // Off the queue before the callbacks, which may queue more.
    queue_.pop_front();
    finish(*s);
    const SceneOperation op(s);
    auto callbacks = std::move(s->callbacks);
    s->callbacks.clear();
    for (auto& cb : callbacks) cb(op);
}

}  // namespace engine
