/*
 * Supplies, by class name, the house rules that the solvability check needs for classes that do
 * not declare one themselves. A table built on demand pairs each name with a rule made of verbs
 * and conditions, and attachPendingRules() notes them on the registry. The reader of the house
 * later finds them there through each component's type.
 */
#include "tools/validate/solvable/PendingRules.hpp"

#include <utility>
#include <vector>

#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"

namespace solvable {

namespace {

using game::HouseRule;
using R = HouseRule;

// Classes whose code is being written beside this change, so their own Reflect cannot carry
// their rule yet. A class whose Reflect attaches a rule keeps that one; move each entry into
// its class's Reflect once the class is in.
std::vector<std::pair<const char*, HouseRule>> pendingRules() {
    // A rule often names the same list twice, once to take the items and once to wait until they
    // are used. Sharing the path keeps both on the same items; if they differed, the opening would
    // wait for items its object never takes.
    const std::string keys = "thisKeyManager.ARRAY_COLLECTION_ITEM_DATA";
    const std::string parts = "thisPartManager.ARRAY_COLLECTION_ITEM_DATA";
    const std::string needs = "thisPartOfItemManager.ARRAY_COLLECTION_ITEM_DATA";
    // A condition qualifies the verb written just before it, so each verb repeats its own. For a
    // Door with isAllwayUnlock true, the first go holds and the take and second go drop out; with
    // it false, only the second go remains, and it waits until the keys are used. The field paths
    // are plain strings, so a misspelt one shows up only when an object of that class is read. Use
    // open for an opening that happens once and follow for one that is set again in each run;
    // inert entries keep harmless classes from being reported as having no rule.
    return {
        // closets and cabinets
        {"Closet", R::closet("strID", "thisOpenStatus", "thisClosetatus")},
        {"CabinetWithNothing", R::thing().toggle("thisCloset")},
        {"CabinetWithKey", R::thing().take(keys).toggle("thisCloset").whenUsed(keys)},
        {"CabinetWithItemRequirement", R::thing().take(needs).follow("thisCloset").whenUsed(needs)},
        {"CabinetWithPassword", R::thing()
                                    .go("thisRoomPuzzle")
                                    .open("thisCloset")
                                    .whenSolved("thisPassword")
                                    .toggle("thisCloset")
                                    .whenSolved("thisPassword")},
        {"CabinetWithCollecteItemAndPuzzle", R::thing()
                                                 .take(parts)
                                                 .go("thisPuzzleRoom")
                                                 .whenUsed(parts)
                                                 .follow("thisCabinet")
                                                 .whenSolved("thisPassword")
                                                 .toggle("thisCabinet")
                                                 .whenSolved("thisPassword")},
        {"ClosetWithCollectionItemTracking",
         R::thing().follow("thisFinalCloset").whenUsed("thisCollectionItemData")},
        {"ClosetWithPasswordTracking",
         R::thing().follow("thisFinalCloset").whenSolved("thisPassword")},
        // multi-part objects
        {"Item313", R::thing().take(parts).follow("thisFinalState").whenUsed(parts)},
        {"ItemWithPartsAndPuzzle", R::thing().take(parts).go("thisPuzzleRoom").whenUsed(parts)},
        {"OldTemple", R::thing().take(parts).end().whenUsed(parts)},
        // doors and gates
        {"Door", R::thing()
                     .go("goToRoom")
                     .whenFlag("isAllwayUnlock")
                     .take(keys)
                     .unlessFlag("isAllwayUnlock")
                     .go("goToRoom")
                     .unlessFlag("isAllwayUnlock")
                     .whenUsed(keys)
                     .follow("thisCloset")
                     .whenUsed(keys)},
        {"DoorWithPassword", R::thing()
                                 .go("thisPasswordUI")
                                 .go("goToRoom")
                                 .whenSolved("thisPassword")
                                 .follow("thisCloset")
                                 .whenSolved("thisPassword")},
        {"MainGate", R::thing()
                         .take("ArrayKeyData")
                         .followEach("ArrayLock", "ArrayKeyData")
                         .open("thisMainGate")
                         .whenUsed("ArrayKeyData")
                         .end()
                         .whenUsed("ArrayKeyData")},
        {"Window", R::thing().take("thisHook")},
        {"Crown", R::thing().take("thisKniteData").follow("thisCloset").whenUsed("thisKniteData")},
        {"Picture17", R::thing()
                          .take("thisCollectionItemData")
                          .follow("thisCloset")
                          .whenUsed("thisCollectionItemData")},
        // zoomables, films and pictures
        {"ItemToPuzzleUI", R::thing().go("GoToRoomPuzzle")},
        {"ItemDragging", R::inert("an object dragged along a rail in its close-up")},
        {"ItemPlayFilm", R::inert("plays a film when tapped")},
        {"PlayFilm", R::inert("a film")},
        {"PlayFilmTrigger", R::inert("starts a film when the character walks in")},
        {"TimeLife", R::inert("hides or removes its own object after a while")},
        {"PictureStory1", R::story()},
        {"PictureStory2_Lorento", R::story()},
        // Its story ends in a full reset: a new game, which the check starts from anyway.
        {"LoadFilmScene", R::inert("opens the story scene, which starts a new house")},
        {"PuzzleIconStatus", R::inert("shows whether a puzzle is solved")},
        // puzzles
        {"PassCard", R::puzzle("isAllowSkip")},
    };
}

}  // namespace

// Must run after the game's types are registered and before a house is read, as the validator's
// main does for --solvable. The table is a temporary that lives until the loop ends, so its rules
// can be moved out; it is built anew on each call.
void attachPendingRules(engine::TypeRegistry& r) {
    for (auto& [name, rule] : pendingRules()) r.note(name, std::move(rule));
}

}  // namespace solvable
