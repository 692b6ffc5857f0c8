#include "game/items/ItemScreen.hpp"

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

namespace {

// A handle, so a screen whose object is gone reads as none rather than dangling.
engine::Handle<engine::Component> gScreenComponent;
ItemScreen* gScreen = nullptr;

}  // namespace

ItemScreen* ItemScreen::Current() {
    return gScreenComponent.get() != nullptr ? gScreen : nullptr;
}

void ItemScreen::BecomeCurrent(engine::Component& _component) {
    gScreenComponent = &_component;
    gScreen = this;
}

}  // namespace game
