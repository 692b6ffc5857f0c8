/*
 * Declares the function that adds the sliding boards' component types to a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterSlideBoards(engine::TypeRegistry& r);

}  // namespace game
