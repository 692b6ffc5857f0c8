#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The house's puzzle boards, one class each, grouped by the kind of play they share.
void RegisterBoardTypes(engine::TypeRegistry& r);

}  // namespace game
