#include "engine/ui/ui_types.hpp"

#include "engine/core/camera.hpp"
#include "engine/scene/reflect.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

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

// Image and Text name Graphic as their base when registered, so these two fields are not repeated
// in their own lists. stateTint stays out because a button sets it at run time.
void Graphic::Reflect(TypeBuilder<Graphic>& t) {
    t.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

// The member type goes by imageType, since the key type in a scene's component entry already holds
// the component's name. fillAmount is bound to the member and not to setFillAmount; FillPolygon
// clamps the amount again before using it.
void Image::Reflect(TypeBuilder<Image>& t) {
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
        .words()
        .field("font", &Text::font)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment);
}

// Which button is down is not listed here: it is run-time state kept by EventSystem.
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

void RegisterUiTypes(TypeRegistry& registry) {
    // Each enumerator is paired with its text name by hand, so a value added to one of these enums
    // needs an entry here before text can name it.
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
    // RectTransform declares no Reflect of its own, so its fields are listed here; a field added
    // to the class needs a line in this function.
    registry.component<RectTransform>("RectTransform", [](TypeBuilder<RectTransform>& t) {
        t.field("anchorMin", &RectTransform::anchorMin)
            .field("anchorMax", &RectTransform::anchorMax)
            .field("pivot", &RectTransform::pivot)
            .field("anchoredPosition", &RectTransform::anchoredPosition)
            .field("sizeDelta", &RectTransform::sizeDelta);
    });
    // Graphic's constructors are protected, so it cannot be created on its own; the entry
    // describes the fields shared by the two types after it.
    registry.component<Graphic>("Graphic");
    registry.component<Image, Graphic>("Image");
    registry.component<Text, Graphic>("Text");
    registry.component<Button>("Button");
    registry.component<EventSystem>("EventSystem");
}

}  // namespace engine
