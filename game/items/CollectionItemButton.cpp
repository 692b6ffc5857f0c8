#include "game/items/CollectionItemButton.hpp"

#include "engine/core/game_object.hpp"
#include "engine/scene/reflect.hpp"
#include "game/audio/TheAudioManager.hpp"
#include "game/core/HouseRule.hpp"
#include "game/items/CollectionItemUI.hpp"
#include "game/items/ItemScreen.hpp"

namespace game {

namespace {

using SOUND = TheAudioManager::SoundManager::SOUND;

}  // namespace

// None when the slot has no first child or that child has no image; callers must test for it.
engine::Image* CollectionItemButton::imaICON() const {
    const engine::GameObject* icon = gameObject().child(0);
    return icon != nullptr ? icon->getComponent<engine::Image>() : nullptr;
}

void CollectionItemButton::DATA(CollectionItemData* _value) {
    _data = _value;
    engine::Image* icon = imaICON();
    if (_value == nullptr) {
        if (isDontDestroy) {
            // Zero alpha hides just the icon, so the slot's own image stays on screen.
            if (icon != nullptr) icon->color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
        } else {
            Active(false);
        }
        // An empty slot left chosen could be the first one the bar finds, and would hide a real
        // choice behind it.
        IS_CHOOSING(false);
        return;
    }
    Active(true);
    if (icon != nullptr) {
        // Undoes the zero alpha that emptying a fixed slot leaves on the icon.
        icon->color = engine::Color::white();
        icon->sprite = _value->_sprIcon;
    }
}

void CollectionItemButton::IS_CHOOSING(bool _value) {
    isChoosing = _value;
    // Lit, not dimmed: a darker slot read as one that cannot be used.
    if (engine::GameObject* mark = gameObject().findChild(kChosenMark)) mark->setActive(_value);
}

void CollectionItemButton::Active(bool _active) {
    gameObject().setActive(_active);
}

void CollectionItemButton::ClickMe() {
    CollectionItemData* data = DATA();
    if (data == nullptr) {
        TheAudioManager::PlayUISound(SOUND::ui_back);
        return;
    }
    TheAudioManager::PlayUISound(SOUND::ui_click);
    ItemScreen* screen = ItemScreen::Current();
    if (screen == nullptr) return;
    // data is not null here, so a notebook entry that isn't set can't match an empty slot.
    if (data == screen->InventoryBar().thisMainBookData.get()) {
        screen->ShowMainbook();
    } else if (isChoosing) {
        // A second tap on the chosen item drops the choice, and no name is shown.
        IS_CHOOSING(false);
    } else {
        screen->InventoryBar().ClickCollectionItemButton(this);
        screen->ShowItemName(data->strName);
    }
}

void CollectionItemButton::Awake() {
    buThis = getComponent<engine::Button>();
    if (engine::Button* button = buThis.get()) button->onClick.addListener([this] { ClickMe(); });
    // Emptying a slot that isn't fixed would deactivate it, so just the fixed ones are blanked
    // here.
    if (isDontDestroy) DATA(nullptr);
}

void CollectionItemButton::Start() {
    IS_CHOOSING(false);
}

void CollectionItemButton::Reflect(engine::TypeBuilder<CollectionItemButton>& t) {
    t.field("buThis", &CollectionItemButton::buThis)
        .field("isDontDestroy", &CollectionItemButton::isDontDestroy)
        .field("_data", &CollectionItemButton::_data)
        .field("isChoosing", &CollectionItemButton::isChoosing)
        .method("ClickMe", &CollectionItemButton::ClickMe)
        .note(HouseRule::inert("a button of the inventory bar"));
}

}  // namespace game
