/*
 * Answers whether an item was collected or used by looking up its strId in the player record, and
 * plays its two sounds. Nothing is cached, so each answer follows the record as it stands.
 */
#include "game/assets/CollectionItemData.hpp"

#include <algorithm>

#include "game/audio/TheAudioManager.hpp"
#include "game/data/TheDataManager.hpp"

namespace game {

namespace {

bool Lists(const std::vector<std::string>& _list, const std::string& _id) {
    return std::find(_list.begin(), _list.end(), _id) != _list.end();
}

// An item without a clip stays silent, as does a call made while there is no audio manager.
void Play(const engine::Handle<engine::AudioClip>& _clip) {
    if (!_clip) return;
    if (TheAudioManager* audio = TheAudioManager::GetInstance())
        audio->SOUND.PlayOneShot(_clip, 1.0f);
}

}  // namespace

bool CollectionItemData::IS_USED() const {
    const TheDataManager* data = TheDataManager::GetInstance();
    return data != nullptr && Lists(data->PLAYER_DATA.ListPlayerUsedItem, strId);
}

// Being used is enough, even when the collection list no longer holds the id. Without a data
// manager the answer is false.
bool CollectionItemData::IS_COLLECTED() const {
    if (IS_USED()) return true;
    const TheDataManager* data = TheDataManager::GetInstance();
    return data != nullptr && Lists(data->PLAYER_DATA.ListPlayerCollectionItem, strId);
}

void CollectionItemData::PlayCollectingSound() const {
    Play(auCollect);
}

void CollectionItemData::PlayUsingSound() const {
    Play(auUse);
}

}  // namespace game
