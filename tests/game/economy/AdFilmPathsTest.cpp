// The films the rewarded-video services show are named by content: a path that leaves the
// content folder is reported where it stands and never handed to a service.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/reflect.hpp"
#include "game/economy/TheAdsManager.hpp"
#include "game/registry/RegisterGameTypes.hpp"

namespace economy_test {
namespace {

using Settings = game::TheAdsManager::ServiceSettings;

TEST(AdFilmPaths, OnlyPathsInsideTheContentFolderAreKeptAndEveryOtherIsReportedWhereItStands) {
    engine::TypeRegistry registry;
    game::RegisterGameTypes(registry);
    const struct {
        const char* film;
        const char* kept;  // empty: refused
    } cases[] = {
        {"ads/house_dusk.film", "ads/house_dusk.film"},
        {"./ads//lane.film", "ads/lane.film"},
        {"/etc/passwd", ""},
        {"../../../etc/hostname", ""},
        {"ads/../../outside.film", ""},
        {"ads\\..\\..\\x.film", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.film);
        Settings settings;
        engine::Problems problems;
        engine::ReadContext ctx(registry, problems, "scenes/Menu.scene.json");
        engine::readFields(*registry.find<Settings>(), &settings,
                           engine::Json{{"LIST_FILMS", {"ads/first.film", c.film}}},
                           engine::JsonPointer{}, ctx);
        ASSERT_EQ(settings.LIST_FILMS.size(), 2u);
        EXPECT_EQ(settings.LIST_FILMS[0].path, "ads/first.film");
        EXPECT_EQ(settings.LIST_FILMS[1].path, c.kept);
        if (*c.kept != '\0') {
            EXPECT_TRUE(problems.empty()) << problems.list().front().format();
        } else {
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_EQ(problems.list().front().file, "scenes/Menu.scene.json");
            EXPECT_EQ(problems.list().front().pointer, "/LIST_FILMS/1");
        }
    }
}

}  // namespace
}  // namespace economy_test
