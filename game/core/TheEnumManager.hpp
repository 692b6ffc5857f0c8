#pragma once

namespace game {

// Enumerations shared by several parts; the numbers are fixed because scenes and saved data
// store them.
class TheEnumManager {
  public:
    TheEnumManager() = delete;

    // The store a build targets.
    enum class PLATFORM : int { google_play = 0, amazon = 1, appstore_ios = 2 };
    // The suit of a playing-card item.
    enum class DECK_OF_CARD : int { diamonds = 0, clubs = 1, hearts = 2, spade = 3 };
};

}  // namespace game
