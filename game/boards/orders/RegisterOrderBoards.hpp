/*
 * Declares the call that registers the order puzzles' types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterOrderBoards(engine::TypeRegistry& r);

}  // namespace game
