#pragma once

// The small house of the exploration tests, furnished by each test: closets with their open
// and closed looks, furniture to tap, restarts on the same data folder.

#include <functional>
#include <string>

#include "engine/core/camera.hpp"
#include "engine/core/physics2d.hpp"
#include "engine/platform/preference_store.hpp"
#include "game/items/CollectionItemButton.hpp"
#include "game/scenery/Closet.hpp"
#include "game/scenery/PlayFilm.hpp"
#include "tests/game/exploration/HouseFixture.hpp"

namespace scenerytest {

class SceneryTest : public exploretest::HouseTest {
  protected:
    // Managers and the gameplay scene with the furniture `furnish` adds, past the settle time,
    // in the yard.
    void Open(const std::function<void()>& furnish) {
        furnishing = furnish;
        StartManagers();
        Step(4);
        LoadGameplay(furnishing);
        StepSeconds(1.2f);
        Sounds();
    }
    // Saves, then starts over in a new world from what is on disk, with the same furniture.
    void Restart() {
        data->Save();
        Step(3);
        Open(furnishing);
    }

    engine::GameObject& Room(const std::string& name) { return RoomNamed(name)->gameObject(); }
    // A tappable object in a room, one unit square, at a point of that room's view.
    engine::GameObject& Place(const std::string& room, const std::string& name, engine::Vec2 at) {
        const float x = RoomNamed(room)->thisRoomCamera->transform().position().x;
        engine::GameObject& o = Obj(name, &Room(room), {x + at.x, at.y, 0});
        o.addComponent<engine::BoxCollider2D>();
        return o;
    }
    // A closet under `parent` with an open and a closed leaf, one thing inside, and a sound
    // for each state.
    game::Closet& MakeCloset(engine::GameObject& parent, const std::string& id) {
        engine::GameObject& o = Obj("closet", &parent);
        auto& closet = o.addComponent<game::Closet>();
        closet.strID = id;
        closet.thisOpenStatus.objObjectStatus = &Obj("open", &o);
        closet.thisOpenStatus.objShowing = {&Obj("inside", &o)};
        closet.thisOpenStatus.auSound = Clip("open:" + parent.name());
        closet.thisClosetatus.objObjectStatus = &Obj("closed", &o);
        closet.thisClosetatus.auSound = Clip("close:" + parent.name());
        return closet;
    }
    static bool IsOpen(const game::Closet& closet) {
        return closet.isOpening() && !closet.thisClosetatus.isShowing() &&
               closet.thisOpenStatus.objShowing[0]->activeSelf();
    }

    // A one-second film on a child of `parent`, its player on a child of its own.
    game::PlayFilm& MakeFilm(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& o = Obj(name, &parent);
        auto& film = o.addComponent<game::PlayFilm>();
        engine::GameObject& reel = Obj("reel", &o);
        auto& player = reel.addComponent<engine::FilmPlayer>();
        player.duration = 1.0f;
        film.thisFilmPlayer = &player;
        return film;
    }

    // A tap on an object of the current room, through the room's camera (or the close-up
    // while it is shown).
    void Touch(const engine::GameObject& o) {
        const engine::Vec3 p = o.transform().position();
        const engine::Camera* camera = Current()->thisRoomCamera.get();
        const game::KindOfCamera* front = gameplay->thisCameraManager.GetCurrentActiveCamera();
        if (front != nullptr && front->getComponent<engine::Camera>() != nullptr)
            camera = front->getComponent<engine::Camera>();
        TapWorld(*camera, {p.x, p.y});
    }
    void Choose(const std::string& id) {
        game::CollectionItemButton* slot = SlotOf(id);
        ASSERT_NE(slot, nullptr) << id;
        if (Chosen() != id) Click(slot->buThis);
    }
    void Use(const std::string& id) {
        game::TheEventManager::PostCollectionItemEvent(
            game::TheEventManager::COLLECTION_ITEM_EVENTS::use_item, Def(id));
    }
    bool NoteShown() { return ShownObject(gameplay->thisNoteText.objBoard); }
    void HideNote() { gameplay->thisNoteText.objBoard->setActive(false); }
    int Stored(const std::string& id) { return engine::preferences().getInt(id, -1); }

    std::function<void()> furnishing;
};

}  // namespace scenerytest
