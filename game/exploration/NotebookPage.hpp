#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace game {

// A notebook page Mira writes only once the story has reached it: a room entered, an item
// found, a puzzle solved (each empty when it needs nothing). Read from the player record,
// so a written page stays written after a relaunch. Pages without one are there from the
// start.
class NotebookPage : public engine::ComponentT<NotebookPage> {
  public:
    std::string strRoom;
    std::string strItemId;
    std::string strPuzzleId;

    bool IsWritten() const;

    static void Reflect(engine::TypeBuilder<NotebookPage>& t);
};

}  // namespace game
