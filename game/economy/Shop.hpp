#pragma once

#include "engine/core/component.hpp"

namespace game {

// Marks the shop popup, which hosts the free-gold row; it has no behaviour of its own.
class Shop : public engine::ComponentT<Shop> {};

}  // namespace game
