#include "game/audio/Captions.hpp"

#include "engine/core/world.hpp"
#include "game/data/PlayerNeeds.hpp"

namespace game {

namespace {

struct Showing {
    std::string text;
    double until = 0.0;
};

Showing& Line() {
    static Showing line;
    return line;
}

}  // namespace

void Captions::Say(const engine::World& _world, std::string_view _text, float _seconds) {
    if (!PlayerNeeds::Captions() || _text.empty()) return;
    Line() = {std::string(_text), _world.time().time() + static_cast<double>(_seconds)};
}

std::string Captions::Current(const engine::World& _world) {
    const Showing& line = Line();
    // Turned off while one shows: it goes at once.
    if (!PlayerNeeds::Captions() || _world.time().time() >= line.until) return {};
    return line.text;
}

void Captions::Clear() {
    Line() = {};
}

}  // namespace game
