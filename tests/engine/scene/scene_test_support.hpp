/*
 * Supplies the components, data assets and value types that scene tests load by name. Each
 * reflected type lists its fields in a static Reflect function, and registerTestTypes enters the
 * types in a registry, which has to happen before a scene naming them is loaded. Probe also
 * records what happens to it, in its own fields and in a log shared by the whole process.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/engine_types.hpp"
#include "engine/scene/reflect.hpp"
#include "tests/support/TempDir.hpp"

namespace scene_test {
// A value kept apart from plain strings, read through a codec of its own.
struct Secret {
    std::string text;
};
}  // namespace scene_test

// This specialization has to stand before Probe, whose Reflect uses a Secret field; the language
// requires it to be declared before its first use.
template <>
struct engine::ValueCodec<scene_test::Secret> {
    static constexpr const char* name = "secret";
    static bool read(scene_test::Secret& out, const Json& j, std::string& error) {
        // Any other JSON kind, such as the number 5, sets the error and returns false, leaving the
        // output as it was.
        if (!j.is_string()) {
            error = "a secret is a string";
            return false;
        }
        out.text = j.get<std::string>();
        return true;
    }
    // Writes a bare string, the same form that read accepts, so a value survives a round trip.
    static Json write(const scene_test::Secret& v) { return v.text; }
};

namespace scene_test {

// The names are repeated by hand in registerTestTypes, so a new value needs an entry there too.
enum class Mood { calm = 0, angry = 1, sleepy = 2 };

// A plain record nested in components.
struct Point {
    int iX = 0;
    int iY = 0;
    std::vector<std::string> LIST_TAG;
    static void Reflect(engine::TypeBuilder<Point>& t) {
        // A member left out of this chain is unknown to reflection, even though it compiles.
        t.field("iX", &Point::iX).field("iY", &Point::iY).field("LIST_TAG", &Point::LIST_TAG);
    }
};

// Where creation steps record what they saw.
inline std::vector<std::string>& awakeLog() {
    // One list for the whole program, even when several source files include this header. Nothing
    // here empties it, so entries from earlier tests stay until a test clears it.
    static std::vector<std::string> log;
    return log;
}

// One field of every kind a component can declare.
class Probe : public engine::ComponentT<Probe> {
  public:
    int iCount = 0;
    float fSpeed = 0;
    double dExact = 0;
    bool isOn = false;
    std::string strName;
    Mood eMood = Mood::calm;
    engine::Vec2 vAim;
    engine::Vec3 vPos;
    engine::Color cloTint;
    std::uint32_t uMask = 0;
    std::int64_t iBig = 0;
    std::vector<int> LIST_INT;
    // The braces set the three floats to zero; without them they would start with indeterminate
    // values.
    std::array<float, 3> ARRAY_F{};
    // Its elements are packed bits reached through proxy objects, so code that takes a bool& to an
    // element cannot handle it.
    std::vector<bool> LIST_FLAG;
    Point point;
    std::vector<Point> LIST_POINT;
    std::vector<std::vector<int>> GRID;
    Secret secret;
    engine::Handle<engine::GameObject> objTarget;
    // A handle to the class's own type, so one Probe can refer to another.
    engine::Handle<Probe> thisProbe;
    engine::Handle<engine::Transform> tranTarget;
    std::vector<engine::Handle<engine::GameObject>> LIST_OBJ;
    engine::Handle<engine::TextAsset> txtNote;
    engine::MethodBinding onPing;
    std::vector<engine::MethodBinding> onClick;

    // What bound calls did.
    int pings = 0;
    std::string lastWord;
    float lastValue = 0;
    void Ping() { ++pings; }
    void Say(std::string word) { lastWord = std::move(word); }
    void SetValue(float v) { lastValue = v; }

    bool sawTargetInAwake = false;
    void Awake() override {
        // Logs the object's name, not the component, so an object with two Probes appears twice.
        awakeLog().push_back(gameObject().name());
        // Captured here because a later look at objTarget could not tell whether it was already
        // set when Awake ran.
        sawTargetInAwake = static_cast<bool>(objTarget);
    }

    // The strings are the names known to reflection and are separate from the C++ names, so
    // renaming a member does not rename its entry. Methods are listed as well as fields, with no
    // argument, a string or a float.
    static void Reflect(engine::TypeBuilder<Probe>& t) {
        t.field("iCount", &Probe::iCount)
            .field("fSpeed", &Probe::fSpeed)
            .field("dExact", &Probe::dExact)
            .field("isOn", &Probe::isOn)
            .field("strName", &Probe::strName)
            .field("eMood", &Probe::eMood)
            .field("vAim", &Probe::vAim)
            .field("vPos", &Probe::vPos)
            .field("cloTint", &Probe::cloTint)
            .field("uMask", &Probe::uMask)
            .field("iBig", &Probe::iBig)
            .field("LIST_INT", &Probe::LIST_INT)
            .field("ARRAY_F", &Probe::ARRAY_F)
            .field("LIST_FLAG", &Probe::LIST_FLAG)
            .field("point", &Probe::point)
            .field("LIST_POINT", &Probe::LIST_POINT)
            .field("GRID", &Probe::GRID)
            .field("secret", &Probe::secret)
            .field("objTarget", &Probe::objTarget)
            .field("thisProbe", &Probe::thisProbe)
            .field("tranTarget", &Probe::tranTarget)
            .field("LIST_OBJ", &Probe::LIST_OBJ)
            .field("txtNote", &Probe::txtNote)
            .field("onPing", &Probe::onPing)
            .field("onClick", &Probe::onClick)
            .method("Ping", &Probe::Ping)
            .method("Say", &Probe::Say)
            .method("SetValue", &Probe::SetValue);
    }
};

// A subclass: inherits every field and method of Probe.
class Special : public engine::ComponentT<Special, Probe> {
  public:
    int iExtra = 0;
    // Lists just the field added here; those of Probe come from naming it as the base at
    // registration.
    static void Reflect(engine::TypeBuilder<Special>& t) { t.field("iExtra", &Special::iExtra); }
};

// Not registered: typeOf falls back to Special.
class Unlisted : public engine::ComponentT<Unlisted, Special> {};

// A data asset that may point at another one.
struct Note : engine::Trackable {
    std::string strText;
    int iPrice = 0;
    // Points to the same asset type, so notes can form a chain or even a loop.
    engine::Handle<Note> thisNext;
    engine::Handle<engine::TextAsset> txtBody;
    static void Reflect(engine::TypeBuilder<Note>& t) {
        t.field("strText", &Note::strText)
            .field("iPrice", &Note::iPrice)
            .field("thisNext", &Note::thisNext)
            .field("txtBody", &Note::txtBody);
    }
};
struct BigNote : Note {
    int iPages = 0;
    static void Reflect(engine::TypeBuilder<BigNote>& t) { t.field("iPages", &BigNote::iPages); }
};
// Data assets cannot point into scenes.
struct BadNote : engine::Trackable {
    engine::Handle<engine::GameObject> objWhere;
    static void Reflect(engine::TypeBuilder<BadNote>& t) {
        t.field("objWhere", &BadNote::objWhere);
    }
};

// Call once the registry exists and before loading scenes. Engine types go in first, then the test
// types.
inline void registerTestTypes(engine::TypeRegistry& r) {
    engine::RegisterEngineTypes(r);
    // Pairs each spelling with its value, so "angry" stands for 1.
    r.enumeration<Mood>("Mood",
                        {{"calm", Mood::calm}, {"angry", Mood::angry}, {"sleepy", Mood::sleepy}});
    r.record<Point>("Point");
    r.component<Probe>("Probe");
    // The second type argument names the base. It must match the C++ base class, as it also does
    // for BigNote and Note below.
    r.component<Special, Probe>("Special");
    r.asset<Note>("Note");
    r.asset<BigNote, Note>("BigNote");
    r.asset<BadNote>("BadNote");
}

}  // namespace scene_test
