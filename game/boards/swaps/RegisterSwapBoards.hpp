/*
 * Declares the one call that enters the swap boards' types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterSwapBoards(engine::TypeRegistry& r);

}  // namespace game
