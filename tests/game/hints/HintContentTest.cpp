// The house's own hints, as they ship: a stuck new player can afford the first help of any.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/assets.hpp"
#include "game/assets/HintData.hpp"
#include "game/data/ThePlayerData.hpp"
#include "game/registry/RegisterGameTypes.hpp"

namespace hinttest {
namespace {

using STEP = game::HintData::STEP;

TEST(HintContent, EveryHintOpensWithANudgeANewPlayerCanBuyAndSaysWhatItIsAbout) {
    engine::TypeRegistry registry;
    game::RegisterGameTypes(registry);
    engine::Assets assets(registry);
    const int startingGold = game::ThePlayerData{}.iGem;
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(assets.root() / "hints")) {
        const std::string name = file.path().filename().string();
        if (!name.ends_with(".hint.json")) continue;
        engine::Problems problems;
        auto hint = assets.load<game::HintData>("hints/" + name, problems);
        ASSERT_TRUE(hint) << name << problems.format();
        ++count;
        const std::vector<STEP> steps = hint->STEPS();
        ASSERT_FALSE(steps.empty()) << name;
        EXPECT_EQ(steps.front(), STEP::nudge) << name;
        EXPECT_LE(hint->iPRICE(steps.front()), startingGold) << name;
        EXPECT_FALSE(hint->strSubject.empty()) << name;
        EXPECT_TRUE(hint->sprHINT()) << name;
        // A puzzle's answer comes last, after its picture.
        if (name.starts_with("hp_")) {
            EXPECT_EQ(steps, (std::vector<STEP>{STEP::nudge, STEP::picture, STEP::solution}))
                << name;
        }
    }
    EXPECT_GT(count, 100);
}

}  // namespace
}  // namespace hinttest
