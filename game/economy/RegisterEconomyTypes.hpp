#pragma once

namespace engine {
class StateKeys;
class TypeRegistry;
}  // namespace engine

namespace game {

// Gold, the shop, the free-gold popup and rewarded videos: the types scene files name.
void RegisterEconomyTypes(engine::TypeRegistry& r);
// ads: {"primary": state, "fallback": state}, each none, loading, ready or showing.
void AddEconomyStateKeys(engine::StateKeys& keys);

}  // namespace game
