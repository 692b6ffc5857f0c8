#pragma once

namespace engine {
class StateKeys;
}

namespace game {

// Adds `gold` and `mode` to the headless driver's state line, both null while there is no
// data manager, and the player's needs from the preferences: `text_scale` (the scale every
// text is drawn at), `reduced_motion` and `captions`, and `caption`, the caption showing now
// (null when none).
void AddDataStateKeys(engine::StateKeys& _keys);

// The driver's state keys of the exploration: where the player is, what the screen shows and
// what they carry. Each is null while its manager does not exist.
//   room, previous_room   object names of the current and previous room
//   kind_of_ui            the kind of screen: normal_room, item_zoom, puzzle_room, show_mainbook
//   camera                the kind of the camera in front
//   character             {"x", "y", "status"} of the current room's character
//   settled               the scene's first second is over
//   map, notebook         the map is open; the notebook's page while it is open
//   note                  the note board's text while it shows
//   inventory, chosen     item ids in the bar's order; the chosen item
//   collected, used       the player record's item lists
//   rooms_entered         the player record's rooms entered, one entry per entry
void AddExplorationStateKeys(engine::StateKeys& _keys);

// The driver's state keys of the puzzles, null while their manager does not exist.
//   puzzle   id of the current puzzle while a puzzle view is open
//   solved   the player record's unlocked puzzles, in the order solved
void AddPuzzleStateKeys(engine::StateKeys& _keys);

// The driver's state keys of the scenery:
//   closets     {strID: open} for every closet that keeps its state
//   films       object names of the films that have played to their end in this scene run
//   gate_locks  the main gate's keys whose lock holds them, in the gate's order
// Each is null while the gameplay scene is not running.
void AddSceneryStateKeys(engine::StateKeys& _keys);

// The driver's state keys of the hints:
//   hint_offer      id of the hint the hint popup would offer now; null when none (or no
//                   hint manager)
//   hints_shown     the player record's bought hints, in the order bought
//   hints_skipped   the player record's retired hints
void AddHintStateKeys(engine::StateKeys& _keys);

// The driver's state key of the promotion list:
//   promotion   names of the rows of the list panels that show, in order
void AddPromotionStateKeys(engine::StateKeys& _keys);

}  // namespace game
