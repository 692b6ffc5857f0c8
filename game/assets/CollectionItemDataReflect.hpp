#pragma once

#include "engine/scene/reflect.hpp"
#include "game/assets/CollectionItemData.hpp"
#include "game/assets/HintData.hpp"

namespace game {

// The fields of an item definition as its files name them, in their order. The data-asset
// registration uses it: r.asset<CollectionItemData>("CollectionItemData",
// ReflectCollectionItemData).
inline void ReflectCollectionItemData(engine::TypeBuilder<CollectionItemData>& t) {
    t.field("isOnlyOneTimeToUse", &CollectionItemData::isOnlyOneTimeToUse)
        .field("strId", &CollectionItemData::strId)
        .field("strName", &CollectionItemData::strName)
        .words()
        .field("_sprIcon", &CollectionItemData::_sprIcon)
        .field("_sprIcon_Placed", &CollectionItemData::_sprIcon_Placed)
        .field("isPage", &CollectionItemData::isPage)
        .field("thisHint_Finding", &CollectionItemData::thisHint_Finding)
        .field("thisHint_Using", &CollectionItemData::thisHint_Using)
        .field("auCollect", &CollectionItemData::auCollect)
        .field("auUse", &CollectionItemData::auUse);
}

}  // namespace game
