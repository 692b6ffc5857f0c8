/*
 * Declares the one call that registers the socket board types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterSocketBoards(engine::TypeRegistry& r);

}  // namespace game
