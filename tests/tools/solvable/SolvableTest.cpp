#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/reflect.hpp"
#include "game/assets/CollectionItemData.hpp"
#include "game/core/HouseRule.hpp"
#include "game/exploration/Room.hpp"
#include "game/registry/RegisterGameTypes.hpp"
#include "tests/support/TempDir.hpp"
#include "tools/validate/solvable/PendingRules.hpp"
#include "tools/validate/solvable/Solvable.hpp"

namespace {

using engine::Handle;
using engine::Json;
using game::CollectionItemData;
using game::HouseRule;
using Items = std::vector<Handle<CollectionItemData>>;

// Small classes of scenery made for these houses, each declaring its rule as a class of the
// game does.
struct TestCloset : engine::ComponentT<TestCloset> {
    // One side of the closet. The house below gives `open` the object of that name and `closed`
    // the lid, so the closet's state decides whether the things under one or the other can be
    // seen.
    struct State {
        Handle<engine::GameObject> objObjectStatus;
        std::vector<Handle<engine::GameObject>> objShowing;
    };
    std::string strID;
    State open, closed;
    // A rule refers to fields by the names registered here, as strings. Renaming a field means
    // changing both, and the compiler will not notice if only one is changed.
    static void Reflect(engine::TypeBuilder<TestCloset>& t) {
        t.field("strID", &TestCloset::strID)
            .field("open", &TestCloset::open)
            .field("closed", &TestCloset::closed)
            .note(HouseRule::closet("strID", "open", "closed"));
    }
};

struct TestDoor : engine::ComponentT<TestDoor> {
    Items keys;
    Handle<game::Room> goToRoom;
    // The way to goToRoom belongs to the use of the keys: until they are used on the door, the
    // rule offers no move into that room.
    static void Reflect(engine::TypeBuilder<TestDoor>& t) {
        t.field("keys", &TestDoor::keys)
            .field("goToRoom", &TestDoor::goToRoom)
            .note(HouseRule::thing().take("keys").go("goToRoom").whenUsed("keys"));
    }
};

struct TestPuzzle : engine::ComponentT<TestPuzzle> {
    bool isAllowSkip = false;
    Items gems;
    // The first name tells the rule which flag lets the player skip the puzzle. Skipping leaves
    // the items under take() unused, which one of the planted flaws relies on.
    static void Reflect(engine::TypeBuilder<TestPuzzle>& t) {
        t.field("isAllowSkip", &TestPuzzle::isAllowSkip)
            .field("gems", &TestPuzzle::gems)
            .note(HouseRule::puzzle("isAllowSkip").take("gems"));
    }
};

// A puzzle whose wanted items sit in a list of records, one per slot.
struct TestSlots : engine::ComponentT<TestSlots, TestPuzzle> {
    struct Slot {
        Handle<CollectionItemData> want;
    };
    std::vector<Slot> slots;
    // The inherited `gems` is not registered here, so this puzzle's items come from the slots
    // alone. In the rule's path, "[]" steps through every record of the list and ".want" picks the
    // item in each.
    static void Reflect(engine::TypeBuilder<TestSlots>& t) {
        t.field("isAllowSkip", &TestSlots::isAllowSkip)
            .field("slots", &TestSlots::slots)
            .note(HouseRule::puzzle("isAllowSkip").take("slots[].want"));
    }
};

struct TestWatch : engine::ComponentT<TestWatch> {
    Handle<TestPuzzle> puzzle;
    Handle<TestCloset> closet;
    // This joins the puzzle to the closet. In the house below nothing else links p_box with
    // cl_box, so without it a solved puzzle would never bring out the gem.
    static void Reflect(engine::TypeBuilder<TestWatch>& t) {
        t.field("puzzle", &TestWatch::puzzle)
            .field("closet", &TestWatch::closet)
            .note(HouseRule::thing().follow("closet").whenSolved("puzzle"));
    }
};

struct TestEnding : engine::ComponentT<TestEnding> {
    Items keys;
    // Like the door, but using the keys finishes the game, so each object with this component is
    // an ending the checker has to find a way to.
    static void Reflect(engine::TypeBuilder<TestEnding>& t) {
        t.field("keys", &TestEnding::keys)
            .note(HouseRule::thing().take("keys").end().whenUsed("keys"));
    }
};

// A class someone forgot to declare.
struct TestStatue : engine::ComponentT<TestStatue> {
    int iHeight = 0;
    static void Reflect(engine::TypeBuilder<TestStatue>& t) {
        t.field("iHeight", &TestStatue::iHeight);
    }
};

// The game's own types come first, because the houses mix them (Room, PuzzleRoom, CollectionItem)
// with the test classes.
void RegisterTestHouseTypes(engine::TypeRegistry& r) {
    game::RegisterGameTypes(r);
    r.record<TestCloset::State>("TestCloset::State", [](auto& t) {
        t.field("objObjectStatus", &TestCloset::State::objObjectStatus)
            .field("objShowing", &TestCloset::State::objShowing);
    });
    r.component<TestCloset>("TestCloset");
    r.component<TestDoor>("TestDoor");
    r.component<TestPuzzle>("TestPuzzle");
    r.record<TestSlots::Slot>("TestSlots::Slot",
                              [](auto& t) { t.field("want", &TestSlots::Slot::want); });
    // Naming TestPuzzle as the base lets the Handle<TestPuzzle> in TestWatch point at this kind of
    // box too.
    r.component<TestSlots, TestPuzzle>("TestSlots");
    r.component<TestWatch>("TestWatch");
    r.component<TestEnding>("TestEnding");
    r.component<TestStatue>("TestStatue");
}

// Has to give the same path that check() writes the item to: "gem" becomes "items/gem.item.json".
Json item(const std::string& id) {
    return "items/" + id + ".item.json";
}

// In these brace lists, a list of pairs that each begin with a string becomes an object and other
// lists become arrays. That is why callers need one more level of braces around a component: the
// outer one is the list of components.
Json object(const std::string& name, Json components, Json children = Json::array()) {
    return {
        {"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
}

// The object's name and the item's id are separate, and the walkthrough can show both, as in "take
// key_hall (key)".
Json lying(const std::string& name, const std::string& id) {
    return object(name, {{{"type", "CollectionItem"}, {"_data", item(id)}}});
}

// A way that needs no key. Rooms are addressed by full path, so `to` has to be the name of a child
// of Rooms.
Json passage(const std::string& name, const std::string& to) {
    return object(name, {{{"type", "ItemToGoToRoom"}, {"thisTargetRoom", "/Rooms/" + to}}});
}

// What each planted flaw changes in the tiny house below.
struct Plan {
    // The defaults describe a house that can be solved from any state, so a test sets only what
    // its flaw needs.
    bool keyInHall = false;         // the key lies behind the door it opens
    bool boxInYard = false;         // the puzzle box stands in the yard
    Json boxTakes = Json::array();  // items the puzzle takes
    // Skipping costs nothing while boxTakes is empty. Once the box takes an item, a skip can leave
    // that item without a use.
    bool boxSkips = true;
    bool coinInYard = false;
    bool relicUnderLid = false;  // the relic shows only while the closet is closed
    bool hallHasWayBack = true;
    bool statue = false;
    bool boxBySlots = false;  // the puzzle wants boxTakes one per slot
};

// Two rooms and a puzzle view. The yard: the hall key, the hall door, the gate (an ending,
// needs the gem). The hall: the way back, the puzzle box whose solution opens a closet with
// the gem, the relic and the altar (an ending, needs the relic).
Json house(const Plan& plan) {
    Json yard = Json::array({object("door", {{{"type", "TestDoor"},
                                              {"keys", {item("key_hall")}},
                                              {"goToRoom", "/Rooms/hall"}}}),
                             object("gate", {{{"type", "TestEnding"}, {"keys", {item("gem")}}}})});
    Json hall = Json::array();
    (plan.keyInHall ? hall : yard).push_back(lying("key", "key_hall"));
    if (plan.coinInYard) yard.push_back(lying("coin", "coin"));
    // The door leads only from yard to hall. Without this passage a player who enters the hall
    // cannot bring the gem back to the gate in the yard.
    if (plan.hallHasWayBack) hall.push_back(passage("back", "yard"));
    (plan.boxInYard ? yard : hall).push_back(passage("box", "p_box"));
    Json lid = object("lid", Json::array());
    Json open = object("open", Json::array(), {lying("gem", "gem")});
    // The closet starts closed, so its open side starts inactive and the gem in it cannot be taken
    // before the puzzle is solved.
    open["active"] = false;
    if (plan.relicUnderLid)
        lid["children"].push_back(lying("relic", "relic"));
    else
        hall.push_back(lying("relic", "relic"));
    // The bare names "open" and "lid" refer to the children passed at the end. Those are copied
    // into the closet here, so both have to be finished first, including the relic that may go
    // under the lid.
    hall.push_back(object("cl_box",
                          {{{"type", "TestCloset"},
                            {"strID", "cl_box"},
                            {"open", {{"objObjectStatus", "open"}}},
                            {"closed", {{"objObjectStatus", "lid"}}}}},
                          {lid, open}));
    hall.push_back(object(
        "box_watch",
        {{{"type", "TestWatch"}, {"puzzle", "/Rooms/p_box"}, {"closet", "/Rooms/hall/cl_box"}}}));
    hall.push_back(object("altar", {{{"type", "TestEnding"}, {"keys", {item("relic")}}}}));
    if (plan.statue) hall.push_back(object("statue", {{{"type", "TestStatue"}}}));

    Json box = {{"type", "TestPuzzle"}, {"isAllowSkip", plan.boxSkips}, {"gems", plan.boxTakes}};
    if (plan.boxBySlots) {
        Json slots = Json::array();
        // Json::object states the kind outright, so the record does not depend on how a nested
        // brace list is read.
        for (const Json& want : plan.boxTakes) slots.push_back(Json::object({{"want", want}}));
        box = {{"type", "TestSlots"}, {"isAllowSkip", plan.boxSkips}, {"slots", slots}};
    }
    // A room's name appears here as a child and in ListAllRoom, and again in the paths made by
    // passage(), the door and the watch. Renaming a room means changing them all.
    Json rooms = object(
        "Rooms",
        {{{"type", "TheRoomManager"},
          {"ListAllRoom", {"/Rooms/yard", "/Rooms/hall", "/Rooms/p_box"}}}},
        {object("yard", {{{"type", "Room"}}}, yard), object("hall", {{{"type", "Room"}}}, hall),
         object("p_box", {{{"type", "PuzzleRoom"}}, box})});
    return {{"objects", {rooms}}};
}

class SolvableTest : public ::testing::Test {
  protected:
    SolvableTest() { RegisterTestHouseTypes(registry); }
    std::filesystem::path root() const { return content.root(); }

    // Every call writes all four items and the scene again, so one test can check several plans in
    // turn. The coin's file exists even where no object holds the coin, which lets a plan name an
    // item that is found nowhere.
    solvable::Report check(const Plan& plan, solvable::Options options = {}) {
        for (const char* id : {"key_hall", "gem", "relic", "coin"})
            content.write(
                "items/" + std::string(id) + ".item.json",
                Json{{"type", "CollectionItemData"}, {"strId", id}, {"strName", id}}.dump());
        content.write("scenes/House.scene.json", house(plan).dump(2));
        return solvable::checkSolvable(registry, root(), options);
    }

    // All the given pieces have to stand in one and the same flaw. Pieces spread over two flaws do
    // not count.
    static bool mentions(const solvable::Report& r, const std::string& a, const std::string& b = "",
                         const std::string& c = "") {
        for (const std::string& f : r.flaws)
            if (f.find(a) != std::string::npos && f.find(b) != std::string::npos &&
                f.find(c) != std::string::npos)
                return true;
        return false;
    }

    oldhouse_test::TempContent content;
    oldhouse_test::TempDir scratch;
    engine::TypeRegistry registry;
};

TEST_F(SolvableTest, TheTinyHouseIsProvenAndItsWalkthroughReachesBothEndings) {
    const solvable::Report r = check({});
    EXPECT_EQ(r.verdict, solvable::Verdict::Proven) << r.text();
    std::string steps;
    for (const std::string& s : r.walkthrough) steps += s + "\n";
    // The steps are joined into one text, so a smaller position means an earlier step. The order
    // follows from the house: the key opens the hall, the hall leads to the box, and the box
    // brings out the gem.
    const auto pos = [&](const std::string& s) { return steps.find(s); };
    ASSERT_NE(pos("yard: use key_hall on door"), std::string::npos) << steps;
    EXPECT_LT(pos("yard: take key_hall (key)"), pos("yard: use key_hall on door"));
    EXPECT_LT(pos("yard: use key_hall on door"), pos("p_box: solve p_box"));
    EXPECT_LT(pos("p_box: solve p_box"), pos("hall: take gem"));
    EXPECT_NE(pos("yard: finish the game at gate"), std::string::npos) << steps;
    EXPECT_NE(pos("hall: finish the game at altar"), std::string::npos) << steps;
    EXPECT_EQ(r.exitCode(), 0);
}

// Each house carries one planted flaw; the check must fail and name it, with the way to it
// where it is a state a player can reach.
TEST_F(SolvableTest, EachPlantedFlawIsFoundAndNamed) {
    {
        // Once the key is spent on the door, the box can be neither solved nor skipped. The closet
        // then stays closed over the gem, and the gate cannot be opened.
        SCOPED_TRACE("an item with two uses");
        Plan p;
        p.boxInYard = true;
        p.boxSkips = false;
        p.boxTakes = {item("key_hall")};
        const solvable::Report r = check(p);
        EXPECT_EQ(r.verdict, solvable::Verdict::Failed);
        EXPECT_TRUE(mentions(r, "item key_hall has 2 uses", "door", "p_box")) << r.text();
        EXPECT_TRUE(mentions(r, "stuck", "ending at gate", "use key_hall on door")) << r.text();
    }
    {
        // The key needs the hall and the hall needs the key. No state a player reaches shows this,
        // so the flaw names the loop rather than a way to it.
        SCOPED_TRACE("a key behind the door it opens");
        Plan p;
        p.keyInHall = true;
        const solvable::Report r = check(p);
        EXPECT_EQ(r.verdict, solvable::Verdict::Failed);
        EXPECT_TRUE(mentions(r, "ending at gate cannot be reached", "key_hall", "door"))
            << r.text();
        EXPECT_TRUE(mentions(r, "a loop")) << r.text();
    }
    {
        // Both endings can still be reached after a skip, but the coin then has no use left, and
        // that alone fails the house.
        SCOPED_TRACE("a skippable puzzle that eats an item");
        Plan p;
        p.coinInYard = true;
        p.boxTakes = {item("coin")};
        const solvable::Report r = check(p);
        EXPECT_EQ(r.verdict, solvable::Verdict::Failed);
        EXPECT_TRUE(mentions(r, "item coin is stranded", "skip p_box")) << r.text();
    }
    {
        // Solving p_box opens cl_box and hides the lid with the relic still under it. Taking the
        // relic first avoids this, so the flaw lies in one order of play and its report has to
        // show that order.
        SCOPED_TRACE("a closet that can close over its reward");
        Plan p;
        p.relicUnderLid = true;
        const solvable::Report r = check(p);
        EXPECT_EQ(r.verdict, solvable::Verdict::Failed);
        EXPECT_TRUE(mentions(r, "stuck", "ending at altar", "(cl_box opens)")) << r.text();
    }
    {
        // The altar can still be reached from the hall, but the gate cannot, and one lost ending
        // is enough to fail.
        SCOPED_TRACE("a room with no way out");
        Plan p;
        p.hallHasWayBack = false;
        const solvable::Report r = check(p);
        EXPECT_EQ(r.verdict, solvable::Verdict::Failed);
        EXPECT_TRUE(mentions(r, "no way out of hall", "ending at gate", "go through door to hall"))
            << r.text();
    }
    {
        // The statue takes no part in any ending, yet a class without a rule fails the house,
        // since the checker cannot tell what it does. The flaw names the object and the function
        // where the rule belongs.
        SCOPED_TRACE("a class with no declaration");
        Plan p;
        p.statue = true;
        const solvable::Report r = check(p);
        EXPECT_EQ(r.verdict, solvable::Verdict::Failed);
        EXPECT_TRUE(mentions(r, "scenes/House.scene.json:/Rooms/hall/statue",
                             "class TestStatue has no house rule", "TestStatue::Reflect"))
            << r.text();
    }
}

TEST_F(SolvableTest, PiecesNotAuthoredYetAreListedAndFailOnlyTheStrictCheck) {
    // The coin is found nowhere and used nowhere: a piece still to be built.
    Plan p;
    // Without a skip the gem depends on the coin, so the missing coin matters to the proof.
    p.boxSkips = false;
    p.boxTakes = {item("coin")};
    const solvable::Report strict = check(p);
    // A missing piece is not a flaw: the flaws stay empty, but the verdict is NotProven and the
    // exit code is still 1.
    EXPECT_TRUE(strict.flaws.empty()) << strict.text();
    EXPECT_EQ(strict.verdict, solvable::Verdict::NotProven) << strict.text();
    EXPECT_EQ(strict.exitCode(), 1);
    solvable::Options lenient;
    // The lenient check supposes the coin can be found somewhere and goes on. The walkthrough
    // marks that step as one whose place is not authored yet.
    lenient.allowUnauthored = true;
    const solvable::Report partial = check(p, lenient);
    EXPECT_EQ(partial.verdict, solvable::Verdict::ProvenAsAuthored) << partial.text();
    EXPECT_EQ(partial.exitCode(), 0);
    ASSERT_EQ(partial.unauthored.size(), 1u) << partial.text();
    EXPECT_EQ(partial.unauthored[0], "item coin is found nowhere");
    EXPECT_NE(partial.text().find("yard: find coin (where is not authored yet)"), std::string::npos)
        << partial.text();
    EXPECT_NE(partial.text().find("p_box: use coin on p_box"), std::string::npos);
}

TEST_F(SolvableTest, ARuleReadsItsItemsFromEveryRecordOfAList) {
    Plan p;
    p.boxBySlots = true;
    p.boxSkips = false;
    p.boxTakes = {item("coin"), item("key_hall")};
    p.coinInYard = true;
    const solvable::Report r = check(p);
    // The hall key now has two uses (the door and a slot): both are read.
    EXPECT_TRUE(mentions(r, "item key_hall has 2 uses", "door", "p_box")) << r.text();
    // With the key gone from the slots it has one use again, the door, so the same fixture now
    // gives a proven house.
    p.boxTakes = {item("coin")};
    const solvable::Report fine = check(p);
    EXPECT_EQ(fine.verdict, solvable::Verdict::Proven) << fine.text();
    EXPECT_NE(fine.text().find("p_box: use coin on p_box"), std::string::npos) << fine.text();
}

TEST_F(SolvableTest, TheCommandWritesTheGraphAndExitsByTheVerdict) {
    // Called only for the files it writes; run() below reads them from the content folder and
    // checks them itself.
    check({});
    const auto dot = scratch / "house.dot";
    EXPECT_EQ(solvable::run(registry, root(), {}, dot.string()), 0);
    const std::string graph = oldhouse_test::readText(dot);
    // rfind starting at 0 can match only at the beginning, so this tests how the file starts.
    EXPECT_EQ(graph.rfind("digraph house {", 0), 0u);
    EXPECT_NE(graph.find("[label=\"use key_hall on door\""), std::string::npos);
    Plan broken;
    broken.keyInHall = true;
    check(broken);
    EXPECT_EQ(solvable::run(registry, root(), {}, ""), 1);
}

// The shipped house as it stands: no fault among what is authored; what is not built yet is
// listed, and then only the lenient check passes.
TEST(SolvableShippedHouseTest, HasNoFaultAmongWhatIsAuthored) {
    engine::TypeRegistry registry;
    game::RegisterGameTypes(registry);
    solvable::attachPendingRules(registry);
    solvable::Options lenient;
    lenient.allowUnauthored = true;
    const solvable::Report r = solvable::checkSolvable(registry, engine::contentDir(), lenient);
    EXPECT_TRUE(r.flaws.empty()) << r.text();
    EXPECT_EQ(r.exitCode(), 0) << r.text();
    EXPECT_FALSE(r.walkthrough.empty());
    const solvable::Report strict = solvable::checkSolvable(registry, engine::contentDir(), {});
    // The two sides have to agree: with nothing listed as unauthored the strict check must prove
    // the house, and with even one piece listed it must not. The test therefore stays valid while
    // the content grows.
    EXPECT_EQ(strict.verdict == solvable::Verdict::Proven, r.unauthored.empty()) << strict.text();
}

}  // namespace
