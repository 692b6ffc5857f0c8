#pragma once

#include "game/assets/CollectionItemData.hpp"
#include "game/core/TheEnumManager.hpp"

namespace game {

// A playing-card item. The suit and value are data for the designer; no code reads them.
struct CollectionItemData_DeckCard : CollectionItemData {
    TheEnumManager::DECK_OF_CARD eDeckOfCard = TheEnumManager::DECK_OF_CARD::diamonds;
    int iCardValue = 0;
};

}  // namespace game
