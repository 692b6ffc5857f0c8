#pragma once

#include "engine/core/component.hpp"
#include "game/shell/TheUIManager.hpp"

namespace game {

// Lets a scene without a controller of its own (the story film) change scenes: bind a click
// or a film's end to Open.
class SceneOpener : public engine::ComponentT<SceneOpener> {
  public:
    TheUIManager::MySceneManager::SCENE eScene = TheUIManager::MySceneManager::SCENE::Menu;

    void Open();
};

}  // namespace game
