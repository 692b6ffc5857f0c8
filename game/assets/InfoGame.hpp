#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/platform/safe_value.hpp"
#include "game/core/TheEnumManager.hpp"

namespace game {

// The per-store record of links, contact address and advertising ids: a data asset, one per
// store. The links are private to the record: only its own open operations use them.
class InfoGame : public engine::Trackable {
  public:
    TheEnumManager::PLATFORM ePlatform = TheEnumManager::PLATFORM::google_play;
    // Used in the contact mail subject.
    std::string NAME_GAME;

    std::string strLinkMoreGame;
    std::string strLinkLike;
    std::string strFacebook;
    std::string strWebsite;
    std::string strPrivacyPolicyLink;

    std::string strEmailReport;
    // Disguised in memory; the advertising manager reads them as plain text.
    engine::SafeString strPrimaryAds_Id_VideoReward;
    std::vector<std::string> ListTestDevicesId;
    engine::SafeString strFallbackAdsId;
    // Store links of the games of the series: entry 0 the first game, entry 1 the second.
    std::vector<std::string> LINK_GAME;
};

}  // namespace game
