/*
 * Hands each touch straight to the linked film's Play, and does nothing when the handle gives no
 * film.
 */
#include "game/scenery/ItemPlayFilm.hpp"

#include "engine/scene/reflect.hpp"
#include "game/scenery/PlayFilm.hpp"

namespace game {

void ItemPlayFilm::TouchMe() {
    if (PlayFilm* film = thisPlayFilm.get()) film->Play();
}

void ItemPlayFilm::Reflect(engine::TypeBuilder<ItemPlayFilm>& t) {
    t.field("thisPlayFilm", &ItemPlayFilm::thisPlayFilm);
}

}  // namespace game
