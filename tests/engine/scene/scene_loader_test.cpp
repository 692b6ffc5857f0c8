#include "engine/scene/scene_loader.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/core/world.hpp"
#include "tests/engine/scene/scene_test_support.hpp"

namespace {

using engine::GameObject;
using scene_test::Probe;
using scene_test::Special;
using ::testing::HasSubstr;

class SceneLoaderTest : public ::testing::Test {
  protected:
    // assets and loader are given members declared above them, so the declaration order matters.
    // world comes after them and is therefore destroyed first, while the registry and the assets
    // its objects may use still exist.
    SceneLoaderTest() : assets(registry, content.root()), loader(registry, assets) {
        scene_test::registerTestTypes(registry);
        // The log lives outside the fixture, so entries of an earlier test have to go.
        scene_test::awakeLog().clear();
    }

    engine::Scene* load(const std::string& name, bool additive = false) {
        // After the call, problems holds the findings of this load alone, which tests that load
        // twice and count depend on.
        problems.clear();
        return loader.load(world, name, additive, problems);
    }
    // With true, inactive objects are found as well; /Root/A in the first test is one.
    GameObject* find(const std::string& path) { return world.findObject(path, true); }
    Probe* probe(const std::string& path) {
        GameObject* o = find(path);
        // Special counts as a Probe here: /Lamp below has only a Special and is still found.
        return o != nullptr ? o->getComponent<Probe>() : nullptr;
    }

    oldhouse_test::TempContent content;
    engine::TypeRegistry registry;
    engine::Assets assets;
    engine::SceneLoader loader;
    engine::World world;
    engine::Problems problems;
};

TEST_F(SceneLoaderTest, BuildsTheTreeWithTransformsFlagsAndSetsReferencesBeforeCreationSteps) {
    // References are paths from the object that holds them: "B" is a child, ".." the parent, "."
    // the object itself, and a leading slash starts at the roots. Root names B, which comes later
    // in the file, so a path can be resolved only once the objects after it are known too.
    content.write("scenes/Main.scene.json", R"({
      // comments are allowed
      "objects": [
        { "name": "Root", "position": [1, 2], "rotation": -90, "scale": 2, "tag": "MainCamera", "layer": "UI",
          "components": [ { "type": "Probe", "objTarget": "B", "iCount": 1 } ],
          "children": [
            { "name": "A", "active": false, "scale": [3, 4],
              "components": [ { "type": "Probe", "objTarget": "/Root" } ] },
            { "name": "B", "position": [0, 0, -1],
              "components": [
                { "type": "Probe", "objTarget": "../A", "thisProbe": "/Root/C", "tranTarget": ".",
                  "LIST_OBJ": ["..", "/Root/A", "../C/D", null], "txtNote": "texts/note.txt",
                  "enabled": false } ] },
            { "name": "C", "components": [ { "type": "Special", "iExtra": 2, "objTarget": "D" } ],
              "children": [ { "name": "D" } ] }
          ] } ] })");
    content.write("texts/note.txt", "a note");
    ASSERT_NE(load("Main"), nullptr) << problems.format();

    GameObject* root = find("/Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->transform().localPosition(), engine::Vec3(1, 2, 0));
    // -90 is read back as 270, the same angle: -90 + 360.
    EXPECT_FLOAT_EQ(root->transform().localEulerZ(), 270.0f);
    // One number scales all three axes; a pair such as [3, 4] leaves z at 1.
    EXPECT_EQ(root->transform().localScale(), engine::Vec3(2, 2, 2));
    EXPECT_EQ(root->tag(), "MainCamera");
    EXPECT_EQ(root->layer(), 5);
    ASSERT_EQ(root->childCount(), 3);
    EXPECT_EQ(root->child(0)->name(), "A");
    EXPECT_FALSE(find("/Root/A")->activeSelf());
    EXPECT_EQ(find("/Root/A")->transform().localScale(), engine::Vec3(3, 4, 1));
    EXPECT_EQ(find("/Root/B")->transform().localPosition(), engine::Vec3(0, 0, -1));

    Probe* b = probe("/Root/B");
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->enabled());
    EXPECT_EQ(b->objTarget.get(), find("/Root/A"));
    // A handle to a base type takes a component of a derived type.
    EXPECT_EQ(b->thisProbe.get(), find("/Root/C")->getComponent<Special>());
    // A path names an object; a field that refers to a component then takes the matching component
    // from it, here B's own Transform.
    EXPECT_EQ(b->tranTarget.get(), &find("/Root/B")->transform());
    ASSERT_EQ(b->LIST_OBJ.size(), 4u);
    EXPECT_EQ(b->LIST_OBJ[0].get(), root);
    EXPECT_EQ(b->LIST_OBJ[1].get(), find("/Root/A"));
    EXPECT_EQ(b->LIST_OBJ[2].get(), find("/Root/C/D"));
    EXPECT_FALSE(b->LIST_OBJ[3]);
    ASSERT_TRUE(b->txtNote);
    EXPECT_EQ(b->txtNote->text, "a note");
    EXPECT_EQ(find("/Root/C")->getComponent<Special>()->iExtra, 2);

    // Creation steps ran over the whole tree in hierarchy order, inactive objects included,
    // each seeing its references already set.
    EXPECT_THAT(scene_test::awakeLog(), ::testing::ElementsAre("Root", "A", "B", "C"));
    // Root's target B comes after Root in the hierarchy, so this holds only if B exists and the
    // reference is set before Root's creation step runs.
    EXPECT_TRUE(probe("/Root")->sawTargetInAwake);
    EXPECT_TRUE(probe("/Root/A")->sawTargetInAwake);
}

TEST_F(SceneLoaderTest, MethodBindingsCallTheirTargetsWhileTheyLive) {
    // With a "component" the call goes to a method of that component; without one it goes to the
    // object, which offers only SetActive. Naming Probe also fits the Special on Lamp, as Special
    // is derived from it. The integer 2 is accepted for SetValue and arrives as 2.0.
    content.write("scenes/Ui.scene.json", R"({ "objects": [
        { "name": "Button", "components": [ { "type": "Probe", "onClick": [
            { "target": "/Panel", "component": "Probe", "method": "Ping" },
            { "target": "/Panel", "component": "Probe", "method": "Say", "arg": "hi" },
            { "target": "/Panel", "component": "Probe", "method": "SetValue", "arg": 2 },
            { "target": "/Lamp", "component": "Probe", "method": "Ping" },
            { "target": "/Lamp", "method": "SetActive", "arg": false } ],
          "onPing": { "target": "/Panel", "component": "Probe", "method": "Ping" } } ] },
        { "name": "Panel", "components": [ { "type": "Probe" } ] },
        { "name": "Lamp", "components": [ { "type": "Special" } ] } ] })");
    ASSERT_NE(load("Ui"), nullptr) << problems.format();
    Probe* button = probe("/Button");
    Probe* panel = probe("/Panel");
    ASSERT_EQ(button->onClick.size(), 5u);
    engine::invokeAll(button->onClick);
    EXPECT_EQ(panel->pings, 1);
    EXPECT_EQ(panel->lastWord, "hi");
    EXPECT_FLOAT_EQ(panel->lastValue, 2.0f);
    EXPECT_EQ(probe("/Lamp")->pings, 1);
    EXPECT_FALSE(find("/Lamp")->activeSelf());

    EXPECT_TRUE(button->onPing.invoke());
    EXPECT_EQ(panel->pings, 2);
    world.destroy(*find("/Panel"));
    // No step() runs in between, so the binding has to stop as soon as destroy() returns.
    EXPECT_FALSE(button->onPing.invoke());
}

TEST_F(SceneLoaderTest, SurvivingObjectsMoveToThePersistentScene) {
    content.write("scenes/Menu.scene.json",
                  R"({"objects": [{"name": "Managers", "survive": true}, {"name": "Title"}]})");
    content.write("scenes/Next.scene.json", R"({"objects": [{"name": "Board"}]})");
    ASSERT_NE(load("Menu"), nullptr) << problems.format();
    ASSERT_NE(find("/Managers"), nullptr);
    // Managers is already in the persistent scene once load() returns. Replacing Menu by Next
    // therefore removes Title and leaves Managers alone.
    EXPECT_TRUE(find("/Managers")->scene()->isPersistent());

    ASSERT_NE(load("Next"), nullptr) << problems.format();
    // The old scene is looked at only after a step, so this test says nothing about whether Title
    // is still there right after load().
    world.step();
    EXPECT_NE(find("/Managers"), nullptr);
    EXPECT_EQ(find("/Title"), nullptr);
    EXPECT_NE(find("/Board"), nullptr);
}

TEST_F(SceneLoaderTest, TemplatesAreInstantiatedWithOverrides) {
    // The door has a Probe on its root, one on Knob and two on Frame, which lets the overrides
    // below tell objects and components of the same type apart. objTarget is relative, so it stays
    // within whichever instance it ends up in.
    content.write("templates/door.template.json", R"({
        "name": "Door",
        "components": [ { "type": "Probe", "iCount": 1, "strName": "door", "objTarget": "Knob" } ],
        "children": [
            { "name": "Knob", "components": [ { "type": "Probe", "iCount": 5 } ] },
            { "name": "Frame", "components": [ { "type": "Probe" }, { "type": "Probe", "iCount": 9 } ] } ] })");
    // A template may contain others. Both children come from the same door, but only Right changes
    // iCount, from 1 to 2, on its root.
    content.write("templates/pair.template.json", R"({
        "name": "Pair",
        "children": [
            { "template": "templates/door.template.json", "name": "Left" },
            { "template": "templates/door.template.json", "name": "Right",
              "overrides": { "": { "Probe": { "iCount": 2 } } } } ] })");
    // Override keys are paths from the root of the instance, with "" for the root. Probe#1 is the
    // second Probe on an object, counted from zero. Extra is a child added by the scene and can be
    // overridden like the template's own. Right/Knob reaches through pair into the door nested in
    // it.
    content.write("scenes/Hall.scene.json", R"({ "objects": [
        { "template": "templates/door.template.json", "name": "FrontDoor", "position": [3, 0],
          "overrides": {
            "": { "Probe": { "strName": "front" } },
            "Knob": { "active": false, "Probe": { "iCount": 6 } },
            "Frame": { "Probe#1": { "iCount": 10 } },
            "Extra": { "Probe": { "objTarget": "/FrontDoor/Knob" } } },
          "children": [ { "name": "Extra", "components": [ { "type": "Probe" } ] } ] },
        { "template": "templates/pair.template.json",
          "overrides": { "Right/Knob": { "Probe": { "iCount": 7 } } } },
        { "template": "templates/door.template.json" } ] })");
    ASSERT_NE(load("Hall"), nullptr) << problems.format();

    Probe* front = probe("/FrontDoor");
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->strName, "front");
    EXPECT_EQ(front->iCount, 1);  // the fields not overridden keep the template's values
    EXPECT_EQ(front->objTarget.get(), find("/FrontDoor/Knob"));
    EXPECT_EQ(find("/FrontDoor")->transform().localPosition(), engine::Vec3(3, 0, 0));
    EXPECT_FALSE(find("/FrontDoor/Knob")->activeSelf());
    EXPECT_EQ(probe("/FrontDoor/Knob")->iCount, 6);
    const auto frame = find("/FrontDoor/Frame")->getComponents<Probe>();
    ASSERT_EQ(frame.size(), 2u);
    // The first Probe on Frame sets no fields and keeps its default 0; only #1 changes, from 9 to
    // 10.
    EXPECT_EQ(frame[0]->iCount, 0);
    EXPECT_EQ(frame[1]->iCount, 10);
    EXPECT_EQ(probe("/FrontDoor/Extra")->objTarget.get(), find("/FrontDoor/Knob"));

    EXPECT_EQ(probe("/Pair/Left")->iCount, 1);
    EXPECT_EQ(probe("/Pair/Right")->iCount, 2);
    EXPECT_EQ(probe("/Pair/Left/Knob")->iCount, 5);
    // Three layers meet here: the door says 5, pair leaves it alone and the scene sets 7.
    // Left/Knob still has 5, so the override changed one instance and not the template.
    EXPECT_EQ(probe("/Pair/Right/Knob")->iCount, 7);
    // References inside a template point into their own instance.
    EXPECT_EQ(probe("/Pair/Right")->objTarget.get(), find("/Pair/Right/Knob"));

    // This instance has no name of its own, so it is called Door as in the template. It comes last
    // in the file, after uses with overrides, and must show the template's own values.
    Probe* plain = probe("/Door");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->strName, "door");
    EXPECT_EQ(probe("/Door/Knob")->iCount, 5);
    EXPECT_TRUE(find("/Door/Knob")->activeSelf());
}

TEST_F(SceneLoaderTest, FieldPathsAndWriteBackWorkOnLiveComponents) {
    content.write("scenes/Live.scene.json", R"({ "objects": [
        { "name": "Root", "components": [ { "type": "Probe", "thisProbe": "Kid", "iCount": 4, "eMood": "sleepy" } ],
          "children": [ { "name": "Kid", "components": [ { "type": "Probe", "objTarget": "/Root" } ] } ] } ] })");
    ASSERT_NE(load("Live"), nullptr) << problems.format();
    Probe* root = probe("/Root");

    std::string error;
    // The path steps over thisProbe to Kid and reads Kid's objTarget, which leads back to Root.
    const auto target = engine::lookupField(registry, *root, "thisProbe.objTarget", &error);
    ASSERT_TRUE(target.has_value()) << error;
    EXPECT_EQ(target->object(), find("/Root"));
    const auto kid = engine::lookupField(registry, *root, "thisProbe");
    ASSERT_TRUE(kid.has_value());
    EXPECT_EQ(kid->component(), probe("/Root/Kid"));
    EXPECT_EQ(kid->object(), find("/Root/Kid"));

    const engine::Json written = engine::writeComponent(*root, engine::WriteContext{registry});
    EXPECT_EQ(written["type"], "Probe");
    // The file said "Kid"; the writer gives the full path from the root, which means the same
    // whichever object holds it.
    EXPECT_EQ(written["thisProbe"], "/Root/Kid");
    EXPECT_EQ(written["iCount"], 4);
    EXPECT_EQ(written["eMood"], "sleepy");
    EXPECT_EQ(written["objTarget"], nullptr);
}

// --- Bad input: each case gives its clear error, the scene is not built, the world goes on.

struct BadScene {
    // Also the last part of the test's name, so it must be unique and made of letters, digits and
    // underscores only.
    const char* name;
    std::map<std::string, std::string> files;  // scenes/Bad.scene.json and any others
    std::string file;                          // where the problem is reported
    // Empty when the problem concerns the file as a whole. Compared in full, while message needs
    // only to occur in the reported text.
    std::string pointer;
    std::string message;
};

// googletest calls this when it prints a parameter. Without it the fallback is a dump of the
// struct's bytes, which would not tell one row from another.
void PrintTo(const BadScene& c, std::ostream* os) {
    *os << c.name;
}

class BadScenes : public SceneLoaderTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BadScenes, AreReportedAndNotBuilt) {
    const BadScene& c = GetParam();
    // A good scene goes in first. load() is not additive here, so a loader that cleared the world
    // before it had checked the new file would lose Old.
    content.write("scenes/Old.scene.json", R"({"objects": [{"name": "Old"}]})");
    ASSERT_NE(load("Old"), nullptr);
    // MissingFile has an empty map, so nothing is written and the load meets no file.
    for (const auto& [path, text] : c.files) content.write(path, text);

    EXPECT_EQ(load("Bad"), nullptr);
    const auto& list = problems.list();
    // Further problems may stand beside the expected one; the row asks only that this one is among
    // them.
    const bool found = std::any_of(list.begin(), list.end(), [&](const engine::Problem& p) {
        return p.file == c.file && p.pointer == c.pointer &&
               p.message.find(c.message) != std::string::npos;
    });
    EXPECT_TRUE(found) << "wanted " << c.file << ":" << c.pointer << ": " << c.message << "\ngot:\n"
                       << problems.format();
    // The scene already loaded stays; nothing of the broken one exists.
    EXPECT_NE(find("/Old"), nullptr);
    EXPECT_EQ(world.findScene("Bad"), nullptr);
    EXPECT_EQ(world.scenes().size(), 1u);
}

// For depth 2 this gives two objects, one inside the other, the inner one with an empty children
// list. Each object adds two JSON levels, so the depth of 70 in the table makes 2 + 140 = 142,
// which stays below the limit of 256 JSON levels and lets the object limit strike first.
std::string deeplyNested(int depth) {
    std::string s = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) s += R"({"name": "n", "children": [)";
    for (int i = 0; i < depth; ++i) s += "]}";
    return s + "]}";
}

// Depth 0 is the first root object, depth 2 is /objects/0/children/0/children/0. TooDeep expects
// the report at kMaxDepth + 1, on the first object beyond the limit.
std::string deepPointer(int depth) {
    std::string s = "/objects/0";
    for (int i = 0; i < depth; ++i) s += "/children/0";
    return s;
}

const char* const kBad = "scenes/Bad.scene.json";

INSTANTIATE_TEST_SUITE_P(
    Table, BadScenes,
    ::testing::Values(
        BadScene{"MalformedJson",
                 {{kBad, R"({"objects": [ {"name": "A",, } ]})"}},
                 kBad,
                 "",
                 "malformed JSON"},
        BadScene{"MissingFile", {}, kBad, "", "file not found"},
        BadScene{"NotAnObject", {{kBad, "[1, 2]"}}, kBad, "", "a scene file is an object"},
        BadScene{
            "UnknownTopLevel", {{kBad, R"({"object": []})"}}, kBad, "/object", "unknown member"},
        BadScene{"UnknownType",
                 {{kBad, R"({"objects": [{"name": "A", "components": [{"type": "Prob"}]}]})"}},
                 kBad,
                 "/objects/0/components/0/type",
                 "unknown component type 'Prob' (did you mean 'Probe'?)"},
        BadScene{"AbstractType",
                 {{kBad, R"({"objects": [{"components": [{"type": "Collider2D"}]}]})"}},
                 kBad,
                 "/objects/0/components/0/type",
                 "Collider2D cannot be added to an object"},
        BadScene{"UnknownField",
                 {{kBad, R"({"objects": [{"components": [{"type": "Probe", "iCont": 1}]}]})"}},
                 kBad,
                 "/objects/0/components/0/iCont",
                 "unknown field 'iCont' of Probe (did you mean 'iCount'?)"},
        BadScene{"WrongValueType",
                 {{kBad, R"({"objects": [{"components": [{"type": "Probe", "iCount": "x"}]}]})"}},
                 kBad,
                 "/objects/0/components/0/iCount",
                 "expected an integer, got a string"},
        BadScene{"UnknownObjectMember",
                 {{kBad, R"({"objects": [{"name": "A", "colour": 1}]})"}},
                 kBad,
                 "/objects/0/colour",
                 "unknown member 'colour' of an object"},
        BadScene{"NameWithSlash",
                 {{kBad, R"({"objects": [{"name": "A/B"}]})"}},
                 kBad,
                 "/objects/0/name",
                 "may not contain '/'"},
        BadScene{
            "DanglingReference",
            {{kBad,
              R"({"objects": [{"name": "Root", "components": [{"type": "Probe", "objTarget": "/Root/Nope"}]}]})"}},
            kBad,
            "/objects/0/components/0/objTarget",
            "dangling reference '/Root/Nope': 'Root' has no child 'Nope'"},
        BadScene{
            "DanglingInList",
            {{kBad,
              R"({"objects": [{"name": "R", "components": [{"type": "Probe", "LIST_OBJ": [".", "../Up"]}]}]})"}},
            kBad,
            "/objects/0/components/0/LIST_OBJ/1",
            "'..' goes above a root object"},
        BadScene{
            "ReferenceToMissingComponent",
            {{kBad,
              R"({"objects": [{"name": "R", "components": [{"type": "Probe", "thisProbe": "Kid"}],
                             "children": [{"name": "Kid"}]}]})"}},
            kBad,
            "/objects/0/components/0/thisProbe",
            "'Kid' has no Probe"},
        BadScene{"BindingToMissingComponent",
                 {{kBad, R"({"objects": [{"name": "R", "components": [{"type": "Probe",
                             "onPing": {"target": "/Other", "component": "Special", "method": "Ping"}}]},
                             {"name": "Other", "components": [{"type": "Probe"}]}]})"}},
                 kBad,
                 "/objects/0/components/0/onPing",
                 "'/Other' has no Special to call"},
        BadScene{
            "SurvivingChild",
            {{kBad,
              R"({"objects": [{"name": "R", "children": [{"name": "K", "survive": true}]}]})"}},
            kBad,
            "/objects/0/children/0/survive",
            "only root objects can survive"},
        BadScene{
            "MissingAsset",
            {{kBad,
              R"({"objects": [{"components": [{"type": "Probe", "txtNote": "texts/none.txt"}]}]})"}},
            kBad,
            "/objects/0/components/0/txtNote",
            "file not found: 'texts/none.txt'"},
        BadScene{
            "AssetOutsideContent",
            {{kBad,
              R"({"objects": [{"components": [{"type": "Probe", "txtNote": "../secret.txt"}]}]})"}},
            kBad,
            "/objects/0/components/0/txtNote",
            "paths may not leave the content folder"},
        BadScene{"MissingTemplate",
                 {{kBad, R"({"objects": [{"template": "templates/none.template.json"}]})"}},
                 kBad,
                 "/objects/0/template",
                 "file not found: 'templates/none.template.json'"},
        BadScene{"TemplateCycle",
                 {{kBad, R"({"objects": [{"template": "templates/a.template.json"}]})"},
                  {"templates/a.template.json",
                   R"({"name": "A", "children": [{"template": "templates/b.template.json"}]})"},
                  {"templates/b.template.json", R"({"template": "templates/a.template.json"})"}},
                 "templates/b.template.json",
                 "/template",
                 "template cycle: templates/a.template.json -> templates/b.template.json -> "
                 "templates/a.template.json"},
        BadScene{
            "OverrideOfMissingObject",
            {{kBad,
              R"({"objects": [{"template": "templates/t.template.json", "overrides": {"Nope": {"active": false}}}]})"},
             {"templates/t.template.json", R"({"name": "T"})"}},
            kBad,
            "/objects/0/overrides/Nope",
            "no object 'Nope' in this instance"},
        BadScene{
            "OverrideOfMissingComponent",
            {{kBad,
              R"({"objects": [{"template": "templates/t.template.json", "overrides": {"": {"Probe#1": {"iCount": 1}}}}]})"},
             {"templates/t.template.json", R"({"name": "T", "components": [{"type": "Probe"}]})"}},
            kBad,
            "/objects/0/overrides//Probe#1",
            "nor a component of 'T'"},
        BadScene{
            "OverrideWithWrongValue",
            {{kBad,
              R"({"objects": [{"template": "templates/t.template.json", "overrides": {"": {"Probe": {"isOn": 3}}}}]})"},
             {"templates/t.template.json", R"({"name": "T", "components": [{"type": "Probe"}]})"}},
            kBad,
            "/objects/0/overrides//Probe/isOn",
            "expected true or false"},
        // '/' and '~' in a key are written as "~1" and "~0" in the location.
        BadScene{
            "OverrideThroughAChildPath",
            {{kBad,
              R"({"objects": [{"template": "templates/t.template.json", "overrides": {"K/L": {"Probe": {"isOn": 3}}}}]})"},
             {"templates/t.template.json",
              R"({"name": "T", "children": [{"name": "K", "children": [{"name": "L", "components": [{"type": "Probe"}]}]}]})"}},
            kBad,
            "/objects/0/overrides/K~1L/Probe/isOn",
            "expected true or false"},
        BadScene{"TildeInAMemberName",
                 {{kBad, R"({"objects": [{"name": "A", "~x": 1}]})"}},
                 kBad,
                 "/objects/0/~0x",
                 "unknown member"},
        BadScene{"ErrorInsideTemplate",
                 {{kBad, R"({"objects": [{"template": "templates/t.template.json"}]})"},
                  {"templates/t.template.json",
                   R"({"name": "T", "components": [{"type": "Probe", "vAim": 1}]})"}},
                 "templates/t.template.json",
                 "/components/0/vAim",
                 "expected a 2D vector"},
        BadScene{"TooDeep",
                 {{kBad, deeplyNested(70)}},
                 kBad,
                 deepPointer(engine::SceneLoader::kMaxDepth + 1),
                 "nested more than 64 levels deep"},
        BadScene{"EnormousTypeName",
                 {{kBad, R"({"objects": [{"name": "A", "components": [{"type": ")" +
                             std::string(1000000, 'P') + R"("}]}]})"}},
                 kBad,
                 "/objects/0/components/0/type",
                 "unknown component type 'PPPP"},
        BadScene{"TooManyComponents",
                 {{kBad,
                   [] {
                       std::string s = R"({"objects": [{"name": "A", "components": [)";
                       for (int i = 0; i < 30000; ++i) s += R"({"type": "Probe"},)";
                       return s + R"({"type": "Probe"}]}]})";
                   }()}},
                 kBad,
                 "/objects/0/components",
                 "more than 64 components on one object"},
        BadScene{"ObjectNameTooLong",
                 {{kBad, R"({"objects": [{"name": ")" + std::string(257, 'n') + R"("}]})"}},
                 kBad,
                 "/objects/0/name",
                 "an object name is at most 256 characters, got 257"},
        BadScene{"JsonNestedTooDeep",
                 {{kBad, R"({"objects": [{"name": "A", "components": [{"type": "Probe", "vAim": )" +
                             std::string(100000, '[') + std::string(100000, ']') + "}]}]}"}},
                 kBad,
                 "",
                 "JSON nested more than 256 levels deep at line 1, column"}),
    [](const ::testing::TestParamInfo<BadScene>& info) { return std::string(info.param.name); });

TEST_F(SceneLoaderTest, EveryProblemOfAFileIsReportedAtOnce) {
    content.write("scenes/Bad.scene.json", R"({"objects": [
        {"name": "A", "components": [{"type": "Probe", "iCount": true, "objTarget": "/Nope"}]},
        {"name": "B", "components": [{"type": "Probe", "strName": 1}, {"type": "Probe", "thisProbe": "/A/X"}]}]})");
    EXPECT_EQ(load("Bad"), nullptr);
    // Two wrong values, iCount and strName, and two dangling references, /Nope and /A/X. One
    // mistake does not end the check of the file.
    EXPECT_EQ(problems.size(), 4u) << problems.format();

    // With a piece of the tree missing, references are not checked (they would point into the
    // gap), but the values still are.
    content.write("scenes/Broken.scene.json", R"({"objects": [
        {"name": "A", "components": [{"type": "Probe", "iCount": true, "objTarget": "/Nope"}]},
        {"name": "B", "components": [{"type": "Nope"}, {"type": "Probe", "strName": 1}]}]})");
    EXPECT_EQ(load("Broken"), nullptr);
    // Wrong iCount, unknown type Nope, wrong strName. The reference /Nope goes unreported because
    // B lacks a component.
    EXPECT_EQ(problems.size(), 3u) << problems.format();
    EXPECT_FALSE(problems.mentions("dangling"));
}

TEST_F(SceneLoaderTest, ATemplateIsCheckedOnItsOwn) {
    // A template does not know the scene it will be used in, so the path with a leading slash is
    // accepted unresolved. Relative paths stay inside the template and are resolved.
    content.write(
        "templates/ok.template.json",
        R"({"name": "T", "components": [{"type": "Probe", "objTarget": "/SomewhereInTheScene", "thisProbe": "."}]})");
    content.write("templates/bad.template.json",
                  R"({"name": "T", "components": [{"type": "Probe", "objTarget": "Nope"}]})");
    engine::Problems found;
    EXPECT_TRUE(loader.checkTemplate("templates/ok.template.json", found)) << found.format();
    EXPECT_FALSE(loader.checkTemplate("templates/bad.template.json", found));
    // Both checks add to the same list, so one entry also shows that ok.template.json added none.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_THAT(found.list()[0].message, HasSubstr("dangling reference 'Nope'"));
}

TEST_F(SceneLoaderTest, PreparingInStepsReportsRisingProgress) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < 50; ++i)
        text += std::string(i ? "," : "") + R"({"name": "o", "components": [{"type": "Probe"}]})";
    text += "]}";
    // No world is passed here or to advance(), so nothing appears in one before build() is called
    // at the end.
    auto prepared = loader.beginText(text, "mem.scene.json");
    float last = prepared->progress();
    int steps = 0;
    // advance() returns true once the work is done. The finishing call is not counted in steps,
    // and progress may stand still between two calls but not fall back.
    while (!prepared->advance(10)) {
        EXPECT_GE(prepared->progress(), last);
        last = prepared->progress();
        ++steps;
    }
    EXPECT_TRUE(prepared->ready()) << prepared->problems().format();
    EXPECT_GE(steps, 5);  // parse, expand, five chunks of ten components, resolve
    EXPECT_EQ(prepared->objectCount(), 50u);
    EXPECT_EQ(prepared->componentCount(), 50u);
    EXPECT_FLOAT_EQ(prepared->progress(), 1.0f);
    EXPECT_NE(loader.build(world, *prepared, "Mem", false), nullptr);
    // Equal names do not merge: fifty roots called o remain fifty objects.
    EXPECT_EQ(world.findScene("Mem")->rootCount(), 50);
}

}  // namespace
