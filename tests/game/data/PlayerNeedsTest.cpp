// The player's needs: kept in the preference store and read back safely.

#include <gtest/gtest.h>

#include "engine/platform/preference_store.hpp"
#include "game/data/PlayerNeeds.hpp"
#include "tests/support/TempDir.hpp"

namespace {

using game::PlayerNeeds;
using SIZE = PlayerNeeds::TEXT_SIZE;

class PlayerNeedsTest : public ::testing::Test {
  protected:
    engine::PreferenceStore Reread() const {
        return engine::PreferenceStore(dir_ / engine::PreferenceStore::kFileName);
    }

    oldhouse_test::TempDataDir dir_;
};

TEST_F(PlayerNeedsTest, AKeptTextSizeOutsideTheKnownOnesReadsAsNormal) {
    const struct {
        int kept;
        SIZE size;
    } cases[] = {{0, SIZE::normal}, {1, SIZE::large},   {2, SIZE::larger},
                 {3, SIZE::normal}, {-1, SIZE::normal}, {1 << 30, SIZE::normal}};
    for (const auto& c : cases) {
        engine::preferences().setInt(PlayerNeeds::kTextSizeKey, c.kept);
        EXPECT_EQ(PlayerNeeds::TextSize(), c.size) << c.kept;
    }
    engine::preferences().setString(PlayerNeeds::kTextSizeKey, "huge");
    EXPECT_EQ(PlayerNeeds::TextSize(), SIZE::normal) << "a value of another kind";
}

TEST_F(PlayerNeedsTest, TheTextSizeStepsThroughItsSizesAndIsSavedAtOnce) {
    EXPECT_EQ(PlayerNeeds::TextSize(), SIZE::normal) << "normal before any choice";
    const struct {
        SIZE size;
        float scale;
    } steps[] = {{SIZE::large, 1.25f}, {SIZE::larger, 1.5f}, {SIZE::normal, 1.0f}};
    SIZE size = SIZE::normal;
    for (const auto& step : steps) {
        size = PlayerNeeds::NextTextSize(size);
        ASSERT_EQ(size, step.size);
        PlayerNeeds::TextSize(size);
        EXPECT_FLOAT_EQ(PlayerNeeds::TextScale(PlayerNeeds::TextSize()), step.scale);
        EXPECT_EQ(Reread().getInt(PlayerNeeds::kTextSizeKey, -1), static_cast<int>(step.size));
    }
}

TEST_F(PlayerNeedsTest, MotionAndCaptionsAreOffUntilChosenAndSavedAtOnce) {
    EXPECT_FALSE(PlayerNeeds::ReducedMotion());
    EXPECT_FALSE(PlayerNeeds::Captions());
    PlayerNeeds::ReducedMotion(true);
    PlayerNeeds::Captions(true);
    EXPECT_TRUE(PlayerNeeds::ReducedMotion());
    EXPECT_TRUE(PlayerNeeds::Captions());
    EXPECT_EQ(Reread().getInt(PlayerNeeds::kReducedMotionKey), 1);
    EXPECT_EQ(Reread().getInt(PlayerNeeds::kCaptionsKey), 1);
    PlayerNeeds::Captions(false);
    EXPECT_FALSE(PlayerNeeds::Captions());
    EXPECT_TRUE(PlayerNeeds::ReducedMotion()) << "each is its own";
    EXPECT_EQ(Reread().getInt(PlayerNeeds::kCaptionsKey), 0);
}

}  // namespace
