/*
 * Shows the first page and hides the others, skipping null handles.
 */
#include "game/shell/Tutorial.hpp"

namespace game {

void Tutorial::OnEnable() {
    for (std::size_t i = 0; i < ListPages.size(); ++i) {
        if (engine::GameObject* page = ListPages[i].get()) page->setActive(i == 0);
    }
}

}  // namespace game
