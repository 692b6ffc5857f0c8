#pragma once

// Taps every tappable thing of every ordinary room of the running house, one at a time, and
// notes each tap that changed nothing the player can see: no room, close-up, board, popup,
// note, item or scene changed, and nothing in the room appeared, vanished, moved or changed
// its picture. A tap that zooms in is followed by a tap on the object in its close-up, which
// must answer too.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/physics2d.hpp"
#include "engine/core/world.hpp"
#include "engine/driver/driver.hpp"
#include "engine/driver/object_paths.hpp"
#include "engine/driver/script.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/Tappable.hpp"
#include "game/exploration/Character.hpp"
#include "game/exploration/Item.hpp"
#include "game/exploration/MainCode_Gameplay.hpp"
#include "game/exploration/Room.hpp"
#include "game/exploration/TheRoomManager.hpp"
#include "game/shell/TheUIManager.hpp"

namespace everytap {

inline std::string PathOf(const engine::GameObject& _o) {
    std::string path;
    for (const engine::GameObject* o = &_o; o != nullptr; o = o->parent())
        path.insert(0, "/" + o->name());
    return path;
}

class TapWalker {
  public:
    explicit TapWalker(engine::Driver& _driver) : driver(_driver) {}

    // What the player sees change: the screen's state and every object of the room.
    struct Look {
        nlohmann::json state;
        // By object: its path, whether it shows, its picture and its place.
        std::map<const engine::GameObject*, std::tuple<std::string, bool, const void*, long, long>>
            objects;
        bool operator==(const Look&) const = default;
    };

    // Every tap of every ordinary room; "room/object" of each that did not answer.
    std::vector<std::string> WalkEveryRoom() {
        std::vector<std::string> rooms;
        for (auto& room : Rooms()->ListAllRoom)
            if (room && dynamic_cast<game::PuzzleRoom*>(room.get()) == nullptr)
                rooms.push_back(room->gameObject().name());
        for (const std::string& room : rooms) WalkRoom(room);
        return silent;
    }

    std::vector<std::string> silent;

  private:
    game::TheRoomManager* Rooms() { return game::TheRoomManager::GetInstance(); }

    game::Room* RoomNamed(const std::string& _name) {
        if (game::TheRoomManager* rooms = Rooms())
            for (auto& room : rooms->ListAllRoom)
                if (room && room->gameObject().name() == _name) return room.get();
        return nullptr;
    }

    void Frames(int _n) {
        for (int i = 0; i < _n; ++i) driver.step();
    }
    void Seconds(double _s) { Frames(static_cast<int>(_s / driver.frameSeconds() + 0.5)); }

    void Play(const std::string& _moves) {
        std::istringstream script(_moves);
        std::ostringstream out, err;
        EXPECT_EQ(engine::ScriptRunner(driver, out, err).run(script, "every_tap"), 0) << err.str();
    }

    // Back in the house after a tap left it (the final film, the prologue): the game is
    // started again and continued.
    void BackToTheHouse() {
        Play(
            "restart\nwait 3.2\ntap /MenuCanvas/SafeArea/Play\nwait 5\nexpect scene "
            "\"Gameplay\"\n");
    }

    // In `_room`, nothing in front of it.
    bool StandIn(const std::string& _room) {
        if (driver.state()["scene"] != "Gameplay") BackToTheHouse();
        for (int i = 0; i < 4 && !Calm(_room); ++i) {
            driver.key(engine::Key::Escape, true);
            Frames(1);
            driver.key(engine::Key::Escape, false);
            Frames(30);
        }
        if (Calm(_room)) return true;
        game::Room* room = RoomNamed(_room);
        if (room == nullptr) return false;
        Rooms()->Load(room);
        Seconds(2.5);
        return Calm(_room);
    }

    bool Calm(const std::string& _room) {
        const nlohmann::json s = driver.state();
        return s["room"] == _room && s["kind_of_ui"] == "normal_room" && s["popups"].empty() &&
               s["map"] != true && s["notebook"].is_null();
    }

    // Mira beside the object, so the room's camera shows it.
    void WalkUpTo(const engine::GameObject& _o) {
        game::Room* room = Rooms()->CURRENT_ROOM();
        game::Character* mira = room != nullptr ? room->thisCharacter.get() : nullptr;
        if (mira == nullptr) return;
        float x = _o.transform().position().x;
        if (const engine::Transform* left = mira->thisLimiSpaceLeft.get())
            x = std::max(x, left->position().x);
        if (const engine::Transform* right = mira->thisLimiSpaceRight.get())
            x = std::min(x, right->position().x);
        engine::Vec3 at = mira->transform().position();
        at.x = x;
        mira->transform().setPosition(at);
        Seconds(1.5);
    }

    Look LookNow(const std::string& _room) {
        Look look;
        look.state = driver.state();
        for (const char* noise : {"frame", "time", "character", "settled", "music", "online",
                                  "analytics_queued", "hint_offer", "ads", "promotion"})
            look.state.erase(noise);
        game::Room* room = RoomNamed(_room);
        if (room == nullptr) return look;
        // Mira walking and the camera following her are no answer.
        const engine::GameObject* mira =
            room->thisCharacter ? &room->thisCharacter->gameObject() : nullptr;
        const engine::GameObject* camera =
            room->thisRoomCamera ? &room->thisRoomCamera->gameObject() : nullptr;
        std::vector<const engine::GameObject*> open{&room->gameObject()};
        while (!open.empty()) {
            const engine::GameObject* o = open.back();
            open.pop_back();
            if (o == mira || o == camera) continue;
            const auto* sprite = o->getComponent<engine::SpriteRenderer>();
            const engine::Vec3 p = o->transform().position();
            look.objects[o] = {PathOf(*o), o->activeInHierarchy(),
                               sprite ? sprite->sprite.get() : nullptr, std::lround(p.x * 100),
                               std::lround(p.y * 100)};
            for (const engine::GameObject* child : o->children()) open.push_back(child);
        }
        return look;
    }

    void HideNote() {
        if (auto* g = game::MainCode_Gameplay::GetInstance())
            if (engine::GameObject* board = g->thisNoteText.objBoard.get()) board->setActive(false);
    }

    // Taps the object where the player sees it; false when no camera shows it.
    bool TapOn(const engine::GameObject& _o) {
        const auto at = engine::visualCentre(driver.world(), _o);
        if (!at) return false;
        driver.pointer(engine::script::Pointer::Phase::Down, at->x, at->y);
        Frames(1);
        driver.pointer(engine::script::Pointer::Phase::Up, at->x, at->y);
        Frames(1);
        return true;
    }

    // Whether a tap on the object changed what the player sees.
    bool Answers(const std::string& _room, engine::GameObject& _o) {
        HideNote();
        Frames(1);
        const Look before = LookNow(_room);
        const std::string name = PathOf(_o);
        if (!TapOn(_o)) return false;
        Seconds(1.2);
        // A tap that leaves the house (the final film, the prologue) answers; what it left is
        // gone.
        const game::TheUIManager* ui = game::TheUIManager::GetInstance();
        if (ui != nullptr && ui->SCENE_MANAGER.IsLoadingScene()) {
            for (int i = 0; i < 600 && ui->SCENE_MANAGER.IsLoadingScene(); ++i) Frames(1);
            left = true;
            return true;
        }
        const Look after = LookNow(_room);
        if (std::getenv("EVERYTAP_DEBUG") != nullptr) {
            std::cerr << name << ": " << before.state.dump() << "\n -> " << after.state.dump()
                      << "\n";
            for (const auto& [o, was] : before.objects) {
                auto it = after.objects.find(o);
                if (it != after.objects.end() && it->second != was)
                    std::cerr << "   changed " << std::get<0>(was) << "\n";
            }
        }
        return !(after == before);
    }

    // Whether the object lies in the camera's view.
    static bool Shows(const engine::Camera* _camera, const engine::GameObject& _o) {
        if (_camera == nullptr) return false;
        const engine::Vec3 c = _camera->transform().position();
        const engine::Vec3 p = _o.transform().position();
        const engine::Vec2 half = _camera->viewSize() * 0.5f;
        return std::fabs(p.x - c.x) <= half.x && std::fabs(p.y - c.y) <= half.y;
    }

    std::vector<engine::GameObject*> Tappables(const std::string& _room) {
        std::vector<engine::GameObject*> out;
        game::Room* room = RoomNamed(_room);
        if (room == nullptr) return out;
        for (game::Tappable* t : room->gameObject().getComponentsInChildren<game::Tappable>()) {
            if (dynamic_cast<game::CloseUpBackdrop*>(t) != nullptr) continue;
            engine::GameObject& o = t->gameObject();
            const auto* collider = o.getComponent<engine::Collider2D>();
            if (!o.activeInHierarchy() || collider == nullptr || !collider->enabled()) continue;
            out.push_back(&o);
        }
        return out;
    }

    void WalkRoom(const std::string& _room) {
        std::set<std::string> tapped;
        for (int guard = 0; guard < 60; ++guard) {
            if (!StandIn(_room)) {
                ADD_FAILURE() << "cannot stand in " << _room;
                return;
            }
            engine::GameObject* next = nullptr;
            for (engine::GameObject* o : Tappables(_room))
                if (tapped.insert(PathOf(*o)).second) {
                    next = o;
                    break;
                }
            if (next == nullptr) return;
            const std::string name = PathOf(*next);
            WalkUpTo(*next);
            const bool zoomable = [&] {
                const auto* item = next->getComponent<game::Item>();
                return item != nullptr && item->thisItemCameraControl.thisItemCamera &&
                       !item->thisItemCameraControl.isActive();
            }();
            const engine::Handle<engine::GameObject> handle(next);
            left = false;
            if (!Answers(_room, *next)) {
                silent.push_back(name);
                continue;
            }
            if (left) continue;
            if (!zoomable || !handle || driver.state()["kind_of_ui"] != "item_zoom") continue;
            const engine::Handle<engine::Camera> zoom =
                handle->getComponent<game::Item>()->thisItemCameraControl.thisItemCamera;
            // In the close-up the object itself does its main thing, and so does each thing
            // of the close-up's own.
            if (!Answers(_room, *handle.get())) silent.push_back(name + " (close-up)");
            if (left || !zoom || !handle) continue;
            std::vector<engine::Handle<engine::GameObject>> shown;
            for (engine::GameObject* inside : Tappables(_room))
                if (inside != handle.get() && Shows(zoom.get(), *inside))
                    shown.emplace_back(inside);
            for (const auto& inside : shown) {
                // Taking an item may have taken another with it; leaving closes the close-up.
                if (!inside || !inside->activeInHierarchy() ||
                    driver.state()["kind_of_ui"] != "item_zoom")
                    continue;
                const std::string path = PathOf(*inside);
                if (!tapped.insert(path).second) continue;
                if (!Answers(_room, *inside.get())) silent.push_back(path);
                if (left) break;
            }
        }
        ADD_FAILURE() << _room << " never ran out of things to tap";
    }

    engine::Driver& driver;
    // The last tap started another scene.
    bool left = false;
};

}  // namespace everytap
