/*
 * Declares the single call that registers the rotation boards' types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterRotationBoards(engine::TypeRegistry& r);

}  // namespace game
