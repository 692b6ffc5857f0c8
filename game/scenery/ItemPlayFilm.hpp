#pragma once

#include "engine/core/handle.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/exploration/Item.hpp"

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
