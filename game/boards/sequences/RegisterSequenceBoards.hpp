/*
 * Declares the call that enters the sequence boards in a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterSequenceBoards(engine::TypeRegistry& r);

}  // namespace game
