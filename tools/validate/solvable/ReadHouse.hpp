#pragma once

#include <string>
#include <vector>

#include "tools/validate/solvable/House.hpp"

namespace engine {
class Scene;
class TypeRegistry;
}  // namespace engine

namespace game {
struct CollectionItemData;
}

namespace solvable {

struct ReadOptions {
    // Items nothing gives are assumed found, and conditions on puzzles that are not there
    // are assumed met: what a house under construction can still be checked for.
    bool assumeUnauthored = false;
};

// Reads the house from a scene built without running it. `gameItems`: every item the game
// knows (the item registry of the content); items only the scene names are added.
House readHouse(const engine::TypeRegistry& registry, engine::Scene& scene, std::string file,
                const std::vector<const game::CollectionItemData*>& gameItems,
                const ReadOptions& options);

}  // namespace solvable
