/*
 * Tests the type registry that lets JSON be read into C++ fields and written back by name. The
 * fixture registers the test types, reads one field at a time into a Probe and collects what goes
 * wrong in a shared problem list. Two tables drive most of the work, one of values that must
 * survive a read and a write, one of inputs that must be refused with a location and a reason. The
 * remaining tests look at inheritance, field paths, and method bindings whose receiver may die.
 */
#include "engine/scene/reflect.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/scene/scene_test_support.hpp"

namespace {

using engine::Json;
using engine::JsonPointer;
using scene_test::Probe;

class ReflectTest : public ::testing::Test {
  protected:
    ReflectTest() { scene_test::registerTestTypes(registry); }

    // Reads {field: value} into `p` without a scene around it.
    void readInto(Probe& p, const std::string& field, const std::string& value) {
        // The value is pasted in as raw JSON, so a string has to bring its own quotes: iCount with
        // "3" in quotes becomes {"iCount": "3"}.
        const Json j = Json::parse("{\"" + field + "\": " + value + "}");
        engine::ReadContext ctx(registry, problems, "test.json");
        // The empty JsonPointer makes this object the root, so a problem in iCount is located at
        // /iCount. Problems go to the fixture's list and add up over several calls.
        engine::readFields(*registry.find<Probe>(), &p, j, JsonPointer{}, ctx);
    }
    Json written(const Probe& p, const std::string& field) {
        const engine::FieldInfo* f = registry.find<Probe>()->field(field);
        // address() is given a mutable object, hence the cast; this helper then only asks for the
        // value as JSON.
        return f->type->write(f->address(const_cast<Probe*>(&p)), engine::WriteContext{registry});
    }

    engine::TypeRegistry registry;
    engine::Problems problems;
};

// One row of the round trip table. Both texts are JSON; they differ where a short form is read and
// the full form is written, as with "#FF0000" and [1.0, 0.0, 0.0, 1.0].
struct ValueCase {
    const char* field;
    const char* input;
    const char* written;  // the value as written back
};

class ValueKinds : public ReflectTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ValueKinds, ReadsAndWritesBack) {
    const ValueCase& c = GetParam();
    Probe p;
    readInto(p, c.field, c.input);
    ASSERT_TRUE(problems.empty()) << problems.format();
    EXPECT_EQ(written(p, c.field), Json::parse(c.written)) << c.field << " = " << c.input;
}

// Missing parts are filled in: [1, 2] for vPos gets z 0, and three colour numbers get alpha 1.
// uMask takes 4294967295, the largest 32-bit unsigned value. 9007199254740993 is 2^53 + 1, which a
// double cannot hold, so it comes back right only if iBig is handled as an integer all the way. An
// empty object in LIST_POINT gives an entry with defaults, and rows of GRID may differ in length.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ValueKinds,
    ::testing::Values(ValueCase{"iCount", "42", "42"}, ValueCase{"iCount", "-7", "-7"},
                      ValueCase{"fSpeed", "2.5", "2.5"}, ValueCase{"fSpeed", "3", "3.0"},
                      ValueCase{"dExact", "0.1", "0.1"}, ValueCase{"isOn", "true", "true"},
                      ValueCase{"strName", "\"h\\u00e9llo\"", "\"h\\u00e9llo\""},
                      ValueCase{"eMood", "\"angry\"", "\"angry\""}, ValueCase{"eMood", "7", "7"},
                      ValueCase{"vAim", "[1.5, -2]", "[1.5, -2.0]"},
                      ValueCase{"vAim", "{\"y\": 2, \"x\": 1}", "[1.0, 2.0]"},
                      ValueCase{"vPos", "[1, 2]", "[1.0, 2.0, 0.0]"},
                      ValueCase{"vPos", "[1, 2, 3]", "[1.0, 2.0, 3.0]"},
                      ValueCase{"cloTint", "[0.5, 0.25, 1]", "[0.5, 0.25, 1.0, 1.0]"},
                      ValueCase{"cloTint", "\"#FF0000\"", "[1.0, 0.0, 0.0, 1.0]"},
                      ValueCase{"cloTint", "\"#00000000\"", "[0.0, 0.0, 0.0, 0.0]"},
                      ValueCase{"uMask", "4294967295", "4294967295"},
                      ValueCase{"iBig", "9007199254740993", "9007199254740993"},
                      ValueCase{"LIST_INT", "[3, 1, 2]", "[3, 1, 2]"},
                      ValueCase{"LIST_INT", "[]", "[]"},
                      ValueCase{"ARRAY_F", "[1, 2, 3]", "[1.0, 2.0, 3.0]"},
                      ValueCase{"LIST_FLAG", "[true, false]", "[true, false]"},
                      ValueCase{"point", "{\"iX\": 1, \"LIST_TAG\": [\"a\"]}",
                                "{\"iX\": 1, \"iY\": 0, \"LIST_TAG\": [\"a\"]}"},
                      ValueCase{"LIST_POINT", "[{\"iY\": 4}, {}]",
                                "[{\"iX\": 0, \"iY\": 4, \"LIST_TAG\": []}, {\"iX\": 0, \"iY\": 0, "
                                "\"LIST_TAG\": []}]"},
                      ValueCase{"GRID", "[[1, 2], [3]]", "[[1, 2], [3]]"},
                      ValueCase{"secret", "\"abc\"", "\"abc\""},
                      ValueCase{"objTarget", "null", "null"},
                      ValueCase{"thisProbe", "null", "null"}));

struct BadCase {
    const char* field;
    const char* input;
    const char* pointer;
    const char* message;
};

class BadValues : public ReflectTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadValues, SayWhereAndWhy) {
    const BadCase& c = GetParam();
    Probe p;
    readInto(p, c.field, c.input);
    // Exactly one: a bad value must not bring further problems in its wake, and list()[0] needs an
    // entry to exist.
    ASSERT_EQ(problems.size(), 1u) << problems.format();
    const engine::Problem& pr = problems.list()[0];
    EXPECT_EQ(pr.file, "test.json");
    EXPECT_EQ(pr.pointer, c.pointer);
    EXPECT_THAT(pr.message, ::testing::HasSubstr(c.message));
}

// Pointers go down to the part at fault, counting from zero: in [[1], [2, []]] the empty list is
// entry 1 of row 1, so /GRID/1/1. 3000000000 is above 2147483647, the largest signed 32-bit
// number, and is refused, not wrapped. A path for objTarget and a file for txtNote are refused
// because this read has no scene and no asset store behind it; null is still accepted for
// objTarget.
INSTANTIATE_TEST_SUITE_P(
    WrongInput, BadValues,
    ::testing::Values(
        BadCase{"iCount", "\"3\"", "/iCount", "expected an integer, got a string"},
        BadCase{"iCount", "1.5", "/iCount", "expected an integer, got a number"},
        BadCase{"iCount", "3000000000", "/iCount", "out of range"},
        BadCase{"uMask", "-1", "/uMask", "out of range"},
        BadCase{"isOn", "1", "/isOn", "expected true or false"},
        BadCase{"strName", "null", "/strName", "expected a string, got null"},
        BadCase{"eMood", "\"happy\"", "/eMood",
                "'happy' is not a value of Mood (calm, angry, sleepy)"},
        BadCase{"eMood", "1", "/eMood", "expected a value name of Mood"},
        BadCase{"vAim", "[1]", "/vAim", "expected a 2D vector of 2 numbers"},
        BadCase{"vAim", "[1, \"a\"]", "/vAim/1", "expected a number"},
        BadCase{"vAim", "{\"x\": 1, \"w\": 2}", "/vAim/w", "unknown member"},
        BadCase{"cloTint", "\"#GG0000\"", "/cloTint", "bad hexadecimal"},
        BadCase{"cloTint", "[1, 1]", "/cloTint", "3 to 4 numbers"},
        BadCase{"ARRAY_F", "[1, 2]", "/ARRAY_F", "exactly 3 entries"},
        BadCase{"LIST_INT", "{\"a\": 1}", "/LIST_INT", "expected a list"},
        BadCase{"LIST_INT", "[1, true]", "/LIST_INT/1", "expected an integer"},
        BadCase{"LIST_FLAG", "[true, 0]", "/LIST_FLAG/1", "expected true or false"},
        BadCase{"point", "{\"iZ\": 1}", "/point/iZ", "unknown field 'iZ' of Point"},
        BadCase{"LIST_POINT", "[{}, {\"iX\": \"no\"}]", "/LIST_POINT/1/iX", "expected an integer"},
        BadCase{"GRID", "[[1], [2, []]]", "/GRID/1/1", "expected an integer"},
        BadCase{"secret", "5", "/secret", "a secret is a string"},
        BadCase{"fSped", "1", "/fSped", "unknown field 'fSped' of Probe (did you mean 'fSpeed'?)"},
        BadCase{"objTarget", "\"/Root\"", "/objTarget", "allowed only in scenes"},
        BadCase{"thisProbe", "3", "/thisProbe", "expected a path to an object with Probe"},
        BadCase{"txtNote", "\"a.txt\"", "/txtNote", "assets cannot be loaded here"},
        BadCase{"onPing", "{\"target\": \"/a\", \"component\": \"Probe\", \"method\": \"Pong\"}",
                "/onPing/method", "Probe has no bindable method 'Pong' (did you mean 'Ping'?)"},
        BadCase{"onPing",
                "{\"target\": \"/a\", \"component\": \"Probe\", \"method\": \"Say\", \"arg\": 3}",
                "/onPing", "Probe.Say takes a string, given an integer"},
        BadCase{"onPing", "{\"target\": \"/a\", \"component\": \"Nobody\", \"method\": \"Ping\"}",
                "/onPing/component", "unknown component type 'Nobody'"},
        BadCase{"onPing", "{\"target\": \"/a\", \"method\": \"Destroy\"}", "/onPing/method",
                "offers only SetActive(bool)"},
        BadCase{"onPing", "{\"component\": \"Probe\", \"method\": \"Ping\"}", "/onPing",
                "without \"target\""},
        BadCase{
            "onClick",
            "[{\"target\": \"/a\", \"component\": \"Probe\", \"method\": \"Ping\", \"when\": 1}]",
            "/onClick/0/when", "unknown member of a method binding"}));

TEST_F(ReflectTest, AFailedReadLeavesTheValueAsItWas) {
    Probe p;
    p.vAim = {4, 5};
    p.cloTint = {0.1f, 0.2f, 0.3f, 0.4f};
    // The first number is good and the second is not. A reader that stored each number as it went
    // would leave {1, 5}; the result must be {4, 5}, so both have to be read before either is
    // stored.
    readInto(p, "vAim", "[1, \"a\"]");
    readInto(p, "cloTint", "[1, 1]");
    EXPECT_EQ(p.vAim, engine::Vec2(4, 5));
    EXPECT_EQ(p.cloTint, engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(problems.size(), 2u);
}

TEST_F(ReflectTest, ADerivedTypeHasItsBaseFieldsAndMethods) {
    const engine::TypeInfo* special = registry.find("Special");
    const engine::TypeInfo* probe = registry.find<Probe>();
    ASSERT_NE(special, nullptr);
    // Base fields come first and the type's own follow, so the one extra field is the last entry.
    EXPECT_EQ(special->fields.size(), probe->fields.size() + 1);
    EXPECT_EQ(special->fields.back().name, "iExtra");
    EXPECT_TRUE(special->isA(*probe));
    EXPECT_FALSE(probe->isA(*special));

    scene_test::Special s;
    const Json j = Json::parse(R"({"iCount": 3, "iExtra": 4, "strName": "x"})");
    engine::ReadContext ctx(registry, problems, "t.json");
    engine::readFields(*special, &s, j, JsonPointer{}, ctx);
    ASSERT_TRUE(problems.empty()) << problems.format();
    EXPECT_EQ(s.iCount, 3);
    EXPECT_EQ(s.iExtra, 4);
    EXPECT_EQ(s.strName, "x");

    const engine::MethodInfo* ping = special->method("Ping", 0);
    ASSERT_NE(ping, nullptr);
    ping->call(&s, engine::MethodArg{});
    EXPECT_EQ(s.pings, 1);
    // The number is part of the lookup: Say is found with 4 and not with 0, so a name alone does
    // not pick a method.
    EXPECT_EQ(special->method("Say", 0), nullptr);
    ASSERT_NE(special->method("Say", 4), nullptr);
}

TEST_F(ReflectTest, TypeOfGivesTheMostDerivedRegisteredType) {
    Probe p;
    scene_test::Special s;
    scene_test::Unlisted u;
    EXPECT_EQ(registry.typeOf(p)->name, "Probe");
    EXPECT_EQ(registry.typeOf(s)->name, "Special");
    // Unlisted has no entry of its own in the registry, so the nearest registered type stands in
    // for it.
    EXPECT_EQ(registry.typeOf(u)->name, "Special");
}

TEST_F(ReflectTest, RegisteringATypeTwiceKeepsOneEntry) {
    const std::size_t before = registry.types().size();
    // registerTestTypes() has already added Probe. The second call hands back the existing entry,
    // so pointers to it taken earlier stay good.
    engine::TypeInfo& again = registry.component<Probe>("Probe");
    EXPECT_EQ(&again, registry.find<Probe>());
    EXPECT_EQ(registry.types().size(), before);
}

TEST_F(ReflectTest, FieldPathsReachNestedValuesAndStepThroughReferences) {
    Probe p;
    Probe other;
    other.iCount = 9;
    other.LIST_POINT.resize(2);
    other.LIST_POINT[1].iY = 5;
    p.point.LIST_TAG = {"a", "b"};
    p.GRID = {{1, 2}, {3, 4}};
    p.thisProbe = &other;

    struct Path {
        const char* path;
        Json value;
    };
    // thisProbe.LIST_POINT[1].iY goes from p over the reference to other, takes entry 1 of its
    // list and reads iY, which is 5. GRID[1][0] is row {3, 4}, entry 0, so 3. A path may also end
    // on a whole list.
    const Path paths[] = {{"point.LIST_TAG[1]", "b"},
                          {"GRID[1][0]", 3},
                          {"thisProbe.iCount", 9},
                          {"thisProbe.LIST_POINT[1].iY", 5},
                          {"point.LIST_TAG", Json::array({"a", "b"})}};
    for (const auto& c : paths) {
        std::string error;
        const auto v = engine::lookupField(registry, p, c.path, &error);
        ASSERT_TRUE(v.has_value()) << c.path << ": " << error;
        EXPECT_EQ(v->toJson(engine::WriteContext{registry}), c.value) << c.path;
    }

    // Writing through a path changes the target's own field.
    const auto count = engine::lookupField(registry, p, "thisProbe.iCount");
    ASSERT_TRUE(count.has_value());
    engine::ReadContext ctx(registry, problems, "x");
    // assign() reads JSON into the place that was found, so it needs a ReadContext just as
    // readFields() does; other.iCount goes from 9 to 12.
    count->assign(Json(12), ctx);
    EXPECT_EQ(other.iCount, 12);
}

TEST_F(ReflectTest, BadFieldPathsSayWhy) {
    Probe p;
    p.LIST_POINT.resize(2);
    struct Bad {
        const char* path;
        const char* why;
    };
    // The list has two entries, so index 2 is the first one past the end. thisProbe was never set
    // on p, so a path through it stops with an error and does not follow an empty reference.
    const Bad bad[] = {{"nope", "no field 'nope' in Probe"},
                       {"LIST_POINT[2]", "index 2 is out of range: 'LIST_POINT' has 2 entries"},
                       {"iCount[0]", "'iCount' is not a list"},
                       {"iCount.x", "'iCount' has no fields"},
                       {"thisProbe.iCount", "'thisProbe' is none"},
                       {"LIST_POINT[x]", "bad index 'x'"},
                       {"LIST_POINT[0", "missing ']'"},
                       {"point..iX", "empty field name"},
                       {"[0]", "starts with a field name"},
                       {"", "empty field path"}};
    for (const auto& b : bad) {
        std::string error;
        EXPECT_FALSE(engine::lookupField(registry, p, b.path, &error).has_value()) << b.path;
        EXPECT_THAT(error, ::testing::HasSubstr(b.why)) << b.path;
    }
}

TEST_F(ReflectTest, BoundMethodsCallWithTheirArgumentAndStopWithTheirReceiver) {
    auto p = std::make_unique<Probe>();
    engine::MethodBinding b;
    const engine::TypeInfo* type = registry.find<Probe>();
    b.arg = std::string("hello");
    // The binding sees its receiver only as a Trackable, so the stored function first turns it
    // back with fromTrackable. Both functions are captured by value, and invoke() passes on the
    // arg set above.
    b.bind(engine::Handle<engine::Trackable>(p.get()),
           [from = type->fromTrackable, call = type->method("Say", 4)->call](
               engine::Trackable& t, const engine::MethodArg& a) { call(from(t), a); });
    EXPECT_TRUE(b.invoke());
    EXPECT_EQ(p->lastWord, "hello");
    p.reset();
    // Deleting the Probe empties the handle, so invoke() returns false instead of calling into a
    // dead object.
    EXPECT_FALSE(b.invoke());
}

}  // namespace
