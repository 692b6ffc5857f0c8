#include "game/items/CollectionItemUI.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/audio/TheAudioManager.hpp"
#include "game/items/CollectionItemButton.hpp"
#include "game/items/ItemScreen.hpp"
#include "game/items/TheCollectionItemManager.hpp"

namespace game {

void CollectionItemUI::Start() {
    engine::Button* page = buPage.get();
    if (page == nullptr) return;
    page->gameObject().setActive(false);
    // Through the current screen: the button may outlive this bar's scene by a frame.
    page->onClick.addListener([] {
        if (ItemScreen* screen = ItemScreen::Current()) screen->InventoryBar().NextPage();
    });
}

void CollectionItemUI::UpdateUI() {
    chosenOffPage = nullptr;
    // A copy: making buttons below adds to the list.
    const auto buttons = LIST_COLLECTION_ITEM_BUTTON;
    for (const auto& entry : buttons) {
        if (CollectionItemButton* button = entry.get()) button->DATA(nullptr);
    }
    const TheCollectionItemManager* manager = TheCollectionItemManager::GetInstance();
    if (manager == nullptr) return;
    // Also a copy: filling a button never changes the inventory, but it is cheap insurance.
    const auto inventory = *manager->thisThePlayerCollectionItem.MAIN_LIST();
    if (buPage.get() != nullptr) {
        // A new item shows where it went: on the last page.
        if (inventory.size() > iShownItems) iPage = std::numeric_limits<int>::max();
        iShownItems = inventory.size();
        ShowPage(inventory);
        return;
    }
    for (const auto& item : inventory) {
        CollectionItemButton* button = CreateNewTrackButton();
        if (button == nullptr) return;
        button->DATA(item.get());
        button->Active(true);
    }
}

void CollectionItemUI::ShowPage(const std::vector<engine::Handle<CollectionItemData>>& _inventory) {
    std::vector<CollectionItemButton*> slots;
    for (const auto& entry : LIST_COLLECTION_ITEM_BUTTON)
        if (CollectionItemButton* button = entry.get()) slots.push_back(button);
    if (slots.empty()) return;
    const std::size_t count = _inventory.size();
    const bool paged = count > slots.size() && slots.size() > 1;
    const std::size_t perPage = paged ? slots.size() - 1 : slots.size();
    iPageCount = paged ? static_cast<int>((count + perPage - 1) / perPage) : 1;
    iPage = std::clamp(iPage, 0, iPageCount - 1);
    const std::size_t first = static_cast<std::size_t>(iPage) * perPage;
    for (std::size_t i = 0; i < perPage && first + i < count; ++i) {
        slots[i]->DATA(_inventory[first + i].get());
        slots[i]->Active(true);
    }
    // The page button takes the last slot's place.
    CollectionItemButton* last = slots.back();
    if (paged)
        last->Active(false);
    else if (last->isDontDestroy)
        last->Active(true);
    if (engine::Button* page = buPage.get()) page->gameObject().setActive(paged);
    if (engine::Text* text = txtPage.get())
        text->text = std::to_string(iPage + 1) + "/" + std::to_string(iPageCount);
}

void CollectionItemUI::NextPage() {
    const TheCollectionItemManager* manager = TheCollectionItemManager::GetInstance();
    if (manager == nullptr || buPage.get() == nullptr) return;
    CollectionItemData* chosen = GetCurrentCollectionDataToChoosed();
    const int next = iPage + 1 < iPageCount ? iPage + 1 : 0;
    for (const auto& entry : LIST_COLLECTION_ITEM_BUTTON)
        if (CollectionItemButton* button = entry.get()) button->DATA(nullptr);
    iPage = next;
    ShowPage(*manager->thisThePlayerCollectionItem.MAIN_LIST());
    chosenOffPage = chosen;
    for (const auto& entry : LIST_COLLECTION_ITEM_BUTTON) {
        CollectionItemButton* button = entry.get();
        if (button != nullptr && chosen != nullptr && button->DATA() == chosen) {
            button->IS_CHOOSING(true);
            chosenOffPage = nullptr;
        }
    }
    TheAudioManager::PlayUISound(TheAudioManager::SoundManager::SOUND::ui_click);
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

void CollectionItemUI::ClickCollectionItemButton(CollectionItemButton* _button) {
    chosenOffPage = nullptr;
    for (const auto& entry : LIST_COLLECTION_ITEM_BUTTON) {
        if (CollectionItemButton* button = entry.get()) button->IS_CHOOSING(button == _button);
    }
}

CollectionItemData* CollectionItemUI::GetCurrentCollectionDataToChoosed() const {
    for (const auto& entry : LIST_COLLECTION_ITEM_BUTTON) {
        const CollectionItemButton* button = entry.get();
        if (button != nullptr && button->isChoosing) return button->DATA();
    }
    return chosenOffPage.get();
}

}  // namespace game
