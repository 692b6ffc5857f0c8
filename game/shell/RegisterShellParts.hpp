#pragma once

#include "engine/scene/reflect_fwd.hpp"

// The shell's registration in parts, each in a file of its own so that they compile apart.
namespace game {

// The popups, the UI manager with its scene loader, and the enumerations they use.
void RegisterShellPopupTypes(engine::TypeRegistry& registry);
// The menu, intro, story and end scenes' controllers.
void RegisterShellSceneTypes(engine::TypeRegistry& registry);
// Analytics, captions and fitting to the screen.
void RegisterShellScreenTypes(engine::TypeRegistry& registry);

}  // namespace game
