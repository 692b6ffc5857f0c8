/*
 * Enters the socket boards, and the chimes and motor that go with them, in the engine's type
 * registry under string names. The two socket records share one template for their fields, since
 * they differ only in what two of those fields are called.
 */
#include "game/boards/sockets/RegisterSocketBoards.hpp"

#include "engine/scene/reflect.hpp"
#include "game/boards/sockets/Puzzle210_Bar.hpp"
#include "game/boards/sockets/Puzzle210_Maincode.hpp"
#include "game/boards/sockets/Puzzle210_Room.hpp"
#include "game/boards/sockets/Puzzle210_Stick.hpp"
#include "game/boards/sockets/Puzzle24_Maincode.hpp"
#include "game/boards/sockets/Puzzle27_Maincode.hpp"
#include "game/boards/sockets/SocketBoard.hpp"

namespace game {

namespace {
// Each board names its sockets' fields its own way.
template <class Socket>
void ReflectSocket(engine::TypeBuilder<Socket>& t, const char* key, const char* held) {
    // The parameters key and held are the outside names for strKey and thisGem. One board calls
    // the key strGemId and the other strSlotID, yet both reach the same member.
    t.field(key, &Socket::strKey)
        .field("thisGemRenderder", &Socket::thisGemRenderder)
        .field("thisGemRenderderFromItem", &Socket::thisGemRenderderFromItem)
        .field("thisCorrectGem", &Socket::thisCorrectGem)
        .field(held, &Socket::thisGem)
        .field("objGem", &Socket::objGem);
}
}  // namespace

void RegisterSocketBoards(engine::TypeRegistry& r) {
    // The shared base binds no fields of its own; the two boards below name it as their parent.
    r.component<SocketBoard, Password>("SocketBoard", [](auto&) {});
    r.record<Puzzle210_Maincode::GemManager>(
        "Puzzle210_Maincode::GemManager", [](auto& t) { ReflectSocket(t, "strGemId", "thisGem"); });
    r.component<Puzzle210_Maincode, SocketBoard>("Puzzle210_Maincode");
    r.record<Puzzle24_Maincode::Gem>(
        "Puzzle24_Maincode::Gem", [](auto& t) { ReflectSocket(t, "strSlotID", "thisCurrentGem"); });
    r.component<Puzzle24_Maincode, SocketBoard>("Puzzle24_Maincode");

    r.component<Puzzle210_Bar>("Puzzle210_Bar");
    r.component<Puzzle210_Stick>("Puzzle210_Stick");
    r.component<Puzzle210_Room, Password>("Puzzle210_Room");
    r.component<Puzzle27_Maincode, Password>("Puzzle27_Maincode");
}

}  // namespace game
