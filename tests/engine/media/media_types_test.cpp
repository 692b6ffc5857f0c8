/*
 * Checks that the types added by RegisterMediaTypes can be filled from JSON by field name. The
 * fixture registers them in its own registry, and Read looks up the type of the given instance,
 * fills its fields and returns the problems as text, so an empty string means a faultless read.
 * Method bindings found on the way are handed to a BindingSink, as they need a scene to be
 * resolved. The tests read components, a film and an animator controller, then look at the
 * resulting members.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/anim/film_player.hpp"
#include "engine/core/world.hpp"
#include "engine/media/media_types.hpp"
#include "engine/scene/reflect.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {
namespace {

// Collects the bindings a scene file names, as the loader would before binding them.
struct BindingSink final : ReferenceSink {
    void objectRef(std::string, Handle<GameObject>*, const JsonPointer&) override {}
    void componentRef(std::string, ComponentSlot, const JsonPointer&) override {}
    // The slots are kept as bare pointers and not bound; the tests only count them.
    void bindingRef(MethodBinding* slot, const JsonPointer&) override { bindings.push_back(slot); }
    std::vector<MethodBinding*> bindings;
};

class MediaTypesTest : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so each starts with a newly filled registry
    // and an empty world.
    MediaTypesTest() { RegisterMediaTypes(registry); }

    // Reads JSON into an instance of a registered type; returns the problems as text.
    template <class T>
    std::string Read(T& instance, const char* json, ReferenceSink* refs = nullptr) {
        // Problems gathers mistakes while reading goes on, which is why a bad field shows up in
        // the returned text and not as an exception.
        Problems problems;
        ReadContext ctx(registry, problems, "test.json", refs);
        const TypeInfo* type = registry.find<T>();
        // The text is not empty, so a forgotten registration fails the caller's comparison with ""
        // instead of dereferencing null.
        if (type == nullptr) return "not registered";
        readFields(*type, &instance, Json::parse(json), JsonPointer{}, ctx);
        return problems.format();
    }

    TypeRegistry registry;
    World world;
};

TEST_F(MediaTypesTest, ComponentsReadTheirFieldsByName) {
    GameObject& o = world.createObject("o");
    auto& image = o.addComponent<Image>();
    EXPECT_EQ(
        Read(image, R"({"color": [1, 0, 0, 0.5], "raycastTarget": false, "imageType": "Filled",
                             "fillMethod": "Radial360", "fillOrigin": "Top", "fillAmount": 0.3})"),
        "");
    EXPECT_EQ(image.color, Color(1, 0, 0, 0.5f));
    EXPECT_FALSE(image.raycastTarget);
    // The JSON key and the member differ here: "imageType" in the file fills Image::type.
    EXPECT_EQ(image.type, ImageType::Filled);
    EXPECT_EQ(image.fillMethod, FillMethod::Radial360);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.3f);

    BindingSink sink;
    auto& button = o.addComponent<Button>();
    // The first call leaves out "arg" and the second leaves out "component"; both are optional, as
    // the read must report no problem.
    EXPECT_EQ(Read(button,
                   R"({"interactable": false, "onClick": [
                         {"target": "/Popup", "component": "AudioSource", "method": "Stop"},
                         {"target": "/Sound", "method": "SetActive", "arg": true}]})",
                   &sink),
              "");
    EXPECT_FALSE(button.interactable);
    // Stops the test before the indexing below if a call was lost.
    ASSERT_EQ(button.onClick.calls.size(), 2u);
    EXPECT_EQ(button.onClick.calls[0].method, "Stop");
    EXPECT_EQ(button.onClick.calls[1].arg, MethodArg(true));
    // Each onClick entry hands one binding to the sink, so two calls give two bindings.
    EXPECT_EQ(sink.bindings.size(), 2u);
    // Goes the other way: the field's own type writes the event back to JSON, and both calls must
    // survive.
    EXPECT_EQ(registry.find<Button>()
                  ->field("onClick")
                  ->type->write(&button.onClick, WriteContext{registry})
                  .size(),
              2u);

    // Mistakes are reported, not thrown.
    EXPECT_NE(Read(image, R"({"fillMethod": "Diagonal"})"), "");
    // A misspelt key is a problem in itself and is not skipped quietly, since the field is
    // registered as "color".
    EXPECT_NE(Read(image, R"({"colour": [1, 1, 1]})"), "");
}

TEST_F(MediaTypesTest, FilmsAndControllersReadTracksAndTransitions) {
    auto& film = world.createObject("film").addComponent<FilmPlayer>();
    BindingSink sink;
    // The first position key gives only two numbers and is accepted like the one with three. The
    // "active" track keeps its state under "active" where the position track uses "value".
    EXPECT_EQ(Read(film,
                   R"({"wrapMode": "loop", "playOnAwake": true,
                       "tracks": [{"target": "Crow", "property": "position",
                                   "keys": [{"time": 0, "value": [0, 0]},
                                            {"time": 2, "value": [3, 1, 0]}]},
                                  {"target": "Crow", "property": "active",
                                   "keys": [{"time": 1.5, "active": false}]}],
                       "signals": [{"time": 1, "calls": [{"target": "/Room", "method": "SetActive",
                                                          "arg": false}]}]})",
                   &sink),
              "");
    EXPECT_EQ(film.wrapMode, FilmWrapMode::Loop);
    ASSERT_EQ(film.tracks.size(), 2u);
    EXPECT_EQ(film.tracks[0].keys[1].value, Vec3(3, 1, 0));
    EXPECT_EQ(film.tracks[1].property, TrackProperty::Active);
    // The duration comes from the latest key: 2 on the position track, against 1.5 on the active
    // track and 1 for the signal.
    EXPECT_FLOAT_EQ(film.filmDuration(), 2.0f);
    // Only the signal's call is a method binding; the track targets do not reach the sink this
    // way.
    EXPECT_EQ(sink.bindings.size(), 1u);

    AnimatorController controller;
    EXPECT_EQ(Read(controller, R"({"parameters": [{"name": "move", "type": "bool"},
                                                  {"name": "play", "type": "trigger"}],
                                   "states": [{"name": "idle"}, {"name": "walk", "loop": true}],
                                   "transitions": [{"from": "idle", "to": "walk",
                                                    "conditions": [{"parameter": "move"}]}],
                                   "defaultState": "idle"})"),
              "");
    ASSERT_EQ(controller.transitions.size(), 1u);
    // The condition in the JSON gives no mode, so this pins If as the default.
    EXPECT_EQ(controller.transitions[0].conditions[0].mode, AnimConditionMode::If);
    EXPECT_EQ(controller.parameters[1].type, AnimParameterType::Trigger);

    // These types are only looked up by the name a scene file would use; their fields are not read
    // here.
    for (const char* name : {"SpriteRenderer", "LineRenderer", "Canvas", "RectTransform", "Text",
                             "EventSystem", "AudioSource", "Animator", "Timeline"}) {
        EXPECT_NE(registry.find(name), nullptr) << name;
    }
}

}  // namespace
}  // namespace engine
