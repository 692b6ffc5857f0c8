#pragma once

#include "engine/core/handle.hpp"
#include "game/exploration/Item.hpp"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class PlayFilm;

// A thing that plays a film when touched (the gramophone, the attic's projector).
class ItemPlayFilm : public engine::ComponentT<ItemPlayFilm, Item> {
  public:
    engine::Handle<PlayFilm> thisPlayFilm;

    // No touch sound: the film has its own.
    void TouchMe() override;

    static void Reflect(engine::TypeBuilder<ItemPlayFilm>& t);
};

}  // namespace game
