#include "game/assets/RegisterAssets.hpp"

#include "game/assets/CollectionItemData.hpp"
#include "game/assets/CollectionItemDataReflect.hpp"
#include "game/assets/CollectionItemData_DeckCard.hpp"
#include "game/assets/GoldOfferConfig.hpp"
#include "game/assets/HintData.hpp"
#include "game/assets/InfoGame.hpp"
#include "game/assets/ValueCodecs.hpp"
#include "game/core/TheEnumManager.hpp"

namespace game {

void RegisterDataAssets(engine::TypeRegistry& r) {
    using Platform = TheEnumManager::PLATFORM;
    r.enumeration<Platform>("TheEnumManager::PLATFORM", {{"google_play", Platform::google_play},
                                                         {"amazon", Platform::amazon},
                                                         {"appstore_ios", Platform::appstore_ios}});
    using Suit = TheEnumManager::DECK_OF_CARD;
    r.enumeration<Suit>("TheEnumManager::DECK_OF_CARD", {{"diamonds", Suit::diamonds},
                                                         {"clubs", Suit::clubs},
                                                         {"hearts", Suit::hearts},
                                                         {"spade", Suit::spade}});
    using Kind = HintData::KIND_OF_HINT;
    r.enumeration<Kind>("TheHintManager::KIND_OF_HINT", {{"finding_item", Kind::finding_item},
                                                         {"using_item", Kind::using_item},
                                                         {"other", Kind::other}});
    using Product = GoldOfferConfig::PRODUCT;
    r.enumeration<Product>("GoldOfferConfig::PRODUCT", {{"free_coin", Product::free_coin}});

    r.asset<HintData>("HintData", [](engine::TypeBuilder<HintData>& t) {
        t.field("strID", &HintData::strID)
            .field("eKIND_OF_HIND", &HintData::eKIND_OF_HIND)
            .field("sprHint", &HintData::sprHint)
            .field("iPrice", &HintData::iPrice)
            .field("strSubject", &HintData::strSubject)
            .words()
            .field("strNudge", &HintData::strNudge)
            .words()
            .field("strSolution", &HintData::strSolution)
            .words();
    });

    r.asset<CollectionItemData>("CollectionItemData", ReflectCollectionItemData);
    r.asset<CollectionItemData_DeckCard, CollectionItemData>(
        "CollectionItemData_DeckCard", [](engine::TypeBuilder<CollectionItemData_DeckCard>& t) {
            t.field("eDeckOfCard", &CollectionItemData_DeckCard::eDeckOfCard)
                .field("iCardValue", &CollectionItemData_DeckCard::iCardValue);
        });

    r.asset<InfoGame>("InfoGame", [](engine::TypeBuilder<InfoGame>& t) {
        t.field("ePlatform", &InfoGame::ePlatform)
            .field("NAME_GAME", &InfoGame::NAME_GAME)
            .field("strLinkMoreGame", &InfoGame::strLinkMoreGame)
            .field("strLinkLike", &InfoGame::strLinkLike)
            .field("strFacebook", &InfoGame::strFacebook)
            .field("strWebsite", &InfoGame::strWebsite)
            .field("strPrivacyPolicyLink", &InfoGame::strPrivacyPolicyLink)
            .field("strEmailReport", &InfoGame::strEmailReport)
            .field("strPrimaryAds_Id_VideoReward", &InfoGame::strPrimaryAds_Id_VideoReward)
            .field("ListTestDevicesId", &InfoGame::ListTestDevicesId)
            .field("strFallbackAdsId", &InfoGame::strFallbackAdsId)
            .field("LINK_GAME", &InfoGame::LINK_GAME);
    });

    r.asset<GoldOfferConfig>("GoldOfferConfig", [](engine::TypeBuilder<GoldOfferConfig>& t) {
        t.field("eProduct", &GoldOfferConfig::eProduct)
            .field("strDes", &GoldOfferConfig::strDes)
            .words()
            .field("iGemToAdd", &GoldOfferConfig::iGemToAdd);
    });
}

}  // namespace game
