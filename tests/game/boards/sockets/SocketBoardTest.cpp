// The socket boards (the music box's windows and the lantern's slots) on the small test house:
// what the store keeps across a restart, what a socket refuses, and how the two kinds read
// a stored id that names no item.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/preference_store.hpp"
#include "game/boards/sockets/Puzzle210_Maincode.hpp"
#include "game/boards/sockets/Puzzle24_Maincode.hpp"
#include "tests/game/boards/sockets/SocketBoardFixture.hpp"

namespace boardtest {
namespace {

constexpr float kX = 500.0f;

class SocketBoardTest : public SocketViewTest {
  protected:
    // A view "p_sockets" with three sockets wanting gem, ring and cup; the lantern's kind
    // when `lantern`. `author` may change the board before it is created.
    void OpenBoard(bool lantern, const std::function<void(game::SocketBoard&)>& author = {}) {
        Open([this, lantern, author] {
            engine::GameObject& view = MakeView("p_sockets", kX);
            light = &Obj("light", &view);
            const char* wanted[] = {"gem", "ring", "cup"};
            auto fill = [&](auto& socket, int i) {
                engine::GameObject& o =
                    Obj("socket" + std::to_string(i), &view, {kX - 2.0f + 2.0f * i, 0, 0});
                o.addComponent<engine::BoxCollider2D>();
                o.addComponent<engine::SpriteRenderer>();
                socket.strKey = "s" + std::to_string(i);
                socket.objGem = &o;
                socket.thisCorrectGem = Def(wanted[i]);
                socket.thisGemRenderderFromItem = &Obj("outside" + std::to_string(i), &view)
                                                       .addComponent<engine::SpriteRenderer>();
            };
            if (lantern) {
                auto& b = view.addComponent<game::Puzzle24_Maincode>();
                b.LIST_GEM.resize(3);
                for (int i = 0; i < 3; ++i) fill(b.LIST_GEM[i], i);
                board = &b;
            } else {
                auto& b = view.addComponent<game::Puzzle210_Maincode>();
                b.LIST_GEM.resize(3);
                for (int i = 0; i < 3; ++i) fill(b.LIST_GEM[i], i);
                b.objLight = light;
                board = &b;
            }
            AddPuzzle(*board, "p_sockets");
            if (author) author(*board);
        });
        EnterView();
    }
    game::GemSocket& Socket(int i) {
        if (auto* b = dynamic_cast<game::Puzzle24_Maincode*>(board)) return b->LIST_GEM[i];
        return static_cast<game::Puzzle210_Maincode*>(board)->LIST_GEM[i];
    }
    void TapSocket(int i) { TapWorld(*view_->thisRoomCamera, {kX - 2.0f + 2.0f * i, 0}); }
    void Put(const std::string& id, int i) {
        Choose(id);
        TapSocket(i);
    }
    std::string Shown(int i) {
        const auto& sprite = Socket(i).objGem->getComponent<engine::SpriteRenderer>()->sprite;
        return sprite ? sprite->path : "";
    }

    game::SocketBoard* board = nullptr;
    engine::GameObject* light = nullptr;
};

class BothKinds : public SocketBoardTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BothKinds, WhatTheSocketsHoldIsStoredAndBackAfterARestart) {
    OpenBoard(GetParam());
    Give({"gem", "ring", "key"});
    // An item no socket wants is refused and stays in the bar.
    Put("key", 0);
    EXPECT_EQ(Socket(0).GEM(), nullptr);
    EXPECT_EQ(Bar(), (std::vector<std::string>{"gem", "ring", "key"}));
    // Another's gem fits; it shows inside and outside, and the store knows it at once.
    Put("ring", 0);
    EXPECT_EQ(Shown(0), "icon:ring");
    EXPECT_EQ(Socket(0).thisGemRenderderFromItem->sprite, Sprite("icon:ring"));
    EXPECT_EQ(engine::PreferenceStore(engine::preferences().filePath()).getString("s0"), "ring");
    Put("gem", 2);
    EXPECT_FALSE(board->isUnlocked());

    Restart();
    EnterView();
    EXPECT_EQ(Socket(0).GEM(), Def("ring"));
    EXPECT_EQ(Shown(0), "icon:ring");
    EXPECT_EQ(Socket(2).GEM(), Def("gem"));
    EXPECT_EQ(Bar(), (std::vector<std::string>{"key"}));
    // Taking one out empties the socket and its entry in the store.
    TapSocket(0);
    EXPECT_EQ(Socket(0).GEM(), nullptr);
    EXPECT_EQ(Shown(0), "");
    EXPECT_EQ(engine::preferences().getString("s0", "?"), "");
    EXPECT_EQ(Bar(), (std::vector<std::string>{"key", "ring"}));
}

TEST_P(BothKinds, EveryGemInItsOwnSocketSolvesTheBoardAndItLoadsSolved) {
    OpenBoard(GetParam());
    Give({"gem", "ring", "cup"});
    Put("gem", 0);
    Put("ring", 1);
    EXPECT_FALSE(board->isUnlocked());
    Put("cup", 2);
    EXPECT_TRUE(board->isUnlocked());
    EXPECT_TRUE(Bar().empty());
    // A solved board takes no more taps.
    TapSocket(1);
    EXPECT_EQ(Socket(1).GEM(), Def("ring"));

    Restart();
    EnterView();
    EXPECT_TRUE(board->isUnlocked());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Socket(i).isCorrect()) << i;
    if (!GetParam()) {
        EXPECT_TRUE(light->activeSelf()) << "the music box stays lit";
    }
}

INSTANTIATE_TEST_SUITE_P(Sockets, BothKinds, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Lantern" : "MusicBox"; });

TEST_F(SocketBoardTest, AStoredIdNamingNoItemEmptiesOnlyALanternSlot) {
    for (const bool lantern : {false, true}) {
        StartManagers();
        engine::preferences().setString("s1", "no_such_gem");
        engine::preferences().save();
        OpenBoard(lantern, [this](game::SocketBoard&) { Socket(1).thisGem = Def("cup"); });
        EXPECT_EQ(Socket(1).GEM(), lantern ? nullptr : Def("cup")) << lantern;
    }
}

}  // namespace
}  // namespace boardtest
