#pragma once

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "game/assets/CollectionItemData.hpp"

namespace game {

class CollectionItemButton;

// The inventory bar (MainCode_Gameplay::CollectionItemUI): one button per carried item, in
// the order collected, and the chosen item. Buttons placed in the scene are used first. When
// the inventory outgrows them, a bar with a page button pages: the last slot's place turns the
// page and the others show one page of items. Without one, more buttons are made from the
// template.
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
    // Over the last slot; shown only while there is more than one page. Its text says which.
    engine::Handle<engine::Button> buPage;
    engine::Handle<engine::Text> txtPage;

    // Lets the page button turn the pages.
    void Start();

    // Empties every button, then fills them in order from the inventory. No item stays
    // chosen.
    void UpdateUI();
    // The first empty button, or a new one.
    CollectionItemButton* CreateNewTrackButton();
    // Ignores a button already listed.
    void AddToListCollectionItemButton(CollectionItemButton* _button);
    // Only _button is chosen afterwards.
    void ClickCollectionItemButton(CollectionItemButton* _button);
    // The item of the first chosen button, else the chosen item of a page not shown, or none.
    CollectionItemData* GetCurrentCollectionDataToChoosed() const;
    // The next page (after the last, the first); the chosen item stays chosen.
    void NextPage();
    int PAGE() const { return iPage; }
    int PAGE_COUNT() const { return iPageCount; }

  private:
    // Fills the buttons with one page of `inventory`, the page button in the last one's place.
    void ShowPage(const std::vector<engine::Handle<CollectionItemData>>& _inventory);

    int iMadeButtons = 0;
    // The chosen item while its page is not shown.
    engine::Handle<CollectionItemData> chosenOffPage;
    int iPage = 0;
    int iPageCount = 1;
    std::size_t iShownItems = 0;
};

}  // namespace game
