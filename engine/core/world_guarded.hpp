#pragma once

// World's guard around one component callback, shared by the files that make up World.

#include "engine/core/world.hpp"

namespace engine {

template <class Fn>
void World::guarded(const char* step, Component& c, Fn&& fn) {
    try {
        fn();
    } catch (...) {
        // Destruction waits for the end of the frame, so the component is still there.
        reportFault(step, c.name());
    }
}

}  // namespace engine
