#pragma once

#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace game {

// Words for what is heard, for a player who cannot hear it: a chime's note, a knock. Said
// only while the player has captions on; the newest replaces the last. Main thread only.
class Captions {
  public:
    static constexpr float kShowSeconds = 2.5f;

    static void Say(const engine::World& _world, std::string_view _text,
                    float _seconds = kShowSeconds);
    // The caption showing now, or empty.
    static std::string Current(const engine::World& _world);
    static void Clear();
};

}  // namespace game
