#pragma once

namespace engine {
class StateKeys;
}

namespace game {

// The driver's state keys of the scenery:
//   closets     {strID: open} for every closet that keeps its state
//   films       object names of the films that have played to their end in this scene run
//   gate_locks  the main gate's keys whose lock holds them, in the gate's order
// Each is null while the gameplay scene is not running.
void AddSceneryStateKeys(engine::StateKeys& _keys);

}  // namespace game
