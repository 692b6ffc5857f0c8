/*
 * Describes the engine's drawing, user-interface and audio components to a type registry, so that
 * they can be reached by name. RegisterMediaTypes is the entry point: it adds component types and
 * enumerations, then has the timeline, animator and film functions add theirs to the same
 * registry. The Reflect functions supply the fields by pairing a string with a pointer to member,
 * so renaming a member leaves the registered name alone. No component is created or drawn here,
 * and the registry is the one thing that changes.
 */
#include "engine/render/media_types.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/film_player.hpp"
#include "engine/anim/timeline.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/reflect.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

// The six entries cover the renderer's stored state; a data member added to the class stays out of
// this list until it is named here.
void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
    t.field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("sortingLayerName", &SpriteRenderer::sortingLayerName)
        .field("sortingOrder", &SpriteRenderer::sortingOrder);
}

// positions is bound as a whole vector, so writing it through its entry replaces the points
// without passing through setPosition and its range check. Widths and colours are bound per end: a
// line of one width needs both startWidth and endWidth set, which setWidth does in one call from
// code.
void LineRenderer::Reflect(TypeBuilder<LineRenderer>& t) {
    t.field("positions", &LineRenderer::positions)
        .field("startWidth", &LineRenderer::startWidth)
        .field("endWidth", &LineRenderer::endWidth)
        .field("startColor", &LineRenderer::startColor)
        .field("endColor", &LineRenderer::endColor)
        .field("useWorldSpace", &LineRenderer::useWorldSpace)
        .field("loop", &LineRenderer::loop)
        .field("sortingLayerName", &LineRenderer::sortingLayerName)
        .field("sortingOrder", &LineRenderer::sortingOrder);
}

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
    t.field("renderMode", &Canvas::renderMode)
        .field("worldCamera", &Canvas::worldCamera)
        .field("planeDistance", &Canvas::planeDistance)
        .field("sortingLayerName", &Canvas::sortingLayerName)
        .field("sortingOrder", &Canvas::sortingOrder)
        .field("uiScaleMode", &Canvas::uiScaleMode)
        .field("referenceResolution", &Canvas::referenceResolution)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("scaleFactor", &Canvas::scaleFactor);
}

// These two fields are listed once, for the base class; Image and Text leave them out and name
// Graphic as their base when registered.
void Graphic::Reflect(TypeBuilder<Graphic>& t) {
    t.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

void Image::Reflect(TypeBuilder<Image>& t) {
    // The member type goes under the name imageType, the one entry in these lists where string and
    // member differ.
    t.field("sprite", &Image::sprite)
        .field("imageType", &Image::type)
        .field("fillMethod", &Image::fillMethod)
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillClockwise", &Image::fillClockwise)
        .field("fillAmount", &Image::fillAmount)
        .field("preserveAspect", &Image::preserveAspect);
}

void Text::Reflect(TypeBuilder<Text>& t) {
    t.field("text", &Text::text)
        .field("font", &Text::font)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment);
}

// onClick, onPress and onRelease are bound as fields, like the colours, and not through method as
// AudioSource does with Play and Stop.
void Button::Reflect(TypeBuilder<Button>& t) {
    t.field("interactable", &Button::interactable)
        .field("targetGraphic", &Button::targetGraphic)
        .field("normalColor", &Button::normalColor)
        .field("pressedColor", &Button::pressedColor)
        .field("disabledColor", &Button::disabledColor)
        .field("onClick", &Button::onClick)
        .field("onPress", &Button::onPress)
        .field("onRelease", &Button::onRelease);
}

// Besides its settings this type exposes two member functions, Play and Stop, by name.
void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("mute", &AudioSource::mute)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .method("Play", &AudioSource::Play)
        .method("Stop", &AudioSource::Stop);
}

// Enumerations go in ahead of the canvas and graphic components, and Graphic ahead of Image and
// Text, which name it as their base. Keep to that order when adding types.
void RegisterMediaTypes(TypeRegistry& registry) {
    registry.component<SpriteRenderer>("SpriteRenderer");
    registry.component<LineRenderer>("LineRenderer");

    // Names and constants of an enumeration are paired by hand, so a new constant gets no name
    // until it is added to its list.
    registry.enumeration<CanvasRenderMode>(
        "CanvasRenderMode", {{"ScreenSpaceOverlay", CanvasRenderMode::ScreenSpaceOverlay},
                             {"ScreenSpaceCamera", CanvasRenderMode::ScreenSpaceCamera}});
    registry.enumeration<CanvasScaleMode>(
        "CanvasScaleMode", {{"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
                            {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize}});
    registry.enumeration<ImageType>("ImageType",
                                    {{"Simple", ImageType::Simple}, {"Filled", ImageType::Filled}});
    registry.enumeration<FillMethod>("FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                                    {"Vertical", FillMethod::Vertical},
                                                    {"Radial360", FillMethod::Radial360}});
    registry.enumeration<FillOrigin>("FillOrigin", {{"Left", FillOrigin::Left},
                                                    {"Right", FillOrigin::Right},
                                                    {"Bottom", FillOrigin::Bottom},
                                                    {"Top", FillOrigin::Top}});
    // The nine anchors are three rows, upper, middle and lower, times three columns, left, center
    // and right.
    registry.enumeration<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                    {"UpperCenter", TextAnchor::UpperCenter},
                                                    {"UpperRight", TextAnchor::UpperRight},
                                                    {"MiddleLeft", TextAnchor::MiddleLeft},
                                                    {"MiddleCenter", TextAnchor::MiddleCenter},
                                                    {"MiddleRight", TextAnchor::MiddleRight},
                                                    {"LowerLeft", TextAnchor::LowerLeft},
                                                    {"LowerCenter", TextAnchor::LowerCenter},
                                                    {"LowerRight", TextAnchor::LowerRight}});
    registry.component<Canvas>("Canvas");
    // The field list is passed as a lambda instead of coming from a static Reflect member; the
    // builder is used in the same way.
    registry.component<RectTransform>("RectTransform", [](TypeBuilder<RectTransform>& t) {
        t.field("anchorMin", &RectTransform::anchorMin)
            .field("anchorMax", &RectTransform::anchorMax)
            .field("pivot", &RectTransform::pivot)
            .field("anchoredPosition", &RectTransform::anchoredPosition)
            .field("sizeDelta", &RectTransform::sizeDelta);
    });
    registry.component<Graphic>("Graphic");
    // The second template argument is the base type, whose color and raycastTarget entries Image
    // and Text do not repeat.
    registry.component<Image, Graphic>("Image");
    registry.component<Text, Graphic>("Text");
    registry.component<Button>("Button");
    registry.component<EventSystem>("EventSystem");

    registry.component<AudioSource>("AudioSource");

    RegisterTimelineTypes(registry);
    RegisterAnimatorTypes(registry);
    RegisterFilmTypes(registry);
}

}  // namespace engine
