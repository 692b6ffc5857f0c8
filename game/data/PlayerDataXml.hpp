#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/data/ThePlayerData.hpp"

namespace game {

// The player record as the XML document stored in the player-data file: the declaration,
// the root ThePlayerData with the schema namespace declarations, one element per field in
// field order. Readers of older or newer files get the defaults for what is missing and skip
// what they do not know.
class PlayerDataXml {
  public:
    PlayerDataXml() = delete;

    static std::string Write(const ThePlayerData& _data);
    // A record built from the defaults and the elements present; none (and the reason in
    // `_error`) for text that is not such a document or holds a value of the wrong form.
    static std::optional<ThePlayerData> Read(std::string_view _xml, std::string* _error = nullptr);

    // Shortest decimal text that reads back to the same float; NaN and infinities as the XML
    // Schema writes them.
    static std::string FormatFloat(float _value);
    static std::optional<float> ParseFloat(std::string_view _text);
};

}  // namespace game
