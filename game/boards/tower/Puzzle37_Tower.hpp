#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace game {

class Puzzle37_Gem;

// A spindle of the gem tower: a stack of gems, bottom first, on its slots.
class Puzzle37_Tower : public engine::ComponentT<Puzzle37_Tower> {
  public:
    std::vector<engine::Handle<Puzzle37_Gem>> LIST_GEM;
    std::vector<engine::Handle<engine::Transform>> LIST_POS;

    engine::Vec2 vPOS() const { return transform().position().xy(); }
    // The top gem, or none.
    Puzzle37_Gem* GetAboveGem() const;
    bool isLastGem(const Puzzle37_Gem* _gem) const;
    // The first free slot; the tower's own place once its slots run out.
    engine::Vec2 GetAbovePos() const;
    bool isFull() const { return LIST_GEM.size() == kFullStack; }
    // Takes the gem on top, unless it is already here or not smaller than the top gem.
    void AddGem(Puzzle37_Gem* _gem);
    void RemoveGem(const Puzzle37_Gem* _gem);

    static constexpr std::size_t kFullStack = 6;

    static void Reflect(engine::TypeBuilder<Puzzle37_Tower>& t);
};

}  // namespace game
