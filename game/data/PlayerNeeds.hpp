#pragma once

namespace game {

// The player's own needs: text size, reduced motion and captions. They live in the preference
// store, not the player record, so a new game keeps them and they hold before any save loads.
class PlayerNeeds {
  public:
    // The numbers are kept in the preferences.
    enum class TEXT_SIZE : int { normal = 0, large = 1, larger = 2 };

    static TEXT_SIZE TextSize();
    // Saves at once; the shell sizes the texts (Setting::ApplyTextSize).
    static void TextSize(TEXT_SIZE _size);
    static float TextScale(TEXT_SIZE _size);
    static TEXT_SIZE NextTextSize(TEXT_SIZE _size);
    static const char* TextSizeName(TEXT_SIZE _size);

    // No camera easing, fades as cuts.
    static bool ReducedMotion();
    static void ReducedMotion(bool _on);

    // Words on screen for the films and for sounds that carry the answer.
    static bool Captions();
    static void Captions(bool _on);

    static constexpr const char* kTextSizeKey = "text_size";
    static constexpr const char* kReducedMotionKey = "reduced_motion";
    static constexpr const char* kCaptionsKey = "captions";
};

}  // namespace game
