#include "game/exploration/NotebookPage.hpp"

#include <algorithm>

#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"
#include "game/data/TheDataManager.hpp"

namespace game {

bool NotebookPage::IsWritten() const {
    const TheDataManager* data = TheDataManager::GetInstance();
    if (data == nullptr) return strRoom.empty() && strItemId.empty() && strPuzzleId.empty();
    const ThePlayerData& player = data->PLAYER_DATA;
    const auto lists = [&](const std::vector<std::string>& list) {
        return std::find(list.begin(), list.end(), strItemId) != list.end();
    };
    // A used item was found too: it left the bar, not the story.
    const bool found = strItemId.empty() || lists(player.ListPlayerCollectionItem) ||
                       lists(player.ListPlayerUsedItem);
    return (strRoom.empty() || player.thisUnlockedRoomManager.isUnlocked(strRoom)) && found &&
           (strPuzzleId.empty() || player.thisTheStatusOfPuzzles.GetUnlocked(strPuzzleId));
}

void NotebookPage::Reflect(engine::TypeBuilder<NotebookPage>& t) {
    t.field("strRoom", &NotebookPage::strRoom)
        .field("strItemId", &NotebookPage::strItemId)
        .field("strPuzzleId", &NotebookPage::strPuzzleId)
        .note(HouseRule::inert("a notebook page written as the story goes"));
}

}  // namespace game
