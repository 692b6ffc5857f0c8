#pragma once

#include <string>

namespace engine {
class Component;
}

namespace game {

class CollectionItemUI;

// What the items ask of the screen that shows them: the inventory bar, the note board and
// the notebook. The gameplay screen implements it, so the items never depend on that screen.
class ItemScreen {
  public:
    // The screen showing the items, or nullptr while there is none (or once its component is
    // destroyed).
    static ItemScreen* Current();

    virtual CollectionItemUI& InventoryBar() = 0;
    // Shows an item's name on the note board.
    virtual void ShowItemName(const std::string& _name) = 0;
    virtual void ShowMainbook() = 0;

  protected:
    ItemScreen() = default;
    ItemScreen(const ItemScreen&) = default;
    ItemScreen& operator=(const ItemScreen&) = default;
    ~ItemScreen() = default;

    // Makes this the current screen for as long as `_component` (the screen's own component)
    // lives.
    void BecomeCurrent(engine::Component& _component);
};

}  // namespace game
