#pragma once

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/boards/sockets/SocketBoard.hpp"

namespace game {

// The music box's gem windows, each wanting its own gem. Solved, the box lights up and its
// chimes can play.
class Puzzle210_Maincode : public engine::ComponentT<Puzzle210_Maincode, SocketBoard> {
  public:
    class GemManager : public GemSocket {};

    std::vector<GemManager> LIST_GEM;
    // Shown exactly while the windows are solved.
    engine::Handle<engine::GameObject> objLight;

    void SetUp() override;

    static void Reflect(engine::TypeBuilder<Puzzle210_Maincode>& t);

  protected:
    std::vector<GemSocket*> Sockets() override;
    bool IsEmptyingUnknown() const override { return false; }
    void OnComplete() override;
};

}  // namespace game
