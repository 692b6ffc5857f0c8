/*
 * Declares the one call that enters the tower puzzle's types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterTowerBoards(engine::TypeRegistry& r);

}  // namespace game
