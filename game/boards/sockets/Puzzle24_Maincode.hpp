#pragma once

#include <vector>

#include "engine/scene/reflect_fwd.hpp"
#include "game/boards/sockets/SocketBoard.hpp"

namespace game {

// The shrine's lantern: pane slots, each wanting its own coloured pane. A slot whose stored
// pane is unknown starts empty.
class Puzzle24_Maincode : public engine::ComponentT<Puzzle24_Maincode, SocketBoard> {
  public:
    class Gem : public GemSocket {
      public:
        CollectionItemData* CURRENT_GEM() const { return GEM(); }
        void CURRENT_GEM(CollectionItemData* _item) { GEM(_item); }
    };

    std::vector<Gem> LIST_GEM;

    static void Reflect(engine::TypeBuilder<Puzzle24_Maincode>& t);

  protected:
    std::vector<GemSocket*> Sockets() override;
    bool IsEmptyingUnknown() const override { return true; }
};

}  // namespace game
