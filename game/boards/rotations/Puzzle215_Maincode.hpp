#pragma once

#include <vector>

#include "engine/core/handle.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/puzzles/Password.hpp"

namespace game {

class Puzzle214_Circle;

// The workshop clock's back: nested rings, each with a notch, turned by hand (the rings do
// their own dragging). Open when every notch stands at XII; then the rings click home.
class Puzzle215_Maincode : public engine::ComponentT<Puzzle215_Maincode, Password> {
  public:
    std::vector<engine::Handle<Puzzle214_Circle>> LIST_CRICLE;

    void SetUp() override;
    void CheckFinish() override;

    static void Reflect(engine::TypeBuilder<Puzzle215_Maincode>& t);

  private:
    void RingsHome();
};

}  // namespace game
