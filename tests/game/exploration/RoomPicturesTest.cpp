// The large pictures of the rooms next door are decoded ahead, and let go once the player has
// moved on.
#include "game/exploration/RoomPictures.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/assets.hpp"
#include "game/exploration/ItemToGoToRoom.hpp"
#include "game/exploration/Room.hpp"
#include "tests/support/Media.hpp"

namespace {

class RoomPicturesTest : public ::testing::Test {
  protected:
    // A room with a backdrop of `size` × `size` pixels.
    game::Room& room(const char* name, int size) {
        engine::GameObject& o = world.createObject(name);
        auto& r = o.addComponent<game::Room>();
        auto picture = std::make_shared<engine::Sprite>();
        std::string why;
        EXPECT_TRUE(picture->setEncoded(
            oldhouse_test::pngOf(size, size, std::vector<std::uint8_t>(size * size * 4, 90)), why))
            << why;
        pictures.push_back(picture);
        world.createObject("background", &o).addComponent<engine::SpriteRenderer>().sprite =
            engine::Handle<engine::Sprite>(picture.get());
        return r;
    }
    static const engine::Sprite& backdrop(const game::Room& r) {
        return *r.gameObject().getComponentInChildren<engine::SpriteRenderer>(true)->sprite;
    }
    void door(game::Room& from, game::Room& to) {
        world.createObject("door", &from.gameObject())
            .addComponent<game::ItemToGoToRoom>()
            .thisTargetRoom = engine::Handle<game::Room>(&to);
    }

    engine::World world;
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
};

TEST_F(RoomPicturesTest, TheRoomsNextDoorAreDecodedAheadAndLetGoWhenLeftBehind) {
    game::Room& hall = room("hall", 512);
    game::Room& parlor = room("parlor", 512);
    game::Room& attic = room("attic", 512);
    game::Room& closet = room("closet", 64);  // small: decoded when drawn
    door(hall, parlor);
    door(hall, closet);
    door(parlor, hall);
    door(parlor, attic);

    game::RoomPictures ahead;
    ahead.Neighbours(hall);
    EXPECT_TRUE(backdrop(hall).prefetching());
    EXPECT_TRUE(backdrop(parlor).prefetching());
    EXPECT_FALSE(backdrop(attic).prefetching()) << "two doors away";
    EXPECT_FALSE(backdrop(closet).prefetching());
    EXPECT_EQ(backdrop(parlor).pixels().size(), 512u * 512u * 4u);

    // Into the parlor: the attic comes next; the hall stays next door.
    ahead.Neighbours(parlor);
    EXPECT_TRUE(backdrop(attic).prefetching());
    EXPECT_TRUE(backdrop(hall).prefetching() || backdrop(hall).decoded());

    // Into the attic, with its backdrop in a texture: nothing next door is kept decoded.
    backdrop(attic).pixels();
    backdrop(attic).movedToTexture();
    ahead.Neighbours(attic);
    EXPECT_FALSE(backdrop(attic).prefetching()) << "in a texture already";
    for (const game::Room* r : {&hall, &parlor}) {
        EXPECT_FALSE(backdrop(*r).prefetching()) << r->gameObject().name();
        EXPECT_FALSE(backdrop(*r).decoded()) << r->gameObject().name() << " let go";
    }
}

}  // namespace
