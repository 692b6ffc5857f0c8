#pragma once

#include <string>

#include "engine/core/handle.hpp"
#include "engine/platform/safe_value.hpp"

namespace game {

// An offer record (a data asset); the free-gold offer is the one whose product is free_coin.
// Granting the gold (Get) is built with the economy code, which owns the balance's changes.
struct GoldOfferConfig : engine::Trackable {
    enum class PRODUCT : int { free_coin = 0 };

    PRODUCT eProduct = PRODUCT::free_coin;
    // Shown on the shop's free-gold row.
    std::string strDes;
    // Kept disguised in memory like the balance it is added to.
    engine::SafeInt iGemToAdd = 0;

    const std::string& strDES() const { return strDes; }
    int iGEM_TO_ADD() const { return iGemToAdd; }
    // Adds the offer's gold to the balance, announces it and plays the coin sound.
    void Get() const;
};

}  // namespace game
