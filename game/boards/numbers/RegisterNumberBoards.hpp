/*
 * Declares the call that registers the number grid's types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterNumberBoards(engine::TypeRegistry& r);

}  // namespace game
