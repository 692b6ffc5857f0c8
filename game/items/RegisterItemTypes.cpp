/*
 * Makes the item types known to the type registry under the names given here. The components are
 * registered by type and name alone, while the record has its fields listed on the spot.
 */
#include "game/items/RegisterItemTypes.hpp"

#include "engine/scene/reflect.hpp"
#include "game/items/CollectionItem.hpp"
#include "game/items/CollectionItemButton.hpp"
#include "game/items/CollectionItemObjTracking.hpp"
#include "game/items/TheCollectionItemManager.hpp"
#include "game/items/ThePartOfItemManager.hpp"

namespace game {

void RegisterItemTypes(engine::TypeRegistry& r) {
    r.component<CollectionItem>("CollectionItem");
    r.component<TheCollectionItemManager>("TheCollectionItemManager");
    r.component<CollectionItemButton>("CollectionItemButton");
    // A record and not a component: its two arrays are described in this function, so a new field
    // must be added here as well.
    r.record<ThePartOfItemManager>("ThePartOfItemManager", [](auto& t) {
        t.field("ARRAY_COLLECTION_ITEM_DATA", &ThePartOfItemManager::ARRAY_COLLECTION_ITEM_DATA)
            .field("ARRAY_OBJ_PART_OF_ITEM", &ThePartOfItemManager::ARRAY_OBJ_PART_OF_ITEM);
    });
    r.component<CollectionItemObjTracking>("CollectionItemObjTracking");
}

}  // namespace game
