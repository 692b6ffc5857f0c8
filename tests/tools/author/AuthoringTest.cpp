// The authoring commands of oldhouse-author, on content folders of their own.

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/scene/scene_loader.hpp"
#include "game/exploration/PasswordBase.hpp"
#include "game/exploration/Room.hpp"
#include "game/exploration/TheRoomManager.hpp"
#include "game/registry/RegisterGameTypes.hpp"
#include "tests/engine/scene/scene_test_support.hpp"
#include "tools/author/Authoring.hpp"
#include "tools/author/JsonText.hpp"

namespace {

// A puzzle with the camera field puzzles have.
class FakeLock : public engine::ComponentT<FakeLock, game::PasswordBase> {
  public:
    // Registered as a field by the fixture, so it can be set from a scene file and compared with
    // the room's camera after loading.
    engine::Handle<engine::Camera> thisRoomCamera;
    bool isUnlocked() const override { return false; }
    bool IS_ALLOW_SKIP() const override { return true; }
    bool IS_ALLOW_RESET() const override { return false; }
    const std::string& PUZZLE_ID() const override { return name(); }
    void Skip() override {}
    void ResetPuzzle() override {}
    void AddCamera(engine::Camera* _camera) override { thisRoomCamera = _camera; }
};

// Parses the text, lets `fn` make any number of edits through one editor and returns the edited
// text. A parse error fails the test and gives an empty string.
std::string Edited(
    const std::string& text,
    const std::function<void(author::JsonTextEditor&, const author::JsonNode&)>& fn) {
    std::string error;
    auto doc = author::ParseJsonText(text, &error);
    EXPECT_TRUE(doc) << error;
    if (!doc) return {};
    author::JsonTextEditor editor(text);
    fn(editor, *doc);
    return editor.Result();
}

TEST(JsonTextTest, EditsChangeOnlyWhatTheyTouch) {
    // Holds a line comment, a block comment and its own spacing, all of which would be lost if the
    // document were parsed and printed anew.
    const std::string text = "// the key\n{\n  \"a\": 1, /* keep */\n  \"b\": [1, 2]\n}\n";
    // The new value is raw JSON text: "7" becomes a number, while a string has to bring its own
    // quotes, as "\"w\"" does below.
    EXPECT_EQ(Edited(text, [](auto& e, auto& d) { e.SetMember(d, "a", "7"); }),
              "// the key\n{\n  \"a\": 7, /* keep */\n  \"b\": [1, 2]\n}\n");
    // New members go after the last one in the order of the calls. In an object spread over lines
    // each gets a line with the indent of its neighbours.
    EXPECT_EQ(Edited(text,
                     [](auto& e, auto& d) {
                         e.SetMember(d, "c", "true");
                         e.SetMember(d, "d", "null");
                     }),
              "// the key\n{\n  \"a\": 1, /* keep */\n  \"b\": [1, 2],\n  \"c\": true,\n"
              "  \"d\": null\n}\n");
    // An object written on one line stays on one line when it grows.
    EXPECT_EQ(Edited(R"({"x": {"y": 1}})",
                     [](auto& e, auto& d) { e.SetMember(*d.member("x"), "z", "\"w\""); }),
              R"({"x": {"y": 1, "z": "w"}})");
    EXPECT_EQ(Edited("{}", [](auto& e, auto& d) { e.SetMember(d, "k", "[]"); }), R"({ "k": [] })");
    EXPECT_EQ(Edited(R"({"s": "a\"b", "n": -1.5e3})",
                     [](auto& e, auto& d) {
                         // A node's text is the decoded string, a"b, while the result below still
                         // has the escape as it was written.
                         EXPECT_EQ(d.member("s")->text, "a\"b");
                         e.Replace(*d.member("n"), "0");
                     }),
              R"({"s": "a\"b", "n": 0})");
}

TEST(JsonTextTest, MalformedTextSaysWhere) {
    // In turn: a missing value, an unclosed array, a missing colon, text after the end of the
    // document and an unclosed string.
    for (const char* bad : {"{\n  \"a\": }", "[1, 2", "{\"a\" 1}", "{} {}", "\"open"}) {
        std::string error;
        EXPECT_FALSE(author::ParseJsonText(bad, &error)) << bad;
        EXPECT_NE(error.find("line "), std::string::npos) << bad;
    }
}

class AuthoringTest : public ::testing::Test {
  protected:
    AuthoringTest() {
        game::RegisterGameTypes(registry);
        // The name is what the scene below writes as "type". The field has to be listed here for a
        // scene file to set it.
        registry.component<FakeLock, game::PasswordBase>(
            "FakeLock", [](auto& t) { t.field("thisRoomCamera", &FakeLock::thisRoomCamera); });
    }
    std::string Read(const std::string& path) {
        return oldhouse_test::readText(content.root() / path);
    }
    // Builds a scene of the folder and returns the first component of T in it.
    template <class T>
    T* Load(const std::string& scene) {
        // Loads from the files on disk, so a test sees what a command wrote there and not objects
        // left in memory.
        engine::Problems problems;
        auto prepared = loader.prepare("scenes/" + scene + ".scene.json", problems);
        EXPECT_TRUE(prepared) << problems.format();
        if (!prepared) return nullptr;
        // Replaces the world of an earlier Load, so pointers that call returned must not be used
        // any more.
        world = std::make_unique<engine::World>();
        // The loader outlives a single Load; without this a template read before could be used
        // again after its file has changed.
        loader.clearTemplateCache();
        loader.build(*world, *prepared, scene, false);
        return world->findObjectOfType<T>(true);
    }

    // Members are built in this order and destroyed in reverse: the folder exists before `assets`
    // takes its path, and the registry outlives the assets and loader that are given it. The types
    // are registered afterwards, in the constructor's body.
    oldhouse_test::TempContent content;
    engine::TypeRegistry registry;
    engine::Assets assets{registry, content.root()};
    engine::SceneLoader loader{registry, assets};
    std::unique_ptr<engine::World> world;
};

TEST_F(AuthoringTest, ItemIdsFollowTheirFileNames) {
    // The four files cover the cases: an id that differs from the file name, no id at all, an id
    // that already matches, and a hint, whose id is spelled strID.
    content.write("items/keys/key_iron.item.json",
                  "// the gate's first key\n{\n  \"type\": \"CollectionItemData\",\n"
                  "  \"strId\": \"iron_key\",\n  \"strName\": \"Iron key\"\n}\n");
    content.write(
        "items/card.item.json",
        R"({"type": "CollectionItemData_DeckCard", "strName": "Seven", "iCardValue": 7})");
    content.write("items/gem.item.json", R"({"type": "CollectionItemData", "strId": "gem"})");
    content.write("items/hints/hf_gem.hint.json", R"({"type": "HintData", "strID": "hf_gem"})");

    // With false as the last argument the command only reports what it would change; the old id is
    // still in the file below.
    const author::Report dry =
        author::Authoring(registry, content.root(), false).AutoSetId({"items"});
    EXPECT_TRUE(dry.ok()) << dry.errors.front();
    // The order is that of the paths, not of writing. The gem and the hint are absent because
    // nothing in them would change.
    EXPECT_EQ(dry.changed,
              (std::vector<std::string>{"items/card.item.json", "items/keys/key_iron.item.json"}));
    EXPECT_NE(Read("items/keys/key_iron.item.json").find("iron_key"), std::string::npos);

    const author::Report run =
        author::Authoring(registry, content.root(), true).AutoSetId({"items"});
    EXPECT_TRUE(run.ok());
    // Only the value of strId differs from the text written above; the comment and the line breaks
    // stay.
    EXPECT_EQ(Read("items/keys/key_iron.item.json"),
              "// the gate's first key\n{\n  \"type\": \"CollectionItemData\",\n"
              "  \"strId\": \"key_iron\",\n  \"strName\": \"Iron key\"\n}\n");
    // A missing strId is added at the end of the object, on the same line.
    EXPECT_EQ(
        Read("items/card.item.json"),
        R"({"type": "CollectionItemData_DeckCard", "strName": "Seven", "iCardValue": 7, "strId": "card"})");
    EXPECT_TRUE(
        author::Authoring(registry, content.root(), true).AutoSetId({"items"}).changed.empty());

    // One id for two definitions cannot be.
    content.write("items/old/gem.item.json", R"({"type": "CollectionItemData", "strId": "gem"})");
    // Both gem files carry the id their name asks for, so the clash comes from the shared file
    // name in two folders. The error names the one under items/old.
    const author::Report twice =
        author::Authoring(registry, content.root(), true).AutoSetId({"items"});
    ASSERT_EQ(twice.errors.size(), 1u);
    EXPECT_NE(twice.errors[0].find("items/old/gem.item.json"), std::string::npos);
}

TEST_F(AuthoringTest, RoomListsFollowTheChildrenAlsoThroughTemplates) {
    // The manager comes from a template; the scene adds a room of its own to the instance.
    content.write("templates/house.template.json", R"({ "name": "Rooms",
      "components": [ { "type": "TheRoomManager", "ListAllRoom": ["yard"] } ],
      "children": [
        { "name": "yard", "components": [ { "type": "Room" } ] },
        { "name": "decor" },
        { "name": "wing", "children": [ { "name": "hall", "components": [ { "type": "Room" } ] } ] }
      ] })");
    // The leading comment is there to show below that the command keeps it. The template's own
    // list names only the yard, so the hall and the cellar are missing from it.
    const std::string scene = R"(// the house
{ "objects": [
  { "template": "templates/house.template.json",
    "children": [ { "name": "cellar", "components": [ { "type": "Room" } ] } ] }
] }
)";
    content.write("scenes/House.scene.json", scene);
    // A manager written in the scene itself.
    content.write("scenes/Annex.scene.json", R"({ "objects": [
  { "name": "Annex", "components": [ { "type": "TheRoomManager" } ],
    "children": [ { "name": "shed", "components": [ { "type": "Room" } ] } ] } ] })");

    author::Report report =
        author::Authoring(registry, content.root(), true).AutoUpdateRoomToList({"House", "Annex"});
    ASSERT_TRUE(report.ok()) << report.errors.front();
    // The scenes come in the order they were asked for, not sorted: House before Annex.
    EXPECT_EQ(report.changed,
              (std::vector<std::string>{"scenes/House.scene.json", "scenes/Annex.scene.json"}));
    const std::string written = Read("scenes/House.scene.json");
    EXPECT_EQ(written.rfind("// the house\n", 0), 0u);
    // As the manager comes from a template, the list is written as an override in the scene, under
    // "" for the root of the instance. It replaces the template's list: yard, then hall found one
    // level deeper, then the scene's cellar. "decor" has no Room and is left out.
    EXPECT_NE(
        written.find(
            R"("overrides": { "": { "TheRoomManager": { "ListAllRoom": ["/Rooms/yard","/Rooms/wing/hall","/Rooms/cellar"] } } })"),
        std::string::npos)
        << written;
    // Here the component stands in the scene itself, so the list goes straight into it and no
    // override is needed.
    EXPECT_NE(Read("scenes/Annex.scene.json")
                  .find(R"({ "type": "TheRoomManager", "ListAllRoom": ["/Annex/shed"] })"),
              std::string::npos)
        << Read("scenes/Annex.scene.json");

    // Building the scene again shows that the written paths lead to real rooms, including the one
    // the scene adds to the template.
    auto* rooms = Load<game::TheRoomManager>("House");
    ASSERT_NE(rooms, nullptr);
    ASSERT_EQ(rooms->ListAllRoom.size(), 3u);
    EXPECT_EQ(rooms->ListAllRoom[2]->gameObject().name(), "cellar");

    // A second run finds nothing to change.
    report = author::Authoring(registry, content.root(), true).AutoUpdateRoomToList({"House"});
    EXPECT_TRUE(report.ok());
    EXPECT_TRUE(report.changed.empty());
}

TEST_F(AuthoringTest, PuzzleRoomsTakeTheirPuzzlesAndHandThemTheCamera) {
    // The first room has a puzzle on its own object and a camera below it, but no _password yet.
    // The second has no puzzle to find.
    content.write("scenes/Puzzles.scene.json", R"({ "objects": [ { "name": "Puzzles", "children": [
      { "name": "p_lock",
        "components": [ { "type": "PuzzleRoom", "thisRoomCamera": "cam" }, { "type": "FakeLock" } ],
        "children": [ { "name": "cam", "components": [ { "type": "Camera" } ] } ] },
      { "name": "v_photo", "components": [ { "type": "PuzzleRoom", "_password": null } ] }
    ] } ] })");

    const author::Report report =
        author::Authoring(registry, content.root(), true).AutoGetPassword({"Puzzles"});
    ASSERT_TRUE(report.ok()) << report.errors.front();
    // A room without a puzzle gets a line in the report but is not an error, so ok() holds above.
    EXPECT_NE(std::find(report.lines.begin(), report.lines.end(),
                        "scenes/Puzzles.scene.json: v_photo: Password is null!"),
              report.lines.end());
    auto* room = Load<game::PuzzleRoom>("Puzzles");
    ASSERT_NE(room, nullptr);
    ASSERT_NE(room->thisPassword(), nullptr);
    auto* lock = dynamic_cast<FakeLock*>(room->thisPassword());
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->thisRoomCamera.get(), room->thisRoomCamera.get());
    // Two null cameras would also pass the comparison above, so this makes sure there is one.
    EXPECT_NE(lock->thisRoomCamera.get(), nullptr);

    // A dry run is enough here: an empty list of changes shows that the first run left nothing to
    // do.
    const author::Report again =
        author::Authoring(registry, content.root(), false).AutoGetPassword({"Puzzles"});
    EXPECT_TRUE(again.changed.empty());
}

TEST_F(AuthoringTest, AMissingOrBrokenSceneIsAnError) {
    // Valid JSON, but its component type is not registered. The other scene, "Missing", has no
    // file at all.
    content.write("scenes/Broken.scene.json",
                  R"({ "objects": [ { "components": [ { "type": "Nope" } ] } ] })");
    for (const char* scene : {"Missing", "Broken"}) {
        // One run for each scene, so that each has to fail by itself and not through the other's
        // error.
        const author::Report r =
            author::Authoring(registry, content.root(), true).AutoUpdateRoomToList({scene});
        EXPECT_FALSE(r.ok()) << scene;
        EXPECT_TRUE(r.changed.empty());
    }
}

}  // namespace
