#include "game/puzzles/PuzzleAngles.hpp"

#include <cmath>

#include "engine/core/transform.hpp"

namespace game {

int AngleZ360(float _degrees) {
    const float a = std::fmod(_degrees + 360.0f, 360.0f);
    // The default rounding mode takes ties to the even neighbour.
    int whole = static_cast<int>(std::nearbyint(a));
    if (whole >= 360) whole -= 360;
    if (whole < 0) whole += 360;
    return whole;
}

int AngleZ360(const engine::Transform* _tran) {
    return _tran != nullptr ? AngleZ360(_tran->eulerZ()) : 0;
}

}  // namespace game
