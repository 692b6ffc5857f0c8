#pragma once

#include <cstddef>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/input.hpp"
#include "engine/core/math.hpp"

// Driver scripts: one command per line, '#' starts a comment, double quotes keep blanks in
// a word.
//   frames N              run N frames
//   wait S                run frames until S game seconds have passed
//   tap PATH              press over PATH's visual centre, release one frame later
//   locate PATH           one JSON line: {"x", "y", "w", "h"}, PATH's box in pixels, origin
//                         top-left (for tools that send real input to a window or a page)
//   drag FROM TO          press over FROM, move over several frames, release over TO
//   down|move|up X Y      the pointer in pixels, origin bottom-left (no frame runs)
//   key down|up|press K   A, D, Space, Escape, Left, Right, Up, Down, Return or Tab (press:
//                         down, a frame, up, a frame)
//   pad down|up|press B   a gamepad's A, B, Start, Up, Down, Left or Right, as key does
//   pause on|off          the app goes to the background or returns
//   network on|off        the device's reachability from now on
//   restart               tear the game down and launch it again on the same data folder
//   screenshot FILE       the current frame as a PNG
//   state                 one JSON line of the state keys
//   list TYPE             one JSON line: [{"path", "active", "visible"}] per live component
//   expect KEY JSON       stop with an error unless state[KEY] equals JSON
// PATH is /Root/Child (names in the loaded scenes) or @Type.field.path (what that field of the
// first live Type refers to; @Type alone is its own object).
namespace engine {

namespace script {

// The longest `wait`: an hour of game time. Longer waits repeat the command.
inline constexpr int kMaxWaitSeconds = 3600;
// The longest line a script may have; a longer one (or a file with no line ends, such as a
// device) stops the script instead of growing without end.
inline constexpr std::size_t kMaxLineBytes = 64u << 10;
// How far from the screen's origin a pointer command may go, in pixels.
inline constexpr double kMaxPointerPixels = 1e6;

struct Frames {
    long count = 0;
};
struct Wait {
    double seconds = 0;
};
struct Tap {
    std::string path;
};
struct Locate {
    std::string path;
};
struct Drag {
    std::string from;
    std::string to;
};
struct Pointer {
    enum class Phase { Down, Move, Up } phase = Phase::Down;
    float x = 0;
    float y = 0;
};
struct KeyAction {
    enum class Action { Down, Up, Press } action = Action::Press;
    engine::Key key = engine::Key::A;
    // A gamepad button instead of a key.
    std::optional<engine::PadButton> pad;
};
struct Pause {
    bool on = false;
};
struct Network {
    bool on = true;
};
struct Restart {};
struct Screenshot {
    std::string file;
};
struct State {};
struct List {
    std::string type;
};
struct Expect {
    std::string key;
    nlohmann::json value;
};

using Command = std::variant<Frames, Wait, Tap, Locate, Drag, Pointer, KeyAction, Pause, Network,
                             Restart, Screenshot, State, List, Expect>;

// One line of a script: a command, nothing (blank or comment), or what is wrong with it.
struct ParsedLine {
    std::optional<Command> command;
    std::string error;
};

ParsedLine parseLine(std::string_view line);

// Splits a line into words: blanks separate them, double quotes keep blanks inside one (with \"
// and \\ escapes), and '#' outside quotes starts a comment. Sets error on an unclosed quote.
std::vector<std::string> splitWords(std::string_view line, std::string* error = nullptr);

// The keys scripts can name: A, D, Space, Escape, Left, Right, Up, Down, Return, Tab (any
// letter case).
std::optional<engine::Key> keyFromName(std::string_view name);
std::string_view keyName(engine::Key key);
// The gamepad buttons: A, B, Start, Up, Down, Left, Right (any letter case).
std::optional<engine::PadButton> padFromName(std::string_view name);
std::string_view padName(engine::PadButton button);

// Equality of JSON values where numbers match within a small relative tolerance, so that a
// float summed frame by frame still equals the value a script writes.
bool jsonMatches(const nlohmann::json& actual, const nlohmann::json& expected);

}  // namespace script

// What a script drives. The driver implements it over a running game; tests use fakes.
// Each call returns an empty string on success, else the message the script reports.
class ScriptHost {
  public:
    virtual ~ScriptHost() = default;

    // Runs one frame with the input injected since the last one.
    virtual std::string step() = 0;
    // Game seconds since the game started; the unit of `wait`.
    virtual double gameTime() const = 0;
    // The seconds one frame advances the game clock by, at time scale 1.
    virtual double frameSeconds() const = 0;

    // Pixel position (origin bottom-left) of the visual centre of what PATH names.
    virtual std::string locate(const std::string& path, float& x, float& y) = 0;
    // The box around what PATH names, in pixels, origin top-left; its centre is where `tap`
    // presses.
    virtual std::string box(const std::string& path, Rect& out) = 0;
    virtual void pointer(script::Pointer::Phase phase, float x, float y) = 0;
    virtual void key(Key key, bool down) = 0;
    virtual void pad(PadButton button, bool down) = 0;
    virtual void pause(bool on) = 0;
    // Whether the device reports a network, from now on.
    virtual void network(bool on) = 0;
    virtual std::string restart() = 0;
    virtual std::string screenshot(const std::string& file) = 0;
    virtual nlohmann::json state() = 0;
    virtual std::string list(const std::string& type, nlohmann::ordered_json& out) = 0;
    // True once the window was closed or the game quit: the script stops there.
    virtual bool quitRequested() const { return false; }
};

// Runs a script one line at a time as the lines arrive. Output lines go to `out` and are
// flushed at once; errors go to `err` as "NAME:LINE: message".
class ScriptRunner {
  public:
    ScriptRunner(ScriptHost& host, std::ostream& out, std::ostream& err);

    // Returns the exit status: 0 at the end of the script, 1 at the first error.
    int run(std::istream& in, const std::string& name);
    // One command; returns an empty string or the error message.
    std::string execute(const script::Command& command);

    // Frames between the press and the release of a drag.
    static constexpr int kDragMoveFrames = 10;

  private:
    std::string runFrames(long count);
    std::string wait(double seconds);
    std::string tap(const std::string& path);
    std::string drag(const std::string& from, const std::string& to);

    ScriptHost& host_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace engine
