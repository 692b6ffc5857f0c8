#include <gtest/gtest.h>

#include <vector>

#include "engine/sdl/sdl_events.hpp"

namespace engine {
namespace {

// SDL_Event is a union, so the type decides which member is read. The builders fill in the member
// that belongs to the type they set.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event keyEvent(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

// Unlike mouse positions, x and y here are fractions of the window from 0 to 1.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// Window size first, then drawable size. They are equal here, so mouse positions need no scaling,
// just the vertical flip.
const EventSpace kSpace{1280, 720, 1280, 720};

TEST(SdlEvents, MouseClickBecomesPointerPressAndReleaseFlippedToBottomLeft) {
    Input input;
    translateEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 0), kSpace, input);
    input.beginFrame();
    EXPECT_TRUE(input.pointerDown());
    // SDL counts rows from the top and the game from the bottom: row 0 of 720 becomes 719 - 0 =
    // 719.
    EXPECT_EQ(input.pointerPosition(), Vec2(100, 719));

    translateEvent(mouseMotion(300, 620), kSpace, input);
    input.beginFrame();
    EXPECT_TRUE(input.pointerHeld());
    // The press was reported in the frame before. The button is still held, but that is no new
    // press.
    EXPECT_FALSE(input.pointerDown());
    EXPECT_EQ(input.pointerPosition(), Vec2(300, 99));

    translateEvent(mouseButton(SDL_MOUSEBUTTONUP, 300, 620), kSpace, input);
    input.beginFrame();
    EXPECT_TRUE(input.pointerUp());
    EXPECT_FALSE(input.pointerHeld());
}

TEST(SdlEvents, OnlyTheLeftButtonPresses) {
    Input input;
    translateEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), kSpace, input);
    input.beginFrame();
    EXPECT_FALSE(input.pointerDown());
}

TEST(SdlEvents, HighDensityWindowsScaleToDrawablePixels) {
    Input input;
    const EventSpace retina{640, 360, 1280, 720};
    translateEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 320, 180), retina, input);
    input.beginFrame();
    // Scaling comes before the flip: (320, 180) doubles to (640, 360), and 719 - 360 = 359.
    EXPECT_EQ(input.pointerPosition(), Vec2(640, 359));
}

// A window narrower than 4:3 keeps the game in its widest 4:3 band; taps land in the game's
// own pixels, and a tap on a bar lands outside the game's screen.
TEST(SdlEvents, ANarrowWindowLetterboxesTheGameAndTapsLandInItsArea) {
    const struct {
        int w, h;
        SDL_Rect area;
    } cases[] = {
        {1280, 720, {0, 0, 1280, 720}},   {1024, 768, {0, 0, 1024, 768}},
        {2340, 1080, {0, 0, 2340, 1080}}, {720, 1280, {0, 370, 720, 540}},
        {800, 900, {0, 150, 800, 600}},   {0, 0, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // For 720x1280 the band is 720 * 3 / 4 = 540 high, with (1280 - 540) / 2 = 370 above it.
        // 1024x768 is exactly 4:3 and anything wider fills the window. An empty window gives an
        // empty area.
        const SDL_Rect a = letterboxFor(c.w, c.h);
        EXPECT_TRUE(a.x == c.area.x && a.y == c.area.y && a.w == c.area.w && a.h == c.area.h)
            << c.w << "x" << c.h << " gave " << a.x << "," << a.y << " " << a.w << "x" << a.h;
    }

    EventSpace portrait{720, 1280, 720, 1280};
    portrait.view = letterboxFor(720, 1280);
    Input input;
    // The middle of the window is the middle of the game; the top of the band is its top row.
    translateEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 360, 640), portrait, input);
    input.beginFrame();
    // Row 640 is 270 rows below the band's top at 370, so it lands at 539 - 270 = 269.
    EXPECT_EQ(input.pointerPosition(), Vec2(360, 539 - 270));
    EXPECT_EQ(portrait.toScreen(0, 370), Vec2(0, 539));
    // Positions on the bars are not clamped: row 100 gives 539 - (100 - 370) = 809, and row 1200
    // gives 539 - 830 = -291.
    EXPECT_GE(portrait.toScreen(10, 100).y, 540.0f) << "the bar above is above the game";
    EXPECT_LT(portrait.toScreen(10, 1200).y, 0.0f) << "the bar below is below it";
}

TEST(SdlEvents, FingersBecomeTouchesInPixels) {
    Input input;
    translateEvent(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), kSpace, input);
    translateEvent(finger(SDL_FINGERDOWN, 9, 0.0f, 0.5f), kSpace, input);
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    // Half of 1280 is 640, and a quarter of 720 is 180 rows from the top.
    EXPECT_EQ(input.touch(0).position, Vec2(640, 719 - 180));
    EXPECT_NE(input.touch(0).fingerId, input.touch(1).fingerId);

    translateEvent(finger(SDL_FINGERUP, 7, 0.5f, 0.25f), kSpace, input);
    input.beginFrame();
    // A lifted finger is still listed for the frame in which it ends, so the game can see the
    // Ended phase.
    ASSERT_GE(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
}

TEST(SdlEvents, GameKeysMapAndRepeatsAreIgnored) {
    struct Case {
        SDL_Scancode code;
        Key key;
    };
    const std::vector<Case> cases = {{SDL_SCANCODE_A, Key::A},
                                     {SDL_SCANCODE_D, Key::D},
                                     {SDL_SCANCODE_SPACE, Key::Space},
                                     {SDL_SCANCODE_ESCAPE, Key::Escape},
                                     {SDL_SCANCODE_AC_BACK, Key::Escape},
                                     {SDL_SCANCODE_LEFT, Key::Left},
                                     {SDL_SCANCODE_RETURN, Key::Return},
                                     {SDL_SCANCODE_KP_ENTER, Key::Return},
                                     {SDL_SCANCODE_TAB, Key::Tab}};
    for (const Case& c : cases) {
        Input input;
        translateEvent(keyEvent(SDL_KEYDOWN, c.code), kSpace, input);
        input.beginFrame();
        EXPECT_TRUE(input.keyDown(c.key)) << SDL_GetScancodeName(c.code);
        translateEvent(keyEvent(SDL_KEYDOWN, c.code, 1), kSpace, input);
        input.beginFrame();
        EXPECT_FALSE(input.keyDown(c.key));
        EXPECT_TRUE(input.keyHeld(c.key));
        translateEvent(keyEvent(SDL_KEYUP, c.code), kSpace, input);
        input.beginFrame();
        EXPECT_TRUE(input.keyUp(c.key));
    }
    EXPECT_FALSE(keyFromScancode(SDL_SCANCODE_Q).has_value());
}

SDL_Event controllerButton(Uint32 type, SDL_GameControllerButton button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

SDL_Event controllerAxis(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

TEST(SdlEvents, ControllerButtonsAndTheStickBecomePadButtons) {
    struct Case {
        SDL_GameControllerButton button;
        PadButton pad;
    };
    const std::vector<Case> cases = {{SDL_CONTROLLER_BUTTON_A, PadButton::A},
                                     {SDL_CONTROLLER_BUTTON_B, PadButton::B},
                                     {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
                                     {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
                                     {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right}};
    for (const Case& c : cases) {
        Input input;
        translateEvent(controllerButton(SDL_CONTROLLERBUTTONDOWN, c.button), kSpace, input);
        input.beginFrame();
        EXPECT_TRUE(input.padDown(c.pad)) << static_cast<int>(c.button);
        translateEvent(controllerButton(SDL_CONTROLLERBUTTONUP, c.button), kSpace, input);
        input.beginFrame();
        EXPECT_TRUE(input.padUp(c.pad));
    }
    EXPECT_FALSE(padFromControllerButton(SDL_CONTROLLER_BUTTON_GUIDE).has_value());

    // The stick presses past half way, holds in between, and lets go near the middle.
    Input input;
    translateEvent(controllerAxis(SDL_CONTROLLER_AXIS_LEFTX, -9000), kSpace, input);
    input.beginFrame();
    EXPECT_FALSE(input.padHeld(PadButton::Left));
    translateEvent(controllerAxis(SDL_CONTROLLER_AXIS_LEFTX, -30000), kSpace, input);
    input.beginFrame();
    EXPECT_TRUE(input.padDown(PadButton::Left));
    translateEvent(controllerAxis(SDL_CONTROLLER_AXIS_LEFTX, -9000), kSpace, input);
    input.beginFrame();
    EXPECT_TRUE(input.padHeld(PadButton::Left));
    translateEvent(controllerAxis(SDL_CONTROLLER_AXIS_LEFTX, 30000), kSpace, input);
    input.beginFrame();
    EXPECT_TRUE(input.padUp(PadButton::Left));
    EXPECT_TRUE(input.padDown(PadButton::Right));
    translateEvent(controllerAxis(SDL_CONTROLLER_AXIS_LEFTX, 100), kSpace, input);
    translateEvent(controllerAxis(SDL_CONTROLLER_AXIS_LEFTY, 30000), kSpace, input);
    input.beginFrame();
    EXPECT_TRUE(input.padUp(PadButton::Right));
    EXPECT_TRUE(input.padDown(PadButton::Down));
}

TEST(SdlEvents, WindowEventsBecomeAppActions) {
    struct Case {
        SDL_Event event;
        AppAction action;
    };
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Actions are for the app, not the game: A returns None although it is a game key. A repeated
    // F11 also gives None, so holding it down doesn't keep switching the screen mode.
    const std::vector<Case> cases = {
        {quit, AppAction::Quit},
        {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), AppAction::Background},
        {windowEvent(SDL_WINDOWEVENT_MINIMIZED), AppAction::Background},
        {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), AppAction::Foreground},
        {windowEvent(SDL_WINDOWEVENT_RESTORED), AppAction::Foreground},
        {windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), AppAction::Resized},
        {keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F11), AppAction::ToggleFullscreen},
        {keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F11, 1), AppAction::None},
        {keyEvent(SDL_KEYDOWN, SDL_SCANCODE_A), AppAction::None},
    };
    for (const Case& c : cases) {
        Input input;
        EXPECT_EQ(translateEvent(c.event, kSpace, input), c.action) << c.event.type;
    }
}

TEST(SdlEvents, LosingFocusReleasesWhatIsHeld) {
    Input input;
    translateEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_D), kSpace, input);
    translateEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), kSpace, input);
    // Makes the key and button held before focus goes, so the test covers releasing them and not a
    // press that never took effect.
    input.beginFrame();
    // No key-up or button-up event follows, so this event alone has to let go of both.
    translateEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), kSpace, input);
    input.beginFrame();
    EXPECT_FALSE(input.keyHeld(Key::D));
    EXPECT_FALSE(input.pointerHeld());
}

}  // namespace
}  // namespace engine
