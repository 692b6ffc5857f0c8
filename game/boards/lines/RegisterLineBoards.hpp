/*
 * Declares the call that registers the line boards' components.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterLineBoards(engine::TypeRegistry& r);

}  // namespace game
