#include "engine/sdl/sdl_events.hpp"

namespace engine {

SDL_Rect EventSpace::gameArea() const {
    if (view.w > 0 && view.h > 0) return view;
    return {0, 0, pixelW, pixelH};
}

// In a 1280x720 window with as many pixels and no view, wy 0 gives y 719 and wy 719 gives y 0.
// Points in the bars outside the area are not clamped, so they come out negative or past its edge.
Vec2 EventSpace::toScreen(float wx, float wy) const {
    // Is 2 when 2560 pixels span 1280 window units. A window without size counts as scale 1, which
    // avoids dividing by zero.
    const float sx = windowW > 0 ? static_cast<float>(pixelW) / static_cast<float>(windowW) : 1.0f;
    const float sy = windowH > 0 ? static_cast<float>(pixelH) / static_cast<float>(windowH) : 1.0f;
    const SDL_Rect area = gameArea();
    // Row 0 of the window is the top; row 0 of the screen is the bottom.
    return {wx * sx - static_cast<float>(area.x),
            static_cast<float>(area.h) - 1.0f - (wy * sy - static_cast<float>(area.y))};
}

// Compares w * 3 with h * 4 in whole numbers, so exactly 4:3 is not lost to rounding. 800x600
// gives 2400 on both sides and is used whole; 600x800 gives 1800 against 3200 and gets a band 450
// high that starts at row 175.
SDL_Rect letterboxFor(int pixelW, int pixelH) {
    if (pixelW <= 0 || pixelH <= 0 ||
        static_cast<long>(pixelW) * 3 >= static_cast<long>(pixelH) * 4)
        return {0, 0, pixelW, pixelH};
    const int h = static_cast<int>(static_cast<long>(pixelW) * 3 / 4);
    return {0, (pixelH - h) / 2, pixelW, h};
}

Vec2 EventSpace::touchToScreen(float nx, float ny) const {
    return toScreen(nx * static_cast<float>(windowW), ny * static_cast<float>(windowH));
}

std::optional<Key> keyFromScancode(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_A:
            return Key::A;
        case SDL_SCANCODE_D:
            return Key::D;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return Key::Escape;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Return;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        default:
            return std::nullopt;
    }
}

std::optional<PadButton> padFromControllerButton(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::B;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::Right;
        default:
            return std::nullopt;
    }
}

namespace {

// The stick leans past half way to press and comes back under a quarter to release, so a
// thumb resting near the threshold does not chatter.
constexpr int kStickPress = 16384;
constexpr int kStickRelease = 8192;

void stickToPad(Input& input, int value, PadButton negative, PadButton positive) {
    if (value <= -kStickPress) {
        input.injectPad(positive, false);
        input.injectPad(negative, true);
    } else if (value >= kStickPress) {
        input.injectPad(negative, false);
        input.injectPad(positive, true);
    } else if (value > -kStickRelease && value < kStickRelease) {
        input.injectPad(negative, false);
        input.injectPad(positive, false);
    }
}

}  // namespace

AppAction translateEvent(const SDL_Event& event, const EventSpace& space, Input& input) {
    switch (event.type) {
        case SDL_QUIT:
            return AppAction::Quit;

        case SDL_APP_WILLENTERBACKGROUND:
            input.releaseAll();
            return AppAction::Background;
        case SDL_APP_DIDENTERFOREGROUND:
            return AppAction::Foreground;

        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                // Not HIDDEN: X11 windows report it once while they are being mapped.
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    // Keys and buttons let go while away would otherwise stay held.
                    input.releaseAll();
                    return AppAction::Background;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    return AppAction::Foreground;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    return AppAction::Resized;
                case SDL_WINDOWEVENT_CLOSE:
                    return AppAction::Quit;
                default:
                    return AppAction::None;
            }

        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return AppAction::None;
            input.injectPointer(event.type == SDL_MOUSEBUTTONDOWN,
                                space.toScreen(static_cast<float>(event.button.x),
                                               static_cast<float>(event.button.y)));
            return AppAction::None;
        case SDL_MOUSEMOTION:
            input.injectPointerMove(space.toScreen(static_cast<float>(event.motion.x),
                                                   static_cast<float>(event.motion.y)));
            return AppAction::None;

        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger ids are 64-bit and arbitrary; folding keeps them distinct in practice.
            const auto id =
                static_cast<int>(event.tfinger.fingerId ^ (event.tfinger.fingerId >> 32));
            input.injectTouch(id, event.type != SDL_FINGERUP,
                              space.touchToScreen(event.tfinger.x, event.tfinger.y));
            return AppAction::None;
        }

        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto pad = padFromControllerButton(event.cbutton.button))
                input.injectPad(*pad, event.type == SDL_CONTROLLERBUTTONDOWN);
            return AppAction::None;
        case SDL_CONTROLLERAXISMOTION:
            // Screen up is the stick's negative y.
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                stickToPad(input, event.caxis.value, PadButton::Left, PadButton::Right);
            else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                stickToPad(input, event.caxis.value, PadButton::Up, PadButton::Down);
            return AppAction::None;

        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F11) {
                return event.key.repeat ? AppAction::None : AppAction::ToggleFullscreen;
            }
            if (event.key.repeat) return AppAction::None;
            if (auto key = keyFromScancode(event.key.keysym.scancode))
                input.injectKey(*key, event.type == SDL_KEYDOWN);
            return AppAction::None;
        }

        default:
            return AppAction::None;
    }
}

}  // namespace engine
