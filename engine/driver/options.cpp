#include "engine/driver/options.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Succeeds only if the whole text is a number that fits T: "12px" stops at the 'p' and fails, as
// do a leading space and an empty text. `out` may still have been written on failure (12 in that
// case), so callers parse into locals and use them only on success.
template <typename T>
bool parse_number(std::string_view text, T& out) {
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // Refuses a sign before parsing, so "-1" can never turn into a huge unsigned value. Reading
    // *first relies on the test for empty text above.
    if constexpr (std::is_unsigned_v<T>) {
        if (*first == '-' || *first == '+') return false;
    }
    auto [ptr, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && ptr == last;
}

// Keeps empty parts, so the count of parts exposes stray separators: "1280x" gives "1280" and "",
// and "1,2,,4" gives four parts with the third empty. parse_number() then refuses the empty one.
// The parts are views into `text` and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

// One option of the command line: how it is written, what it takes and what it does. Its
// handler gets the value (empty for a flag) and returns an error, or nothing when it took it.
struct Option {
    std::string_view name;
    std::string_view alias;  // a short spelling, or empty
    std::string_view value;  // what it takes, shown in the usage; empty for a flag
    std::string_view help;
    std::string (*apply)(AppOptions&, std::string_view);
};

bool plain_name(std::string_view v) {
    return !v.empty() && std::all_of(v.begin(), v.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

const Option kOptions[] = {
    {"--headless", "", "", "no window and no audio; the clock advances --dt per frame",
     [](AppOptions& o, std::string_view) {
         o.headless = true;
         return std::string();
     }},
    {"--data-dir", "", "DIR", "the folder that keeps the player's files",
     [](AppOptions& o, std::string_view v) {
         if (v.empty()) return std::string("--data-dir needs a folder");
         o.dataDir = std::filesystem::path(v);
         return std::string();
     }},
    {"--mode", "", "MODE", "release (default) or debug",
     [](AppOptions& o, std::string_view v) {
         if (v != "release" && v != "debug") return std::string("--mode must be release or debug");
         o.mode = v;
         return std::string();
     }},
    {"--scene", "", "NAME", "start in this scene instead of the first",
     [](AppOptions& o, std::string_view v) {
         // A scene name becomes part of a file path: plain names only.
         if (!plain_name(v))
             return std::string("--scene needs a scene name (letters, digits, _ and -)");
         o.scene = v;
         return std::string();
     }},
    {"--screen", "", "WxH", "the screen size in pixels (default 1280x720)",
     [](AppOptions& o, std::string_view v) {
         auto parts = split(v, 'x');
         int w = 0, h = 0;
         if (parts.size() != 2 || !parse_number(parts[0], w) || !parse_number(parts[1], h) ||
             w <= 0 || h <= 0 || w > kMaxScreenSide || h > kMaxScreenSide)
             return std::string("--screen needs WxH, two positive whole numbers, e.g. 1280x720");
         o.screenW = w;
         o.screenH = h;
         o.screenGiven = true;
         return std::string();
     }},
    {"--safe-area", "", "X,Y,W,H", "the screen's safe area in pixels, origin bottom-left",
     [](AppOptions& o, std::string_view v) {
         auto parts = split(v, ',');
         PixelRect r;
         // Each within a screen side, so that sums of them cannot overflow.
         const auto side = [](int n, int least) { return n >= least && n <= kMaxScreenSide; };
         if (parts.size() != 4 || !parse_number(parts[0], r.x) || !parse_number(parts[1], r.y) ||
             !parse_number(parts[2], r.w) || !parse_number(parts[3], r.h) || !side(r.x, 0) ||
             !side(r.y, 0) || !side(r.w, 1) || !side(r.h, 1))
             return std::string("--safe-area needs X,Y,W,H in pixels, e.g. 88,0,1104,720");
         o.safeArea = r;
         return std::string();
     }},
    {"--lang", "", "CODE",
     "the language for this run: en, de or es (else the settings' or the system's)",
     [](AppOptions& o, std::string_view v) {
         if (v.empty() || v.size() > 8 || !std::all_of(v.begin(), v.end(), [](char c) {
                 return std::isalpha(static_cast<unsigned char>(c));
             }))
             return std::string("--lang needs a language code such as de");
         o.lang.clear();
         for (char c : v) o.lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
         return std::string();
     }},
    {"--offline", "", "", "the device reports no network",
     [](AppOptions& o, std::string_view) {
         o.offline = true;
         return std::string();
     }},
    {"--seed", "", "N", "seeds the random numbers",
     [](AppOptions& o, std::string_view v) {
         std::uint64_t seed = 0;
         if (!parse_number(v, seed))
             return std::string("--seed needs a whole number of zero or more");
         o.seed = seed;
         return std::string();
     }},
    {"--dt", "", "S", "seconds per frame when headless (default 1/60)",
     [](AppOptions& o, std::string_view v) {
         double dt = 0;
         if (!parse_number(v, dt) || !std::isfinite(dt) || dt <= 0 || dt > 10)
             return std::string("--dt needs seconds per frame, more than 0 and at most 10");
         o.dt = dt;
         return std::string();
     }},
    {"--script", "", "FILE|-", "runs the commands of FILE, or of standard input with -",
     [](AppOptions& o, std::string_view v) {
         if (v.empty()) return std::string("--script needs a file or -");
         o.script = v;
         return std::string();
     }},
    {"--frames", "", "N", "runs N frames and exits",
     [](AppOptions& o, std::string_view v) {
         long frames = 0;
         if (!parse_number(v, frames) || frames < 0 || frames > kMaxFrames)
             return "--frames needs a whole number from 0 to " + std::to_string(kMaxFrames);
         o.frames = frames;
         return std::string();
     }},
    {"--screenshot", "", "FILE", "with --frames, saves the last frame as a PNG first",
     [](AppOptions& o, std::string_view v) {
         if (v.empty()) return std::string("--screenshot needs a file");
         o.screenshot = std::filesystem::path(v);
         return std::string();
     }},
    {"--version", "", "", "prints the game's version",
     [](AppOptions& o, std::string_view) {
         o.showVersion = true;
         return std::string();
     }},
    {"--help", "-h", "", "prints this text",
     [](AppOptions& o, std::string_view) {
         o.showHelp = true;
         return std::string();
     }},
};

const Option* find_option(std::string_view name) {
    for (const Option& option : kOptions)
        if (option.name == name || (!option.alias.empty() && option.alias == name)) return &option;
    return nullptr;
}

}  // namespace

OptionsResult parseOptions(std::span<const std::string_view> args) {
    OptionsResult result;
    AppOptions& o = result.options;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        if (arg.starts_with("--")) {
            if (auto eq = arg.find('='); eq != std::string_view::npos) {
                name = arg.substr(0, eq);
                inlineValue = arg.substr(eq + 1);
            }
        }
        const Option* option = find_option(name);
        // A flag written with a value is not that flag.
        if (option == nullptr || (option->value.empty() && inlineValue)) {
            result.error = std::string("unknown option ").append(arg);
            return result;
        }
        std::string_view value;
        if (!option->value.empty()) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < args.size()) {
                value = args[++i];
            }  // else empty: every option that takes a value refuses an empty one
        }
        if (std::string error = option->apply(o, value); !error.empty()) {
            result.error = std::move(error);
            return result;
        }
    }

    if (o.safeArea) {
        const PixelRect& r = *o.safeArea;
        if (r.x + r.w > o.screenW || r.y + r.h > o.screenH)
            result.error = "--safe-area must lie inside the screen";
    }
    return result;
}

OptionsResult parseOptions(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    // Starts at 1 to skip the program's name. The views point at the argv strings; nothing is
    // copied here.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parseOptions(std::span<const std::string_view>(args));
}

std::string usageText(std::string_view program) {
    // The synopsis and the table below are both made from kOptions.
    std::string text = "usage: ";
    text.append(program);
    const std::size_t indent = text.size();
    std::size_t column = indent;
    for (const Option& option : kOptions) {
        std::string word;
        word.append(" [").append(option.name);
        if (!option.value.empty()) word.append(" ").append(option.value);
        word.append("]");
        if (column + word.size() > 90 && column > indent) {
            text.append("\n").append(indent, ' ');
            column = indent;
        }
        text.append(word);
        column += word.size();
    }
    text.append("\n\n");
    for (const Option& option : kOptions) {
        std::string left;
        left.append("  ").append(option.name);
        if (!option.alias.empty()) left.append(", ").append(option.alias);
        if (!option.value.empty()) left.append(" ").append(option.value);
        left.resize(std::max<std::size_t>(left.size() + 1, 22), ' ');
        text.append(left).append(option.help).append("\n");
    }
    text +=
        "\nkeys:\n"
        "  Tab, Up, Down      move the ring over what can be pressed or tapped\n"
        "  Left, Right, A, D  walk in a room (elsewhere Left and Right move the ring)\n"
        "  Return, Space      press what the ring shows; turn the story's pages\n"
        "  Escape             back\n"
        "  F11                full screen (remembered, as is the window's size)\n"
        "  gamepad            pad or stick move and walk, A presses, B back, Start settings\n"
        "\nenvironment:\n"
        "  OLDHOUSE_DATA_DIR       the data folder (else $XDG_DATA_HOME/oldhouse, else\n"
        "                          ~/.local/share/oldhouse)\n"
        "  OLDHOUSE_CONTENT_DIR    the game's content folder\n"
        "  OLDHOUSE_SAVE_KEY       the key that seals the save\n"
        "  OLDHOUSE_RENDERER       auto, opengl or software\n"
        "  OLDHOUSE_TIME_URL, OLDHOUSE_PROMOTION_URL, OLDHOUSE_ANALYTICS_URL\n"
        "                          the online services' addresses\n"
        "  OLDHOUSE_ADS            the rewarded videos: primary=on|off|fail_load|fail_show,\n"
        "                          fallback=..., seconds=N\n"
        "\nfiles, in the data folder:\n"
        "  playerdata1             the player's progress, sealed, with its last good copy\n"
        "  preferences.json        open closets, the gold kept across a reset, fullscreen and\n"
        "                          the window's size\n";
    return text;
}

}  // namespace engine
