/*
 * Gives the type registry the scenery types under string names, together with their base types
 * where one is named. Plain data goes in as records, the enum as name and value pairs, and the
 * behaviours as components. A new scenery component needs its own entry here to join this set.
 */
#include "game/scenery/RegisterSceneryTypes.hpp"

#include "engine/scene/reflect.hpp"
#include "game/core/TheGenericReflect.hpp"
#include "game/scenery/CabinetWithItemRequirement.hpp"
#include "game/scenery/CabinetWithKey.hpp"
#include "game/scenery/CabinetWithNothing.hpp"
#include "game/scenery/Closet.hpp"
#include "game/scenery/ClosetWithCollectionItemTracking.hpp"
#include "game/scenery/Door.hpp"
#include "game/scenery/ItemParts.hpp"
#include "game/scenery/ItemPlayFilm.hpp"
#include "game/scenery/MainGate.hpp"
#include "game/scenery/PassCard.hpp"
#include "game/scenery/PasswordDriven.hpp"
#include "game/scenery/Picture17.hpp"
#include "game/scenery/PictureStory1.hpp"
#include "game/scenery/PlayFilm.hpp"
#include "game/scenery/Window.hpp"

namespace game {

void RegisterSceneryTypes(engine::TypeRegistry& r) {
    // The fields are described on the spot, in contrast to the components below, which are given
    // only a name and a base.
    r.record<Closet::ObjStatus>("Closet::ObjStatus", [](auto& t) {
        t.field("objObjectStatus", &Closet::ObjStatus::objObjectStatus)
            .field("objShowing", &Closet::ObjStatus::objShowing)
            .field("auSound", &Closet::ObjStatus::auSound);
    });
    r.component<Closet>("Closet");

    // --- furniture ---
    r.component<CabinetWithNothing, Item>("CabinetWithNothing");
    r.component<CabinetWithKey, CabinetWithNothing>("CabinetWithKey");
    r.component<CabinetWithItemRequirement, CabinetWithNothing>("CabinetWithItemRequirement");
    r.component<ClosetWithCollectionItemTracking>("ClosetWithCollectionItemTracking");
    r.component<Item313, ItemPartManager>("Item313");
    r.component<OldTemple, ItemPartManager>("OldTemple");
    // The second type repeats the base given to ComponentT in the class declaration, so a change
    // of base has to be made in both places.
    r.component<CabinetWithPassword, CabinetWithNothing>("CabinetWithPassword");
    // Despite its name this one builds on ItemPartManager, not on CabinetWithNothing, because its
    // first stage is collecting parts.
    r.component<CabinetWithCollecteItemAndPuzzle, ItemPartManager>(
        "CabinetWithCollecteItemAndPuzzle");
    // No base is named because this component is not a closet itself; it holds a handle to the one
    // it controls.
    r.component<ClosetWithPasswordTracking>("ClosetWithPasswordTracking");
    r.component<ItemWithPartsAndPuzzle, ItemPartManager>("ItemWithPartsAndPuzzle");
    r.component<ItemToPuzzleUI, Item>("ItemToPuzzleUI");
    r.component<ItemDragging, Item>("ItemDragging");

    // --- doors and gates ---
    r.component<Door, Item>("Door");
    r.component<DoorWithPassword, Door>("DoorWithPassword");
    r.component<MainGate, Item>("MainGate");
    r.component<Window, Item>("Window");
    r.component<Crown, Item>("Crown");

    // --- films and pictures ---
    using ACTIVE = TimeLife::ACTIVE;
    // The strings are written by hand beside the values, so a new enumerator needs its own pair
    // here.
    r.enumeration<ACTIVE>("TimeLife::ACTIVE",
                          {{"DESTROY", ACTIVE::DESTROY}, {"ACTIVE", ACTIVE::ACTIVE}});
    r.component<PlayFilm>("PlayFilm");
    r.component<PlayFilmTrigger>("PlayFilmTrigger");
    r.component<TimeLife>("TimeLife");
    r.component<ItemPlayFilm, Item>("ItemPlayFilm");
    r.component<PictureStory1>("PictureStory1");
    // Its Reflect lists only the film and the board; the base named here links it to the camera,
    // text and button fields of PictureStory1.
    r.component<PictureStory2_Lorento, PictureStory1>("PictureStory2_Lorento");
    r.component<Picture17, Item>("Picture17");
    r.component<LoadFilmScene>("LoadFilmScene");

    // --- the card lock and the puzzle markers ---
    r.record<PassCard::SpriteCardManager>("PassCard::SpriteCardManager",
                                          [](auto& t) { ReflectGenericList(t); });
    // The card lock is itself a Password, which is what lets the puzzle-driven scenery above refer
    // to it through a Password handle.
    r.component<PassCard, Password>("PassCard");
    r.component<PuzzleIconStatus>("PuzzleIconStatus");
}

}  // namespace game
