#pragma once

#include "engine/scene/reflect_fwd.hpp"

// The shell's registration in parts, each in a file of its own so that they compile apart.
namespace game {

// The popups, the UI manager with its scene loader, and the enumerations they use.
void RegisterShellPopupTypes(engine::TypeRegistry& registry);
// The menu, intro, story and end scenes' controllers, and analytics, captions and fitting to
// the screen.
void RegisterShellSceneTypes(engine::TypeRegistry& registry);

}  // namespace game
