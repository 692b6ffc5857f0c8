/*
 * Checks that the list of sorting layers drops repeated names, gains Default at the front when it
 * is left out, and gives Default's index for a name it does not hold.
 */
#include <gtest/gtest.h>

#include "engine/core/sorting_layers.hpp"

namespace engine {
namespace {

TEST(SortingLayers, DefaultAlwaysPresentAndUnknownSortsAsDefault) {
    SortingLayers layers;
    layers.set({"Background", "Default", "Items", "Items", "global_ui"});
    EXPECT_EQ(layers.names(),
              (std::vector<std::string>{"Background", "Default", "Items", "global_ui"}));
    EXPECT_EQ(layers.index("Items"), 2);
    EXPECT_EQ(layers.index(""), 1);
    EXPECT_EQ(layers.index("Missing"), 1);

    layers.set({"Front"});
    EXPECT_EQ(layers.names(), (std::vector<std::string>{"Default", "Front"}));
}

}  // namespace
}  // namespace engine
