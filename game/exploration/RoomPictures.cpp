/*
 * Keeps a look-ahead set of large sprites, rebuilt on each call of Neighbours. That method gathers
 * the wanted pictures, releases those in listAhead that are no longer wanted, prefetches the new
 * set and stores it for the next call to compare with.
 */
#include "game/exploration/RoomPictures.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/assets.hpp"
#include "game/exploration/Passage.hpp"
#include "game/exploration/Room.hpp"

namespace game {

namespace {

// A small picture decodes in far less than a frame: not worth a thread.
constexpr long kLargePicture = 512L * 512L;

void AddLargePictures(const Room& _room, std::vector<engine::Handle<engine::Sprite>>& _list) {
    for (const engine::SpriteRenderer* r :
         _room.gameObject().getComponentsInChildren<engine::SpriteRenderer>(true)) {
        const engine::Sprite* picture = r->sprite.get();
        // The limit is 262144 pixels: 1024 by 256 just counts as large, 500 by 500 is passed over.
        if (picture == nullptr ||
            static_cast<long>(picture->width) * picture->height < kLargePicture)
            continue;
        if (std::find(_list.begin(), _list.end(), r->sprite) == _list.end())
            _list.push_back(r->sprite);
    }
}

}  // namespace

void RoomPictures::Neighbours(const Room& _room) {
    std::vector<engine::Handle<engine::Sprite>> wanted;
    AddLargePictures(_room, wanted);
    for (const Passage* passage : _room.gameObject().getComponentsInChildren<Passage>(true)) {
        // One step only: the neighbours' own passages are not followed.
        if (const Room* next = passage->NextRoom()) AddLargePictures(*next, wanted);
    }
    for (const auto& picture : listAhead) {
        if (picture && std::find(wanted.begin(), wanted.end(), picture) == wanted.end())
            picture->releasePixels();
    }
    // Needs no null check, as AddLargePictures lists only sprites it has resolved.
    for (const auto& picture : wanted) picture->prefetch();
    listAhead = std::move(wanted);
}

}  // namespace game
