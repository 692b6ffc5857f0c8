#pragma once

namespace engine {
class Transform;
}

namespace game {

// A z angle in whole degrees 0..359, rounded to the nearest degree with ties to the even one,
// so 359.6 reads 0 and 2.5 reads 2.
int AngleZ360(float _degrees);
// The world z angle of the object that way; 0 for none.
int AngleZ360(const engine::Transform* _tran);

}  // namespace game
