/*
 * Keeps one spindle's stack and enforces the stacking rule. AddGem is the way in: it checks the
 * gem, aims it at the next slot, lists it and takes it off its former tower. The gem's thisTower
 * is set last.
 */
#include "game/boards/tower/Puzzle37_Tower.hpp"

#include <algorithm>

#include "engine/scene/reflect.hpp"
#include "game/boards/tower/Puzzle37_Gem.hpp"
#include "game/core/HouseRule.hpp"

namespace game {

Puzzle37_Gem* Puzzle37_Tower::GetAboveGem() const {
    return LIST_GEM.empty() ? nullptr : LIST_GEM.back().get();
}

bool Puzzle37_Tower::isLastGem(const Puzzle37_Gem* _gem) const {
    return _gem != nullptr && GetAboveGem() == _gem;
}

engine::Vec2 Puzzle37_Tower::GetAbovePos() const {
    const std::size_t free = LIST_GEM.size();
    const engine::Transform* slot = free < LIST_POS.size() ? LIST_POS[free].get() : nullptr;
    return slot != nullptr ? slot->position().xy() : vPOS();
}

void Puzzle37_Tower::AddGem(Puzzle37_Gem* _gem) {
    if (_gem == nullptr) return;
    if (std::find(LIST_GEM.begin(), LIST_GEM.end(), engine::Handle<Puzzle37_Gem>(_gem)) !=
        LIST_GEM.end())
        return;
    // An equal value is refused too: on a top gem of 3, only 2 or less fits.
    if (const Puzzle37_Gem* top = GetAboveGem(); top != nullptr && _gem->iValue >= top->iValue)
        return;
    // Must run before the gem is listed, because GetAbovePos uses the stack's size as the slot
    // index: with two gems it picks LIST_POS[2].
    _gem->thisMovingObj.MoveTo(GetAbovePos());
    LIST_GEM.emplace_back(_gem);
    // When a stack is rebuilt, the old tower can be this one, and RemoveGem would then take out
    // the gem just added.
    if (Puzzle37_Tower* old = _gem->thisTower.get(); old != nullptr && old != this)
        old->RemoveGem(_gem);
    _gem->thisTower = this;
}

void Puzzle37_Tower::RemoveGem(const Puzzle37_Gem* _gem) {
    std::erase_if(LIST_GEM, [&](const auto& g) { return g.get() == _gem; });
}

void Puzzle37_Tower::Reflect(engine::TypeBuilder<Puzzle37_Tower>& t) {
    t.field("LIST_GEM", &Puzzle37_Tower::LIST_GEM)
        .field("LIST_POS", &Puzzle37_Tower::LIST_POS)
        .note(HouseRule::inert("a spindle of a gem tower"));
}

}  // namespace game
