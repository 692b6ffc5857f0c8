#include "game/registry/StateKeys.hpp"

#include <nlohmann/json.hpp>

#include "engine/driver/state_keys.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/exploration/Character.hpp"
#include "game/exploration/MainCode_Gameplay.hpp"
#include "game/exploration/Mainbook.hpp"
#include "game/exploration/TheRoomManager.hpp"
#include "game/items/TheCollectionItemManager.hpp"

namespace game {

void AddExplorationStateKeys(engine::StateKeys& _keys) {
    using nlohmann::json;
    const auto roomName = [](const Room* room) -> json {
        if (room == nullptr) return nullptr;
        return room->gameObject().name();
    };
    _keys.add("room", [roomName](engine::World&) -> json {
        const TheRoomManager* rooms = TheRoomManager::GetInstance();
        return rooms != nullptr ? roomName(rooms->CURRENT_ROOM()) : json();
    });
    _keys.add("previous_room", [roomName](engine::World&) -> json {
        const TheRoomManager* rooms = TheRoomManager::GetInstance();
        return rooms != nullptr ? roomName(rooms->PREVIOUS_ROOM()) : json();
    });
    _keys.add("kind_of_ui", [](engine::World&) -> json {
        const MainCode_Gameplay* g = MainCode_Gameplay::GetInstance();
        if (g == nullptr) return nullptr;
        static const char* const names[] = {"normal_room", "item_zoom", "puzzle_room",
                                            "show_mainbook"};
        const int kind = static_cast<int>(g->thisGameplayUI.eKIND_OF_UI());
        return kind >= 0 && kind < 4 ? json(names[kind]) : json(kind);
    });
    _keys.add("camera", [](engine::World&) -> json {
        const MainCode_Gameplay* g = MainCode_Gameplay::GetInstance();
        const KindOfCamera* k =
            g != nullptr ? g->thisCameraManager.GetCurrentActiveCamera() : nullptr;
        if (k == nullptr) return nullptr;
        static const char* const names[] = {"character_room_camera", "puzzle_room_camera",
                                            "zoom_item_camera", "main_book", "other"};
        return names[static_cast<int>(k->eKIND_OF_CAMERA)];
    });
    _keys.add("character", [](engine::World&) -> json {
        const MainCode_Gameplay* g = MainCode_Gameplay::GetInstance();
        const Character* c = g != nullptr ? g->CURRENT_CHARACTER() : nullptr;
        if (c == nullptr) return nullptr;
        static const char* const names[] = {"move_left", "move_right", "idle"};
        const engine::Vec2 p = c->vPOS();
        return json{{"x", p.x}, {"y", p.y}, {"status", names[static_cast<int>(c->eSTATUS())]}};
    });
    _keys.add("settled", [](engine::World&) -> json {
        const MainCode_Gameplay* g = MainCode_Gameplay::GetInstance();
        return g != nullptr ? json(g->thisCountTime.isInGame) : json();
    });
    _keys.add("map", [](engine::World&) -> json {
        const MainCode_Gameplay* g = MainCode_Gameplay::GetInstance();
        return g != nullptr ? json(g->thisMapManager.ACTIVE()) : json();
    });
    _keys.add("notebook", [](engine::World&) -> json {
        const Mainbook* book = Mainbook::Instance.get();
        if (book == nullptr || !Mainbook::IS_ACTIVE()) return nullptr;
        return book->iIndexCurrentPage;
    });
    _keys.add("notebook_pages", [](engine::World&) -> json {
        const Mainbook* book = Mainbook::Instance.get();
        return book != nullptr ? json(book->WrittenPageCount()) : json();
    });
    _keys.add("note", [](engine::World&) -> json {
        const MainCode_Gameplay* g = MainCode_Gameplay::GetInstance();
        if (g == nullptr) return nullptr;
        const engine::GameObject* board = g->thisNoteText.objBoard.get();
        const engine::Text* text = g->thisNoteText.txtContent.get();
        if (board == nullptr || text == nullptr || !board->activeInHierarchy()) return nullptr;
        return text->text;
    });
    _keys.add("inventory", [](engine::World&) -> json {
        const TheCollectionItemManager* items = TheCollectionItemManager::GetInstance();
        if (items == nullptr) return nullptr;
        json out = json::array();
        for (const auto& item : *items->thisThePlayerCollectionItem.MAIN_LIST())
            if (item) out.push_back(item->strId);
        return out;
    });
    // The bar's page and how many it has (one until the items outgrow its slots).
    _keys.add("bar_page", [](engine::World&) -> json {
        const MainCode_Gameplay* g = MainCode_Gameplay::GetInstance();
        if (g == nullptr) return nullptr;
        return json::array(
            {g->thisCollectionItemUI.PAGE() + 1, g->thisCollectionItemUI.PAGE_COUNT()});
    });
    _keys.add("chosen", [](engine::World&) -> json {
        if (MainCode_Gameplay::GetInstance() == nullptr) return nullptr;
        const CollectionItemData* item = TheCollectionItemManager::COLLECTION_DATA_READY_TO_USE();
        return item != nullptr ? json(item->strId) : json();
    });
    _keys.add("collected", [](engine::World&) -> json {
        const TheDataManager* data = TheDataManager::GetInstance();
        return data != nullptr ? json(data->PLAYER_DATA.ListPlayerCollectionItem) : json();
    });
    _keys.add("used", [](engine::World&) -> json {
        const TheDataManager* data = TheDataManager::GetInstance();
        return data != nullptr ? json(data->PLAYER_DATA.ListPlayerUsedItem) : json();
    });
    _keys.add("rooms_entered", [](engine::World&) -> json {
        const TheDataManager* data = TheDataManager::GetInstance();
        return data != nullptr ? json(data->PLAYER_DATA.thisUnlockedRoomManager.ListUnlockedRoom)
                               : json();
    });
}

}  // namespace game
