#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// Splits a story text into its pages.
class TrimText {
  public:
    // Pages are introduced by an asterisk; blank pieces are dropped and the rest trimmed.
    std::vector<std::string> GetArrayString(std::string_view data) const;
};

}  // namespace game
