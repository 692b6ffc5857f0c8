#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/assets.hpp"
#include "engine/scene/json_file.hpp"
#include "engine/scene/problems.hpp"
#include "engine/scene/reflect_types.hpp"

namespace engine {

class World;
class Scene;
class SceneLoader;

namespace detail {
struct SceneJob;
}

// A scene file on its way into the world. Preparing it (parse, expand templates, read every
// field into scratch components, check every reference) never touches the world; it can be
// spread over frames with advance(). Only a scene prepared without problems can be built.
class PreparedScene {
  public:
    ~PreparedScene();
    PreparedScene(const PreparedScene&) = delete;
    PreparedScene& operator=(const PreparedScene&) = delete;

    // Does up to about `budget` components' worth of work; true once finished (ready or
    // failed).
    bool advance(std::size_t budget);
    bool finished() const;
    bool ready() const;   // finished without problems
    bool failed() const;  // finished with problems
    // 0 .. 1 through preparation.
    float progress() const;
    const Problems& problems() const;
    const std::string& file() const;
    std::size_t objectCount() const;
    std::size_t componentCount() const;

  private:
    friend class SceneLoader;
    explicit PreparedScene(std::unique_ptr<detail::SceneJob> job);
    std::unique_ptr<detail::SceneJob> job_;
};

// Reads scene files (content/scenes/NAME.scene.json) and template files through the type
// registry, and builds them into a world. See docs/scene-files.md for the format.
class SceneLoader {
  public:
    SceneLoader(const TypeRegistry& registry, Assets& assets);
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    // "Menu" -> "scenes/Menu.scene.json"
    static std::string scenePath(std::string_view sceneName);

    // Starts preparing a file (relative to the content folder). Call advance() until finished.
    std::unique_ptr<PreparedScene> begin(std::string_view file);
    // The same from text in memory; `file` names it in messages.
    std::unique_ptr<PreparedScene> beginText(std::string text, std::string file);
    // begin + advance to the end. Null, with the reasons in `problems`, if anything is wrong.
    std::unique_ptr<PreparedScene> prepare(std::string_view file, Problems& problems);
    std::unique_ptr<PreparedScene> prepareText(std::string text, std::string file,
                                               Problems& problems);

    // Builds a ready scene into the world as a scene called `sceneName`: not additive
    // unloads every other scene but the persistent one. Objects marked to survive move to the
    // persistent scene. Creation steps run once the whole tree exists and its references are
    // set. Null if the scene is not ready.
    Scene* build(World& world, PreparedScene& prepared, std::string sceneName, bool additive);
    // prepare + build of scenes/NAME.scene.json; on problems nothing is built and the world
    // is left as it was.
    Scene* load(World& world, std::string_view sceneName, bool additive, Problems& problems);

    // Checks a template file on its own, as if instantiated without overrides. Absolute paths
    // in it name objects of the scene that uses it and are not checked here.
    bool checkTemplate(std::string_view file, Problems& problems);

    // Template files are read once and kept; this forgets them.
    void clearTemplateCache() { templates_.clear(); }

    const TypeRegistry& registry() const { return registry_; }
    Assets& assets() const { return assets_; }

    // Limits that keep a hostile file from exhausting the stack or memory.
    static constexpr int kMaxDepth = 64;
    static constexpr std::size_t kMaxObjects = 200000;
    // On one object, with those its template brings: the house needs four at most.
    static constexpr std::size_t kMaxComponents = 64;

  private:
    friend struct detail::SceneJob;
    // The parsed template file, or null (with problems) if it cannot be read.
    std::shared_ptr<const Json> templateDoc(const std::string& file, Problems& problems);

    const TypeRegistry& registry_;
    Assets& assets_;
    std::unordered_map<std::string, std::shared_ptr<const Json>> templates_;
};

}  // namespace engine
