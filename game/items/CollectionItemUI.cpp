/*
 * Lays the inventory out over the bar's buttons and keeps track of the chosen one. UpdateUI
 * empties the listed buttons and refills them in inventory order, taking each from
 * CreateNewTrackButton, which reuses an empty button before it makes another. The choice lives in
 * the buttons' own isChoosing flags, so a rebuild drops it.
 */
#include "game/items/CollectionItemUI.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/items/CollectionItemButton.hpp"
#include "game/items/TheCollectionItemManager.hpp"

namespace game {

void CollectionItemUI::UpdateUI() {
    // A copy: making buttons below adds to the list.
    const auto buttons = LIST_COLLECTION_ITEM_BUTTON;
    // All buttons are emptied before the first is filled, since CreateNewTrackButton finds free
    // ones by their missing item.
    for (const auto& entry : buttons) {
        if (CollectionItemButton* button = entry.get()) button->DATA(nullptr);
    }
    const TheCollectionItemManager* manager = TheCollectionItemManager::GetInstance();
    if (manager == nullptr) return;
    // Also a copy: filling a button never changes the inventory, but it is cheap insurance.
    const auto inventory = *manager->thisThePlayerCollectionItem.MAIN_LIST();
    for (const auto& item : inventory) {
        // A button that has just received an item no longer counts as empty, so the next call
        // moves on.
        CollectionItemButton* button = CreateNewTrackButton();
        // Without a free button or a template, the remaining items are not shown.
        if (button == nullptr) return;
        button->DATA(item.get());
        button->Active(true);
    }
}

CollectionItemButton* CollectionItemUI::CreateNewTrackButton() {
    for (const auto& entry : LIST_COLLECTION_ITEM_BUTTON) {
        CollectionItemButton* button = entry.get();
        if (button != nullptr && button->DATA() == nullptr) return button;
    }
    const engine::GameObject* sample = objTrackButtonSample.get();
    if (sample == nullptr) return nullptr;
    engine::Transform* parent = tranTrackButtonParent.get();
    engine::GameObject* made =
        engine::Instantiate(*sample, parent != nullptr ? &parent->gameObject() : nullptr);
    if (made == nullptr) return nullptr;
    made->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* rect = made->getComponent<engine::RectTransform>()) {
        // With 3 per row and 4 buttons already made, the next gets column 1 and row 1, and the
        // default steps move it by (-120, -120). With 0 per row the column keeps growing and the
        // division is avoided.
        const int column = iButtonsPerRow > 0 ? iMadeButtons % iButtonsPerRow : iMadeButtons;
        const int row = iButtonsPerRow > 0 ? iMadeButtons / iButtonsPerRow : 0;
        rect->anchoredPosition +=
            vButtonStep * static_cast<float>(column) + vRowStep * static_cast<float>(row);
    }
    // Counts buttons made from the template, not those placed in the scene, so the first one made
    // sits exactly at the template's place.
    ++iMadeButtons;
    CollectionItemButton* button = made->getComponent<CollectionItemButton>();
    AddToListCollectionItemButton(button);
    return button;
}

void CollectionItemUI::AddToListCollectionItemButton(CollectionItemButton* _button) {
    if (_button == nullptr) return;
    const engine::Handle<CollectionItemButton> handle(_button);
    if (std::find(LIST_COLLECTION_ITEM_BUTTON.begin(), LIST_COLLECTION_ITEM_BUTTON.end(), handle) ==
        LIST_COLLECTION_ITEM_BUTTON.end())
        LIST_COLLECTION_ITEM_BUTTON.push_back(handle);
}

// Passing null leaves no button chosen.
void CollectionItemUI::ClickCollectionItemButton(CollectionItemButton* _button) {
    for (const auto& entry : LIST_COLLECTION_ITEM_BUTTON) {
        if (CollectionItemButton* button = entry.get()) button->IS_CHOOSING(button == _button);
    }
}

CollectionItemData* CollectionItemUI::GetCurrentCollectionDataToChoosed() const {
    for (const auto& entry : LIST_COLLECTION_ITEM_BUTTON) {
        const CollectionItemButton* button = entry.get();
        if (button != nullptr && button->isChoosing) return button->DATA();
    }
    return nullptr;
}

}  // namespace game
