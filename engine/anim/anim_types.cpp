/*
 * Gathers the timeline, animator and film registrations into one call, so callers need a single
 * entry point.
 */
#include "engine/anim/anim_types.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/film_player.hpp"
#include "engine/anim/timeline.hpp"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& registry) {
    RegisterTimelineTypes(registry);
    RegisterAnimatorTypes(registry);
    RegisterFilmTypes(registry);
}

}  // namespace engine
