#pragma once

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "game/assets/CollectionItemData.hpp"

namespace game {

class CollectionItemButton;

// The inventory bar (MainCode_Gameplay::CollectionItemUI): one button per carried item, in
// the order collected, and the chosen item. Buttons placed in the scene are used first; more
// are made from the template when the inventory outgrows them.
class CollectionItemUI {
  public:
    // The notebook's entry: tapping it opens the notebook instead of choosing it.
    engine::Handle<CollectionItemData> thisMainBookData;
    engine::Handle<engine::GameObject> objTrackButtonSample;
    engine::Handle<engine::Transform> tranTrackButtonParent;
    std::vector<engine::Handle<CollectionItemButton>> LIST_COLLECTION_ITEM_BUTTON;
    // Where buttons made from the template go: the template's own place, then one step per
    // button made, wrapping to the next row after iButtonsPerRow (0: never).
    engine::Vec2 vButtonStep{0.0f, -120.0f};
    engine::Vec2 vRowStep{-120.0f, 0.0f};
    int iButtonsPerRow = 0;

    // Empties every button, then fills them in order from the inventory. No item stays
    // chosen.
    void UpdateUI();
    // The first empty button, or a new one.
    CollectionItemButton* CreateNewTrackButton();
    // Ignores a button already listed.
    void AddToListCollectionItemButton(CollectionItemButton* _button);
    // Only _button is chosen afterwards.
    void ClickCollectionItemButton(CollectionItemButton* _button);
    // The item of the first chosen button, or none.
    CollectionItemData* GetCurrentCollectionDataToChoosed() const;

  private:
    int iMadeButtons = 0;
};

}  // namespace game
