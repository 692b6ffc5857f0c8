#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.hpp"

namespace engine {

class GameObject;
class World;

// A set of root objects, owned by the world. The persistent scene holds the objects that
// survive scene changes.
class Scene final : public Trackable {
  public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene() override;

    const std::string& name() const { return name_; }
    // False from the unload call on.
    bool isLoaded() const { return loaded_; }
    bool isPersistent() const { return persistent_; }
    World& world() const { return *world_; }

    // The live roots in order, as a copy.
    std::vector<GameObject*> rootObjects() const;
    int rootCount() const;
    GameObject* root(int index) const;
    // A new root object in this scene.
    GameObject& createObject(std::string name);
    // "Root" or "Root/Child/..." below this scene's roots; inactive objects are found.
    GameObject* find(std::string_view path) const;

    Handle<Scene> handle() const { return Handle<Scene>(const_cast<Scene*>(this)); }

  private:
    friend class World;
    friend class GameObject;
    Scene(World& world, std::string name, bool persistent);

    World* world_;
    std::string name_;
    bool loaded_ = true;
    bool persistent_ = false;
    // Destroyed entries stay here (skipped) until the end of the frame.
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
