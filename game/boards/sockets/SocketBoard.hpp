#pragma once

#include <vector>

#include "game/boards/sockets/GemSocket.hpp"
#include "game/puzzles/Password.hpp"

namespace game {

// A board of sockets fed from the inventory, solved when every socket holds its own item.
// A press on a full socket gives its item back; a press on an empty one takes the chosen
// item when any socket of the board wants it, so a wrong placement never strands an item.
class SocketBoard : public Password {
  public:
    void Update() override;
    // Every socket holds its own item: unlocks.
    void CheckFinish() override;
    // The solved board: every socket its own item.
    void SetFinish() override;

  protected:
    virtual std::vector<GemSocket*> Sockets() = 0;
    // Whether a stored id that names no item empties its socket at start.
    virtual bool IsEmptyingUnknown() const = 0;
    // Called when the board is complete, before it unlocks.
    virtual void OnComplete() {}

    SocketBoard() = default;
    SocketBoard(const SocketBoard&) = default;

    void OnCreate() override;

  private:
    // True when an item went in.
    bool TapSocket(const engine::GameObject* _under);
};

}  // namespace game
