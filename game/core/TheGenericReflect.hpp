#pragma once

#include "engine/scene/reflect.hpp"

namespace game {

// TheGeneric keeps its list behind a shared pointer; files still write it as a plain list
// ("_list") with its cursor.
template <class G>
void ReflectGenericList(engine::TypeBuilder<G>& t) {
    using List = typename G::List;
    t.info().fields.push_back({"_list", &engine::valueType<List>(), [](void* self) -> void* {
                                   return static_cast<G*>(self)->_list.get();
                               }});
    t.field("iCurrentIndex", &G::iCurrentIndex);
}

}  // namespace game
