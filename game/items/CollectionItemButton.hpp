#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "game/assets/CollectionItemData.hpp"

namespace game {

// One slot of the inventory bar. Its first child's image shows the item's icon; its child
// "chosen", a bright frame, shows while the item is chosen.
class CollectionItemButton : public engine::ComponentT<CollectionItemButton> {
  public:
    static constexpr const char* kChosenMark = "chosen";

    // Taken when it is created.
    engine::Handle<engine::Button> buThis;
    // A fixed slot: stays visible (blank) when empty.
    bool isDontDestroy = false;
    engine::Handle<CollectionItemData> _data;
    bool isChoosing = false;

    CollectionItemData* DATA() const { return _data.get(); }
    void DATA(CollectionItemData* _value);
    bool IS_CHOOSING() const { return isChoosing; }
    void IS_CHOOSING(bool _value);
    engine::Image* imaICON() const;
    void Active(bool _active);
    void ClickMe();

    void Awake() override;
    void Start() override;

    static void Reflect(engine::TypeBuilder<CollectionItemButton>& t);
};

}  // namespace game
