#include "engine/driver/script.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>

#include "engine/core/json_limits.hpp"
#include "engine/driver/options.hpp"

namespace engine {

namespace script {

namespace {

// The offset counts characters of the raw line, not of text, because quotes and escapes make text
// shorter than its source. The expect command needs it to cut out the rest of the line unchanged.
struct Word {
    std::string text;
    std::size_t end = 0;  // offset just past the word in the line
};

// The words of a line and where the comment (if any) begins.
std::vector<Word> tokenize(std::string_view line, std::size_t& contentEnd, std::string* error) {
    std::vector<Word> words;
    // Stays at the line's length unless a '#' outside quotes moves it back.
    contentEnd = line.size();
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        // The word loop below stops at '#' without consuming it, so a comment glued to a word also
        // ends up here: a#b gives the word a and a contentEnd of 1.
        if (c == '#') {
            contentEnd = i;
            break;
        }
        Word word;
        while (i < line.size()) {
            c = line[i];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '#') break;
            // A quote may open in the middle of a word, so ab"c d"e is the single word abc de. An
            // empty pair "" still yields a word, with empty text.
            if (c == '"') {
                ++i;
                bool closed = false;
                while (i < line.size()) {
                    char q = line[i++];
                    if (q == '"') {
                        closed = true;
                        break;
                    }
                    // A backslash takes the next character literally, whatever it is: \n gives the
                    // letter n, not a line break.
                    if (q == '\\' && i < line.size()) q = line[i++];
                    word.text.push_back(q);
                }
                if (!closed) {
                    // The words finished before the open quote are still returned. parseLine drops
                    // them, splitWords passes them on.
                    if (error) *error = "unclosed quote";
                    contentEnd = line.size();
                    return words;
                }
                continue;
            }
            word.text.push_back(c);
            ++i;
        }
        word.end = i;
        words.push_back(std::move(word));
    }
    return words;
}

// Demands that the whole text is one number: 12x, an empty word, a leading plus and a value too
// large for long all fail.
bool to_long(const std::string& text, long& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

bool to_double(const std::string& text, double& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars also accepts inf and nan, which would slip past later range checks such as s < 0,
    // hence the isfinite test.
    return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(out);
}

// A failed line carries a message and no command; ok below builds the opposite.
ParsedLine fail(std::string message) {
    return ParsedLine{std::nullopt, std::move(message)};
}
ParsedLine ok(Command command) {
    return ParsedLine{std::move(command), {}};
}

}  // namespace

// The error string is written only on failure, so a caller that reuses one must clear it between
// lines.
std::vector<std::string> splitWords(std::string_view line, std::string* error) {
    std::size_t end = 0;
    std::vector<std::string> out;
    for (Word& w : tokenize(line, end, error)) out.push_back(std::move(w.text));
    return out;
}

namespace {

bool sameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// In the order of the enums.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kKeyNames = {
    "A", "D", "Space", "Escape", "Left", "Right", "Up", "Down", "Return", "Tab"};
constexpr std::array<std::string_view, static_cast<std::size_t>(PadButton::Count)> kPadNames = {
    "A", "B", "Start", "Up", "Down", "Left", "Right"};

}  // namespace

std::optional<engine::Key> keyFromName(std::string_view name) {
    auto same = [&](std::string_view want) { return sameWord(name, want); };
    for (std::size_t i = 0; i < kKeyNames.size(); ++i)
        if (same(kKeyNames[i])) return static_cast<Key>(i);
    return std::nullopt;
}

std::string_view keyName(engine::Key key) {
    const auto i = static_cast<std::size_t>(key);
    return i < kKeyNames.size() ? kKeyNames[i] : "?";
}

std::optional<engine::PadButton> padFromName(std::string_view name) {
    for (std::size_t i = 0; i < kPadNames.size(); ++i)
        if (sameWord(name, kPadNames[i])) return static_cast<PadButton>(i);
    return std::nullopt;
}

std::string_view padName(engine::PadButton button) {
    const auto i = static_cast<std::size_t>(button);
    return i < kPadNames.size() ? kPadNames[i] : "?";
}

ParsedLine parseLine(std::string_view line) {
    std::string error;
    std::size_t contentEnd = 0;
    std::vector<Word> words = tokenize(line, contentEnd, &error);
    if (!error.empty()) return fail(error);
    if (words.empty()) return {};

    const std::string& name = words[0].text;
    const std::size_t argc = words.size() - 1;
    auto arg = [&](std::size_t i) -> const std::string& { return words[i + 1].text; };
    auto usage = [&](std::string_view form) { return fail(std::string("usage: ").append(form)); };

    if (name == "frames") {
        long n = 0;
        if (argc != 1 || !to_long(arg(0), n) || n < 0 || n > kMaxFrames)
            return usage("frames N (0 to " + std::to_string(kMaxFrames) + ")");
        return ok(Frames{n});
    }
    if (name == "wait") {
        double s = 0;
        if (argc != 1 || !to_double(arg(0), s) || s < 0 || s > kMaxWaitSeconds)
            return usage("wait SECONDS (0 to " + std::to_string(kMaxWaitSeconds) + ")");
        return ok(Wait{s});
    }
    if (name == "tap") {
        if (argc != 1) return usage("tap PATH");
        return ok(Tap{arg(0)});
    }
    if (name == "locate") {
        if (argc != 1) return usage("locate PATH");
        return ok(Locate{arg(0)});
    }
    if (name == "drag") {
        if (argc != 2) return usage("drag FROM TO");
        return ok(Drag{arg(0), arg(1)});
    }
    if (name == "down" || name == "move" || name == "up") {
        double x = 0, y = 0;
        const auto pixel = [](const std::string& text, double& out) {
            return to_double(text, out) && std::fabs(out) <= kMaxPointerPixels;
        };
        if (argc != 2 || !pixel(arg(0), x) || !pixel(arg(1), y))
            return usage(name + " X Y (pixels, origin bottom-left, at most " +
                         std::to_string(static_cast<long>(kMaxPointerPixels)) + " away)");
        Pointer::Phase phase = name == "down"   ? Pointer::Phase::Down
                               : name == "move" ? Pointer::Phase::Move
                                                : Pointer::Phase::Up;
        return ok(Pointer{phase, static_cast<float>(x), static_cast<float>(y)});
    }
    if (name == "key" || name == "pad") {
        const bool pad = name == "pad";
        const std::string form = pad ? "pad down|up|press A|B|Start|Up|Down|Left|Right"
                                     : "key down|up|press A|D|Space|Escape|Left|Right|Up|Down|"
                                       "Return|Tab";
        if (argc != 2) return usage(form);
        KeyAction k;
        const std::string& action = arg(0);
        if (action == "down") {
            k.action = KeyAction::Action::Down;
        } else if (action == "up") {
            k.action = KeyAction::Action::Up;
        } else if (action == "press") {
            k.action = KeyAction::Action::Press;
        } else {
            return usage(form);
        }
        if (pad) {
            auto button = padFromName(arg(1));
            if (!button)
                return fail("unknown pad button '" + arg(1) +
                            "' (A, B, Start, Up, Down, Left, Right)");
            k.pad = *button;
            return ok(k);
        }
        auto key = keyFromName(arg(1));
        if (!key)
            return fail("unknown key '" + arg(1) +
                        "' (A, D, Space, Escape, Left, Right, Up, Down, Return, Tab)");
        k.key = *key;
        return ok(k);
    }
    if (name == "pause") {
        if (argc != 1 || (arg(0) != "on" && arg(0) != "off")) return usage("pause on|off");
        return ok(Pause{arg(0) == "on"});
    }
    if (name == "network") {
        if (argc != 1 || (arg(0) != "on" && arg(0) != "off")) return usage("network on|off");
        return ok(Network{arg(0) == "on"});
    }
    if (name == "restart") {
        if (argc != 0) return usage("restart");
        return ok(Restart{});
    }
    if (name == "screenshot") {
        if (argc != 1) return usage("screenshot FILE");
        return ok(Screenshot{arg(0)});
    }
    if (name == "state") {
        if (argc != 0) return usage("state");
        return ok(State{});
    }
    if (name == "list") {
        if (argc != 1) return usage("list TYPE");
        return ok(List{arg(0)});
    }
    if (name == "expect") {
        if (argc < 2) return usage("expect KEY JSON");
        // The value is the raw rest of the line, so JSON strings keep their quotes.
        std::string_view rest = line.substr(words[1].end, contentEnd - words[1].end);
        if (std::string deep = jsonDepthProblem(rest); !deep.empty())
            return fail("not a JSON value: " + deep);
        nlohmann::json value = nlohmann::json::parse(rest, nullptr, false);
        if (value.is_discarded()) return fail(std::string("not a JSON value:").append(rest));
        return ok(Expect{arg(0), std::move(value)});
    }
    return fail("unknown command '" + name + "'");
}

bool jsonMatches(const nlohmann::json& actual, const nlohmann::json& expected) {
    // Numbers come before the type test because the library keeps signed, unsigned and floating
    // values as different types, and 5 must equal 5.0.
    if (actual.is_number() && expected.is_number()) {
        if (actual.is_number_float() || expected.is_number_float()) {
            double a = actual.get<double>();
            double e = expected.get<double>();
            // The tolerance is absolute up to 1 and relative above it: 1000 matches 1000.0005
            // because the limit there is about 0.001, while 0 does not match 0.000002.
            return std::fabs(a - e) <= 1e-6 * std::max({1.0, std::fabs(a), std::fabs(e)});
        }
        return actual == expected;
    }
    if (actual.type() != expected.type()) return false;
    if (actual.is_array()) {
        if (actual.size() != expected.size()) return false;
        for (std::size_t i = 0; i < actual.size(); ++i)
            if (!jsonMatches(actual[i], expected[i])) return false;
        return true;
    }
    if (actual.is_object()) {
        if (actual.size() != expected.size()) return false;
        // With equal sizes, finding every expected key proves both objects have the same keys,
        // whatever their order.
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            auto found = actual.find(it.key());
            if (found == actual.end() || !jsonMatches(*found, it.value())) return false;
        }
        return true;
    }
    return actual == expected;
}

}  // namespace script

// Only references are kept, so the host and both streams must outlive the runner.
ScriptRunner::ScriptRunner(ScriptHost& host, std::ostream& out, std::ostream& err)
    : host_(host), out_(out), err_(err) {}

namespace {

// Like std::getline, but false with `tooLong` set once a line passes the limit.
bool readLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    std::streambuf* buffer = in.rdbuf();
    if (buffer == nullptr || !in.good()) return false;
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            return !line.empty();
        }
        if (c == '\n') return true;
        if (line.size() == script::kMaxLineBytes) {
            tooLong = true;
            return false;
        }
        line += static_cast<char>(c);
    }
}

}  // namespace

int ScriptRunner::run(std::istream& in, const std::string& name) {
    std::string line;
    long number = 0;
    bool tooLong = false;
    while (!host_.quitRequested() && readLine(in, line, tooLong)) {
        ++number;
        script::ParsedLine parsed = script::parseLine(line);
        std::string error = parsed.error;
        if (error.empty() && parsed.command) error = execute(*parsed.command);
        if (!error.empty()) {
            err_ << name << ':' << number << ": " << error << std::endl;
            return 1;
        }
    }
    if (tooLong) {
        err_ << name << ':' << number + 1 << ": the line is longer than " << script::kMaxLineBytes
             << " bytes" << std::endl;
        return 1;
    }
    if (in.bad()) {
        err_ << name << ':' << number << ": cannot read the script" << std::endl;
        return 1;
    }
    return 0;
}

// A quit request ends the run early and counts as success; a count of 0 steps no frame.
std::string ScriptRunner::runFrames(long count) {
    for (long i = 0; i < count && !host_.quitRequested(); ++i) {
        if (std::string e = host_.step(); !e.empty()) return e;
    }
    return {};
}

std::string ScriptRunner::wait(double seconds) {
    const double start = host_.gameTime();
    // Summed frame times can fall a hair short of the exact target, which would cost one extra
    // frame, so the target sits slightly lower. This also makes wait 0 return without a frame.
    const double target = start + seconds - 1e-9 * std::max(1.0, std::fabs(start + seconds));
    // A stopped game clock would never reach the target: give up after as many frames as the
    // wait would take at a tenth of normal speed.
    const double step = std::max(host_.frameSeconds(), 1e-6);
    // With a step of 0.5, waiting 3 seconds allows 6 * 10 + 10 = 70 frames. The lower bound on
    // step keeps a zero frame length out of the division.
    const long limit = static_cast<long>(std::ceil(seconds / step)) * 10 + 10;
    for (long frames = 0; host_.gameTime() < target; ++frames) {
        if (host_.quitRequested()) return {};
        if (frames >= limit)
            return "game time stopped: waited " + std::to_string(frames) + " frames for " +
                   std::to_string(seconds) + " s";
        if (std::string e = host_.step(); !e.empty()) return e;
    }
    return {};
}

// The path is located once, so the release happens where the press did even if the target moves in
// the frame between them.
std::string ScriptRunner::tap(const std::string& path) {
    float x = 0, y = 0;
    if (std::string e = host_.locate(path, x, y); !e.empty()) return e;
    host_.pointer(script::Pointer::Phase::Down, x, y);
    if (std::string e = host_.step(); !e.empty()) return e;
    host_.pointer(script::Pointer::Phase::Up, x, y);
    return host_.step();
}

// Both ends are located before the press, so a bad path fails without touching the pointer. A full
// drag takes twelve frames: one for the press, ten for the moves, one for the release.
std::string ScriptRunner::drag(const std::string& from, const std::string& to) {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (std::string e = host_.locate(from, x0, y0); !e.empty()) return e;
    if (std::string e = host_.locate(to, x1, y1); !e.empty()) return e;
    host_.pointer(script::Pointer::Phase::Down, x0, y0);
    if (std::string e = host_.step(); !e.empty()) return e;
    for (int i = 1; i <= kDragMoveFrames; ++i) {
        // The cast avoids integer division. From x 100 to 200, the first move goes to 110 and the
        // tenth reaches 200, so the pointer is over the target before the release.
        float t = static_cast<float>(i) / kDragMoveFrames;
        host_.pointer(script::Pointer::Phase::Move, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t);
        if (std::string e = host_.step(); !e.empty()) return e;
    }
    host_.pointer(script::Pointer::Phase::Up, x1, y1);
    return host_.step();
}

std::string ScriptRunner::execute(const script::Command& command) {
    using namespace script;
    return std::visit(
        [&](const auto& c) -> std::string {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, Frames>) {
                return runFrames(c.count);
            } else if constexpr (std::is_same_v<T, Wait>) {
                return wait(c.seconds);
            } else if constexpr (std::is_same_v<T, Tap>) {
                return tap(c.path);
            } else if constexpr (std::is_same_v<T, Locate>) {
                Rect r;
                if (std::string e = host_.box(c.path, r); !e.empty()) return e;
                // Hundredths of a pixel: enough for any input event, and no float noise.
                const auto px = [](float v) { return std::round(v * 100.0) / 100.0; };
                nlohmann::ordered_json line = {
                    {"x", px(r.x)}, {"y", px(r.y)}, {"w", px(r.width)}, {"h", px(r.height)}};
                out_ << line.dump() << std::endl;
                return {};
            } else if constexpr (std::is_same_v<T, Drag>) {
                return drag(c.from, c.to);
            } else if constexpr (std::is_same_v<T, Pointer>) {
                host_.pointer(c.phase, c.x, c.y);
                return {};
            } else if constexpr (std::is_same_v<T, KeyAction>) {
                const auto send = [&](bool down) {
                    if (c.pad)
                        host_.pad(*c.pad, down);
                    else
                        host_.key(c.key, down);
                };
                if (c.action == KeyAction::Action::Press) {
                    send(true);
                    if (std::string e = host_.step(); !e.empty()) return e;
                    send(false);
                    return host_.step();
                }
                send(c.action == KeyAction::Action::Down);
                return {};
            } else if constexpr (std::is_same_v<T, Pause>) {
                host_.pause(c.on);
                return {};
            } else if constexpr (std::is_same_v<T, Network>) {
                host_.network(c.on);
                return {};
            } else if constexpr (std::is_same_v<T, Restart>) {
                return host_.restart();
            } else if constexpr (std::is_same_v<T, Screenshot>) {
                return host_.screenshot(c.file);
            } else if constexpr (std::is_same_v<T, State>) {
                out_ << host_.state().dump() << std::endl;
                return {};
            } else if constexpr (std::is_same_v<T, List>) {
                nlohmann::ordered_json items = nlohmann::ordered_json::array();
                if (std::string e = host_.list(c.type, items); !e.empty()) return e;
                out_ << items.dump() << std::endl;
                return {};
            } else if constexpr (std::is_same_v<T, Expect>) {
                nlohmann::json state = host_.state();
                nlohmann::json actual =
                    state.contains(c.key) ? state[c.key] : nlohmann::json(nullptr);
                if (!jsonMatches(actual, c.value))
                    return "expect " + c.key + ": expected " + c.value.dump() + ", got " +
                           actual.dump();
                return {};
            }
        },
        command);
}

}  // namespace engine
