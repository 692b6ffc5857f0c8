/*
 * Checks that JSON text becomes typed game data, and that wrong text is refused with a message
 * naming the mistake. The fixture fills a type registry with the engine's types and the game's
 * data assets, then puts an asset loader over a temporary content folder. A test writes files into
 * that folder, loads them by their path inside it and compares the fields that come out.
 * Complaints from the loads gather in one shared list, so a test that looks for a particular
 * message clears the list before each load.
 */
#include "game/assets/RegisterAssets.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/scene/assets.hpp"
#include "engine/scene/engine_types.hpp"
#include "game/assets/CollectionItemData.hpp"
#include "game/assets/CollectionItemData_DeckCard.hpp"
#include "game/assets/GoldOfferConfig.hpp"
#include "game/assets/HintData.hpp"
#include "game/assets/InfoGame.hpp"
#include "tests/support/TempDir.hpp"

namespace {

// The loader is built from the registry and the folder, so both are declared above it: members are
// destroyed in reverse order, and the loader goes before the things it was given.
class DataAssetsTest : public ::testing::Test {
  protected:
    DataAssetsTest() {
        engine::RegisterEngineTypes(registry);
        game::RegisterDataAssets(registry);
        assets = std::make_unique<engine::Assets>(registry, root.path());
    }
    void write(const std::string& path, const std::string& text) { root.write(path, text); }

    oldhouse_test::TempContent root;
    engine::TypeRegistry registry;
    std::unique_ptr<engine::Assets> assets;
    engine::Problems problems;
};

TEST_F(DataAssetsTest, OneFileOfEachKindLoads) {
    // The key is spelled eKIND_OF_HIND, like the field, although the enum is KIND_OF_HINT. The
    // last case of WrongValuesAreCaught expects the other spelling to be refused.
    write("hints/hf_key.hint.json",
          R"({"type": "HintData", "strID": "hf_key", "eKIND_OF_HIND": "using_item",
                                       "iPrice": 5})");
    // The comment line inside the JSON is deliberate: the load must accept it without a problem.
    // The flag is written as false because the card below, which leaves the key out, ends up with
    // true.
    write("items/key.item.json", R"({
        // an ordinary item
        "type": "CollectionItemData", "strId": "key", "strName": "Iron key", "isOnlyOneTimeToUse": false})");
    write("items/card.item.json", R"({"type": "CollectionItemData_DeckCard", "strId": "card_hearts",
                                     "eDeckOfCard": "hearts", "iCardValue": 12})");
    // The file name says google and the text says amazon, so the platform check proves that the
    // value comes from the text.
    write("stores/google.info.json",
          R"({"type": "InfoGame", "ePlatform": "amazon", "NAME_GAME": "The Old House",
        "strEmailReport": "help@example.org", "strPrimaryAds_Id_VideoReward": "unit-1",
        "ListTestDevicesId": ["d1", "d2"], "LINK_GAME": ["a", "b"]})");
    write("offers/free.offer.json", R"({"type": "GoldOfferConfig", "eProduct": "free_coin",
                                       "strDes": "Watch a video for 25 gold", "iGemToAdd": 25})");

    auto hint = assets->load<game::HintData>("hints/hf_key.hint.json", problems);
    auto item = assets->load<game::CollectionItemData>("items/key.item.json", problems);
    auto card = assets->load<game::CollectionItemData_DeckCard>("items/card.item.json", problems);
    auto info = assets->load<game::InfoGame>("stores/google.info.json", problems);
    auto offer = assets->load<game::GoldOfferConfig>("offers/free.offer.json", problems);
    // One check covers all five loads because they share the list; a failure prints everything
    // that was gathered.
    ASSERT_TRUE(problems.empty()) << problems.format();

    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->strID, "hf_key");
    EXPECT_EQ(hint->eKIND_OF_HIND, game::HintData::KIND_OF_HINT::using_item);
    EXPECT_EQ(hint->iPrice, 5);
    EXPECT_FALSE(hint->sprHint);

    ASSERT_TRUE(item);
    EXPECT_EQ(item->strId, "key");
    EXPECT_EQ(item->strName, "Iron key");
    EXPECT_FALSE(item->isOnlyOneTimeToUse);

    ASSERT_TRUE(card);
    EXPECT_EQ(card->strId, "card_hearts");
    EXPECT_EQ(card->eDeckOfCard, game::TheEnumManager::DECK_OF_CARD::hearts);
    EXPECT_EQ(card->iCardValue, 12);
    EXPECT_TRUE(card->isOnlyOneTimeToUse);
    // A card is an item wherever an item is asked for.
    EXPECT_EQ(assets->load<game::CollectionItemData>("items/card.item.json", problems).get(),
              card.get());

    ASSERT_TRUE(info);
    EXPECT_EQ(info->ePlatform, game::TheEnumManager::PLATFORM::amazon);
    EXPECT_EQ(info->NAME_GAME, "The Old House");
    EXPECT_EQ(info->strPrimaryAds_Id_VideoReward.get(), "unit-1");
    EXPECT_THAT(info->ListTestDevicesId, ::testing::ElementsAre("d1", "d2"));
    EXPECT_THAT(info->LINK_GAME, ::testing::ElementsAre("a", "b"));

    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->eProduct, game::GoldOfferConfig::PRODUCT::free_coin);
    EXPECT_EQ(offer->iGemToAdd.get(), 25);
    EXPECT_EQ(offer->strDes, "Watch a video for 25 gold");
}

// The picture is named by its path from the content folder, and loading the hint must bring the
// image in with it.
TEST_F(DataAssetsTest, AHintPointsAtItsPicture) {
    // The smallest valid PNG: one transparent pixel.
    const unsigned char png[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
        0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
        0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0B, 0x49, 0x44, 0x41, 0x54, 0x78,
        0x9C, 0x63, 0x60, 0x00, 0x02, 0x00, 0x00, 0x05, 0x00, 0x01, 0x7A, 0x5E, 0xAB, 0x3F,
        0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    // An ofstream does not create folders, so art has to exist before the picture is opened for
    // writing.
    std::filesystem::create_directories(root / "art");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the hint is loaded. Binary mode keeps bytes such as 0x0A from being changed where text mode
    // translates line ends.
    std::ofstream(root / "art/hint.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png), sizeof png);
    write("hints/h.hint.json", R"({"type": "HintData", "strID": "h", "sprHint": "art/hint.png"})");
    auto hint = assets->load<game::HintData>("hints/h.hint.json", problems);
    ASSERT_TRUE(hint) << problems.format();
    ASSERT_TRUE(hint->sprHint);
    EXPECT_EQ(hint->sprHint->width, 1);
}

// Each case has one mistake and a fragment of the message it must produce.
TEST_F(DataAssetsTest, WrongValuesAreCaught) {
    struct Case {
        const char* text;
        const char* message;
    };
    // 3000000000 is a proper integer but lies above 2147483647, the largest 32-bit signed value.
    // "spades" misses the listed value "spade" by one letter, and the message must name the
    // allowed values.
    const Case cases[] = {
        {R"({"type": "GoldOfferConfig", "iGemToAdd": "25"})", "expected an integer, got a string"},
        {R"({"type": "GoldOfferConfig", "iGemToAdd": 3000000000})", "out of range"},
        {R"({"type": "GoldOfferConfig", "eProduct": "paid_coin"})",
         "not a value of GoldOfferConfig::PRODUCT"},
        {R"({"type": "InfoGame", "strFallbackAdsId": 5})", "expected a string"},
        {R"({"type": "CollectionItemData_DeckCard", "eDeckOfCard": "spades"})",
         "(diamonds, clubs, hearts, spade)"},
        {R"({"type": "HintData", "eKIND_OF_HINT": "other"})", "did you mean 'eKIND_OF_HIND'?"},
    };
    int i = 0;
    for (const auto& c : cases) {
        // Every case gets a path of its own, bad/0.json to bad/5.json. Loading a path twice can
        // return the same object, as the card test shows, so a reused path could answer with an
        // earlier result.
        const std::string path = "bad/" + std::to_string(i++) + ".json";
        write(path, c.text);
        // Without this, a message left by an earlier case could satisfy the check for the current
        // one.
        problems.clear();
        // loadData is given no C++ type, so the "type" key in the text decides what is read.
        // EXPECT rather than ASSERT lets the remaining cases run after a failure.
        EXPECT_FALSE(assets->loadData(path, problems)) << c.text;
        EXPECT_TRUE(problems.mentions(c.message)) << c.text << "\n" << problems.format();
    }
}

}  // namespace
