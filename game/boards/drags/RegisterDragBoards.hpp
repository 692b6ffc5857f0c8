/*
 * Declares the call that describes the drag boards' types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterDragBoards(engine::TypeRegistry& r);

}  // namespace game
