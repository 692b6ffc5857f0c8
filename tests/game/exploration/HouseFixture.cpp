#include "tests/game/exploration/HouseFixture.hpp"

#include <algorithm>
#include <filesystem>

#include <spdlog/spdlog.h>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/camera.hpp"
#include "engine/core/physics2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/audio/TheAudioManager.hpp"
#include "game/exploration/Character.hpp"
#include "game/exploration/ItemToGoToRoom.hpp"
#include "game/exploration/Mainbook.hpp"
#include "game/items/CollectionItem.hpp"
#include "game/items/CollectionItemButton.hpp"
#include "game/items/TheCollectionItemManager.hpp"
#include "game/shell/BlackFadeIn.hpp"
#include "game/shell/Popup.hpp"
#include "game/shell/TheUIManager.hpp"

namespace exploretest {

HouseTest::HouseTest() : previousLevel(spdlog::get_level()) {
    // The managers' debug lines are on (some tests read them) but kept out of the output.
    spdlog::set_level(spdlog::level::warn);
    engine::setAudioBackend(std::make_unique<engine::HeadlessAudioBackend>());
    for (const char* id : {"notebook", "key", "gem", "ring", "cup", "coin"}) Define(id);
}

HouseTest::~HouseTest() {
    world.reset();
    engine::setAudioBackend(nullptr);
    spdlog::set_level(previousLevel);
}

engine::Handle<engine::AudioClip> HouseTest::Clip(const std::string& name) {
    auto& slot = clips[name];
    if (!slot) {
        slot = std::make_shared<engine::AudioClip>();
        slot->path = name;
        slot->length = 0.5f;
    }
    return engine::Handle<engine::AudioClip>(slot.get());
}

engine::Handle<engine::Sprite> HouseTest::Sprite(const std::string& name) {
    auto& slot = sprites[name];
    if (!slot) {
        slot = std::make_shared<engine::Sprite>();
        slot->path = name;
        slot->width = slot->height = 100;
    }
    return engine::Handle<engine::Sprite>(slot.get());
}

game::CollectionItemData& HouseTest::Define(const std::string& id) {
    auto item = std::make_shared<game::CollectionItemData>();
    item->strId = id;
    item->strName = "The " + id;
    item->_sprIcon = Sprite("icon:" + id);
    item->auCollect = Clip("collect:" + id);
    item->auUse = Clip("use:" + id);
    definitions.push_back(item);
    return *item;
}

game::CollectionItemData* HouseTest::Def(const std::string& id) {
    for (auto& d : definitions)
        if (d->strId == id) return d.get();
    return nullptr;
}

std::vector<std::string> HouseTest::Sounds() {
    auto& backend = static_cast<engine::HeadlessAudioBackend&>(engine::audioBackend());
    std::vector<std::string> out;
    for (const auto& v : backend.history()) out.push_back(v.clipPath);
    backend.clearHistory();
    return out;
}

int HouseTest::Count(const std::vector<std::string>& list, const std::string& name) {
    return static_cast<int>(std::count(list.begin(), list.end(), name));
}

void HouseTest::StartManagers(game::TheDataManager::MODE mode) {
    world.reset();
    world = std::make_unique<engine::World>(std::make_unique<engine::FixedStepClock>(0.1));
    world->screen().setSize(1920, 1080);
    engine::World::BuildScope build(*world);
    engine::GameObject& managers = world->createObject("Managers");
    data = &managers.addComponent<game::TheDataManager>();
    data->eMode = mode;
    data->bShowDebugLog = true;

    auto& sound = managers.addComponent<engine::AudioSource>();
    sound.playOnAwake = false;
    audio = &managers.addComponent<game::TheAudioManager>();
    audio->SOUND._audioSource = &sound;
    for (const char* name :
         {"ui_click", "ui_back", "sfx_zoom_camera", "sfx_coin", "sfx_pass_button"})
        audio->SOUND.AddItem(Clip(name));

    items = &managers.addComponent<game::TheCollectionItemManager>();
    items->isDontDestroyMe = true;
    for (auto& d : definitions)
        items->thisTheCollectionItemOnGame.AddItem(
            engine::Handle<game::CollectionItemData>(d.get()));

    engine::GameObject& uiRoot = world->createObject("UIManager");
    ui = &uiRoot.addComponent<game::TheUIManager>();
    engine::GameObject& canvas = world->createObject("Popups", &uiRoot);
    canvas.addComponent<engine::Canvas>();
    for (auto kind : {game::TheUIManager::POP_UP::tutorial, game::TheUIManager::POP_UP::setting,
                      game::TheUIManager::POP_UP::hint, game::TheUIManager::POP_UP::skip_puzzle}) {
        engine::GameObject& panel =
            world->createObject(game::TheUIManager::PopupName(kind), &canvas);
        panel.setActive(false);
        auto& popup = panel.addComponent<game::Popup>();
        popup.ePopup = kind;
        ui->LIST_POP_UP.emplace_back(&popup);
    }

    engine::GameObject& fadeObject = world->createObject("Fade", &uiRoot);
    fade = &fadeObject.addComponent<game::BlackFadeIn>();
    fade->fSpeed = 1.0f;
}

void HouseTest::ForgetProgress() {
    world.reset();
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        std::filesystem::remove_all(entry.path());
}

void HouseTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) world->step();
}

engine::GameObject& HouseTest::Obj(const std::string& name, engine::GameObject* parent,
                                   engine::Vec3 position) {
    engine::GameObject& o =
        parent != nullptr ? world->createObject(name, parent) : world->createObject(name, scene);
    o.transform().setLocalPosition(position);
    return o;
}

engine::Camera& HouseTest::AddCamera(engine::GameObject& parent, const std::string& name,
                                     engine::Vec3 at, float size, float depth, CAMERA kind) {
    engine::GameObject& o = Obj(name, &parent);
    o.transform().setPosition(at);
    auto& camera = o.addComponent<engine::Camera>();
    camera.orthographicSize = size;
    camera.depth = depth;
    o.addComponent<game::KindOfCamera>().eKIND_OF_CAMERA = kind;
    return camera;
}

engine::Button& HouseTest::AddButton(engine::GameObject& parent, const std::string& name,
                                     engine::Vec2 at) {
    engine::GameObject& o = Obj(name, &parent);
    auto& rect = o.addComponent<engine::RectTransform>();
    rect.anchoredPosition = at;
    rect.sizeDelta = {100, 100};
    o.addComponent<engine::Image>();
    return o.addComponent<engine::Button>();
}

game::CollectionItemButton& HouseTest::AddSlot(engine::GameObject& bar, const std::string& name,
                                               engine::Vec2 at, bool fixed) {
    engine::Button& b = AddButton(bar, name, at);
    engine::GameObject& icon = Obj("icon", &b.gameObject());
    icon.addComponent<engine::RectTransform>().fillParent();
    icon.addComponent<engine::Image>().raycastTarget = false;
    engine::GameObject& mark = Obj(game::CollectionItemButton::kChosenMark, &b.gameObject());
    mark.addComponent<engine::RectTransform>().fillParent();
    mark.addComponent<engine::Image>().raycastTarget = false;
    mark.setActive(false);
    auto& slot = b.gameObject().addComponent<game::CollectionItemButton>();
    slot.isDontDestroy = fixed;
    return slot;
}

game::Room& HouseTest::AddRoom(const RoomPlan& plan) {
    engine::GameObject& o = Obj(plan.name, roomsObject);
    o.setActive(false);
    game::Room* room = nullptr;
    if (plan.puzzle) {
        auto& puzzleRoom = o.addComponent<game::PuzzleRoom>();
        puzzle = &o.addComponent<FakePassword>();
        puzzleRoom._password = puzzle;
        room = &puzzleRoom;
    } else {
        room = &o.addComponent<game::Room>();
    }
    room->thisObj = &o;
    room->isRequireFaceEff = plan.fade;
    room->auActive = Clip("room:" + plan.name);
    engine::Camera& camera =
        AddCamera(o, "cam", {plan.x, 0, -10}, 5, 0,
                  plan.puzzle ? CAMERA::puzzle_room_camera : CAMERA::character_room_camera);
    room->thisRoomCamera = &camera;
    if (plan.character) {
        engine::GameObject& figure = Obj("mira", &o, {plan.x, 0, 0});
        auto& c = figure.addComponent<game::Character>();
        c.thisObj = &figure;
        c.fSpeed = 2.0f;
        c.thisBody = &figure.addComponent<engine::SpriteRenderer>();
        auto& animator = figure.addComponent<engine::Animator>();
        animator.parameters.push_back({"move", engine::AnimParameterType::Bool, false});
        c.thisAnimator = &animator;
        c.thisLimiSpaceLeft = &Obj("left", &o, {plan.x - 4, 0, 0}).transform();
        c.thisLimiSpaceRight = &Obj("right", &o, {plan.x + 4, 0, 0}).transform();
        c.objSoundBreath = &Obj("breath", &figure);
        c.objSoundWalk = &Obj("walk", &figure);
        room->thisCharacter = &c;
        camera.gameObject().addComponent<game::MoveCamera>().thisCharacter = &c;
    }
    rooms->ListAllRoom.emplace_back(room);
    roomByName[plan.name] = room;
    return *room;
}

void HouseTest::LoadGameplay(const std::function<void()>& author) {
    world->loadScene("Gameplay", [&](engine::Scene& s) {
        scene = &s;
        Obj("EventSystem", nullptr).addComponent<engine::EventSystem>();
        engine::GameObject& controller = Obj("Gameplay", nullptr);
        gameplay = &controller.addComponent<MainCode_Gameplay>();
        gameplay->auStarting = Clip("starting");

        roomsObject = &Obj("Rooms", nullptr);
        rooms = &roomsObject->addComponent<game::TheRoomManager>();
        AddRoom({"yard", 0, true, true, false});
        AddRoom({"hall", 100, true, true, false});
        AddRoom({"parlor", 200, false, true, false});
        AddRoom({"store", 300, false, false, false});
        AddRoom({"p_lock", 400, false, false, true});
        rooms->thisStartingRoom = roomByName["hall"];

        // yard: a zoomable cabinet, a key on the ground, a gate to the hall.
        engine::GameObject& yard = roomByName["yard"]->gameObject();
        engine::GameObject& cabinetObject = Obj("cabinet", &yard, {2, 0, 0});
        cabinetObject.addComponent<engine::BoxCollider2D>();
        cabinet = &cabinetObject.addComponent<CountingItem>();
        cabinet->auTouching = Clip("touch:cabinet");
        engine::Camera& zoom =
            AddCamera(yard, "cabinet_cam", {2, 0, -10}, 1, 1, CAMERA::zoom_item_camera);
        zoom.gameObject().setActive(false);
        cabinet->thisItemCameraControl.thisItemCamera = &zoom;
        engine::GameObject& keyObject = Obj("key", &yard, {-2, 0, 0});
        keyObject.addComponent<engine::BoxCollider2D>();
        keyObject.addComponent<game::CollectionItem>()._data = Def("key");
        engine::GameObject& gate = Obj("gate", &yard, {0, -3, 0});
        gate.addComponent<engine::BoxCollider2D>();
        gate.addComponent<game::ItemToGoToRoom>().thisTargetRoom = roomByName["hall"];

        BuildUi();
        BuildNotebook();

        engine::GameObject& effects = Obj("Effects", nullptr);
        engine::GameObject& effect = Obj("effect", &effects);
        effect.setActive(false);
        effect.addComponent<engine::SpriteRenderer>();
        gameplay->thisInputEffect.objEffect = &effect;
        gameplay->thisInputEffect.tranParent = &effects.transform();

        if (author) author();
    });
}

void HouseTest::BuildUi() {
    engine::GameObject& canvas = Obj("UI", nullptr);
    canvas.addComponent<engine::Canvas>();
    auto& g = gameplay->thisGameplayUI;
    g.objUI = &canvas;
    engine::GameObject& normal = Obj("NormalSet", &canvas);
    engine::GameObject& zoomSet = Obj("ZoomSet", &canvas);
    engine::GameObject& puzzleSet = Obj("PuzzleSet", &canvas);
    engine::GameObject& bookSet = Obj("BookSet", &canvas);
    g.buSetting = &AddButton(normal, "setting", {-800, 450});
    g.buHint = &AddButton(normal, "hint", {-650, 450});
    g.buMap = &AddButton(normal, "map", {-500, 450});
    g.buCharacterMoveLeft = &AddButton(normal, "left", {-800, -450});
    g.buCharacterMoveRight = &AddButton(normal, "right", {800, -450});
    g.buExitFromItemCamera = &AddButton(zoomSet, "exit_zoom", {0, -450});
    g.buExitFromRoomPuzzle = &AddButton(puzzleSet, "exit_puzzle", {0, -450});
    g.buSkipPuzzle = &AddButton(puzzleSet, "skip", {650, 450});
    g.buResetPuzzle = &AddButton(puzzleSet, "reset", {800, 450});
    g.buHideMainbook = &AddButton(bookSet, "hide_book", {800, -450});
    g.LIST_UI_NORMAL_ROOM = {&normal};
    g.LIST_UI_ZOOM_ITEM = {&zoomSet};
    g.LIST_UI_PUZZLE_ROOM = {&puzzleSet};
    g.LIST_UI_MAINBOOK = {&bookSet};

    // The bar: two fixed slots and the template of the rest.
    engine::GameObject& bar = Obj("Bar", &canvas);
    bar.addComponent<engine::RectTransform>().fillParent();
    auto& bui = gameplay->thisCollectionItemUI;
    bui.tranTrackButtonParent = &bar.transform();
    bui.thisMainBookData = Def("notebook");
    bui.LIST_COLLECTION_ITEM_BUTTON = {&AddSlot(bar, "slot0", {900, 300}, true),
                                       &AddSlot(bar, "slot1", {900, 180}, true)};
    auto& sample = AddSlot(bar, "sample", {900, 60}, false);
    sample.gameObject().setActive(false);
    bui.objTrackButtonSample = &sample.gameObject();
    bui.vButtonStep = {0, -120};

    engine::GameObject& board = Obj("Board", &canvas);
    board.setActive(false);
    board.addComponent<engine::RectTransform>();
    auto& text = board.addComponent<engine::Text>();
    text.raycastTarget = false;
    gameplay->thisNoteText.objBoard = &board;
    gameplay->thisNoteText.txtContent = &text;

    engine::GameObject& map = Obj("Map", &canvas);
    map.setActive(false);
    auto& m = gameplay->thisMapManager;
    m.objMap = &map;
    m.auLoadRoom = Clip("map_load");
    m.buExitMap = &AddButton(map, "exit", {800, 450});
    float x = -400;
    for (const char* name : {"yard", "hall", "parlor", "store"}) {
        engine::Button& b = AddButton(map, std::string("map_") + name, {x, 0});
        Obj("red", &b.gameObject());
        Obj("lock", &b.gameObject());
        MainCode_Gameplay::MapManager::ButtonRoom entry;
        entry.thisRoom = roomByName[name];
        entry.buRoom = &b;
        m.LIST_ROOM.push_back(entry);
        x += 200;
    }
}

void HouseTest::BuildNotebook() {
    engine::GameObject& bookObject = Obj("Book", nullptr);
    bookObject.setActive(false);
    book = &bookObject.addComponent<game::Mainbook>();
    book->thisRoomCamera =
        &AddCamera(bookObject, "book_cam", {0, 1000, -10}, 5, 5, CAMERA::main_book);
    for (int i = 0; i < 3; ++i)
        book->ListPage.emplace_back(&Obj("page" + std::to_string(i), &bookObject, {0, 1000, 0}));
    engine::GameObject& next = Obj("next", &bookObject, {3, 1000, 0});
    next.addComponent<engine::BoxCollider2D>();
    engine::GameObject& prev = Obj("prev", &bookObject, {-3, 1000, 0});
    prev.addComponent<engine::BoxCollider2D>();
    book->objNextPage = &next;
    book->objPreviuosPage = &prev;
    book->auPage = Clip("page");
    gameplay->objMainbook = &bookObject;
}

void HouseTest::Enter(const std::function<void()>& author) {
    StartManagers();
    Step(4);
    LoadGameplay(author);
    StepSeconds(1.2f);
}

std::string HouseTest::CurrentName() {
    game::Room* r = Current();
    return r != nullptr ? r->gameObject().name() : "(none)";
}

void HouseTest::Go(const std::string& room) {
    rooms->Load(RoomNamed(room));
    Step();
}

bool HouseTest::Shown(const engine::Handle<engine::Button>& b) {
    return b && b->gameObject().activeInHierarchy();
}

bool HouseTest::ShownObject(const engine::Handle<engine::GameObject>& o) {
    return o && o->activeInHierarchy();
}

void HouseTest::TapScreen(engine::Vec2 screen) {
    world->input().injectPointer(true, screen);
    Step();
    world->input().injectPointer(false, screen);
    Step();
}

void HouseTest::TapWorld(const engine::Camera& camera, engine::Vec2 point) {
    TapScreen(camera.worldToScreen({point.x, point.y, 0}));
}

engine::Vec2 HouseTest::ScreenCentre(const engine::GameObject& o) {
    return engine::PlaceUi(o).screenRect().center();
}

void HouseTest::Click(const engine::Handle<engine::Button>& b) {
    TapScreen(ScreenCentre(b->gameObject()));
}

void HouseTest::TapKey() {
    engine::GameObject* key = RoomNamed("yard")->gameObject().findChild("key");
    ASSERT_NE(key, nullptr);
    TapWorld(*RoomNamed("yard")->thisRoomCamera, {-2, 0});
}

std::vector<std::string> HouseTest::Bar() {
    std::vector<std::string> out;
    for (const auto& b : gameplay->thisCollectionItemUI.LIST_COLLECTION_ITEM_BUTTON) {
        if (b && b->DATA() != nullptr && b->gameObject().activeSelf())
            out.push_back(b->DATA()->strId);
    }
    return out;
}

game::CollectionItemButton* HouseTest::SlotOf(const std::string& id) {
    for (const auto& b : gameplay->thisCollectionItemUI.LIST_COLLECTION_ITEM_BUTTON)
        if (b && b->DATA() != nullptr && b->DATA()->strId == id) return b.get();
    return nullptr;
}

std::string HouseTest::Chosen() {
    game::CollectionItemData* d = game::TheCollectionItemManager::COLLECTION_DATA_READY_TO_USE();
    return d != nullptr ? d->strId : "";
}

void HouseTest::Give(std::initializer_list<const char*> ids) {
    for (const char* id : ids)
        game::TheEventManager::PostCollectionItemEvent(
            game::TheEventManager::COLLECTION_ITEM_EVENTS::collect_new_item, Def(id));
}

}  // namespace exploretest
