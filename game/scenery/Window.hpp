#pragma once

#include "engine/core/handle.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/assets/CollectionItemData.hpp"
#include "game/exploration/Item.hpp"
#include "game/scenery/Closet.hpp"

namespace game {

class PlayFilm;

// A window worked with a hook: touched with the hook chosen it uses the hook and plays its
// film. Once the hook is used the film is gone for good.
class Window : public engine::ComponentT<Window, Item> {
  public:
    engine::Handle<CollectionItemData> thisHook;
    engine::Handle<PlayFilm> thisPlayFilm;

    void Start() override;
    void TouchMe() override;

    static void Reflect(engine::TypeBuilder<Window>& t);
};

// A cake (or any crown of a table) cut with a knife: the knife plays the film, and the touch
// after that opens its closet, which keeps what was inside.
class Crown : public engine::ComponentT<Crown, Item> {
  public:
    engine::Handle<Closet> thisCloset;
    engine::Handle<CollectionItemData> thisKniteData;
    engine::Handle<PlayFilm> thisPlayFilm;

    void OpenCloset();
    void Start() override;
    void TouchMe() override;

    static void Reflect(engine::TypeBuilder<Crown>& t);
};

}  // namespace game
