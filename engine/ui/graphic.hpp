#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "engine/ui/image_fill.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

// A drawn user-interface element: it fills its RectTransform's rectangle, is tinted by
// colour, and (with raycastTarget) is what the UI hit test finds under a pointer.
class Graphic : public Component {
  public:
    Color color = Color::white();
    bool raycastTarget = true;

    UiPlacement placement() const { return PlaceUi(gameObject()); }
    // The colour to draw with: colour times the state tint a button gives it.
    Color drawColor() const { return color * stateTint; }
    // Set by a button that targets this graphic (pressed, disabled); not authored.
    Color stateTint = Color::white();

    static void Reflect(TypeBuilder<Graphic>& t);

  protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
};

enum class ImageType { Simple, Filled };

class Image final : public ComponentT<Image, Graphic> {
  public:
    Handle<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    // 0 to 1; only Filled images use it. Written values are clamped.
    float fillAmount = 1.0f;
    // Fit the sprite's shape inside the rectangle instead of stretching it.
    bool preserveAspect = false;

    void setFillAmount(float amount) { fillAmount = clamp01(amount); }
    // The rectangle the sprite is drawn into, in the element's frame (preserveAspect applied).
    Rect drawRect() const;
    // The visible part in screen pixels with texture coordinates: four corners for a simple
    // image, the fill polygon for a filled one (empty when nothing shows).
    std::vector<FillVertex> screenPolygon() const;

    static void Reflect(TypeBuilder<Image>& t);
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text final : public ComponentT<Text, Graphic> {
  public:
    std::string text;
    Handle<Font> font;
    // In canvas units; the backend draws it at fontSize × the canvas scale.
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;

    // Pixels: fontSize × the canvas scale × the text scale.
    float pixelFontSize() const;

    // One scale for every text, the player's text size; 1 unless set. Main thread only.
    static void setTextScale(float scale);
    static float textScale();

    static void Reflect(TypeBuilder<Text>& t);
};

}  // namespace engine
