/*
 * Turns the command line into an AppOptions, or into one error text for the first thing that is
 * wrong. The argc/argv overload only wraps the arguments and hands them to the span overload,
 * which reads them from left to right. Each value is parsed into a local and checked before it is
 * stored, and a repeated option overwrites the earlier one. The one rule that joins two options,
 * the safe area inside the screen, waits until all arguments are read.
 */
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

}  // namespace

OptionsResult parseOptions(std::span<const std::string_view> args) {
    OptionsResult result;
    AppOptions& o = result.options;
    // Returns a copy of the result with the error set. Options read before the mistake are still
    // filled in, so a caller has to look at the error first.
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        if (arg.starts_with("--")) {
            // Splits at the first '=' only, so a value may hold more of them: "--data-dir=a=b"
            // gives the folder "a=b". Arguments with a single dash are not split.
            if (auto eq = arg.find('='); eq != std::string_view::npos) {
                name = arg.substr(0, eq);
                inlineValue = arg.substr(eq + 1);
            }
        }
        // Fetches the option's value, from "--name=value" or the next argument.
        auto value = [&](std::string_view& out) {
            // An inline value counts as given even when it is empty, as in "--script=", so options
            // that cannot use an empty text test for it themselves.
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) return false;
            // Moves the outer loop's index, so the argument taken as a value is not read again as
            // an option. It is taken whatever it looks like, which is how "--script -" works.
            out = args[++i];
            return true;
        };
        // An option without a value refuses one: "--offline=1" fails this test, matches no other
        // branch and ends as an unknown option.
        auto flag = [&]() { return !inlineValue; };

        std::string_view v;
        if (name == "--headless" && flag()) {
            o.headless = true;
        } else if (name == "--offline" && flag()) {
            o.offline = true;
        } else if ((name == "--help" || name == "-h") && flag()) {
            o.showHelp = true;
        } else if (name == "--version" && flag()) {
            o.showVersion = true;
        } else if (name == "--data-dir") {
            if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
            o.dataDir = std::filesystem::path(v);
        } else if (name == "--mode") {
            if (!value(v) || (v != "release" && v != "debug"))
                return fail("--mode must be release or debug");
            o.mode = v;
        } else if (name == "--scene") {
            // A scene name becomes part of a file path: plain names only.
            if (!value(v) || v.empty() || !std::all_of(v.begin(), v.end(), [](char c) {
                    // The cast is needed because isalnum is undefined for negative values, which a
                    // plain char can have for bytes above 127.
                    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
                }))
                return fail("--scene needs a scene name (letters, digits, _ and -)");
            o.scene = v;
        } else if (name == "--screen") {
            if (!value(v)) return fail("--screen needs WxH");
            auto parts = split(v, 'x');
            int w = 0, h = 0;
            // The count comes first because the parts are indexed right after it. The upper limit
            // on each side also keeps later arithmetic on pixels in range.
            if (parts.size() != 2 || !parse_number(parts[0], w) || !parse_number(parts[1], h) ||
                w <= 0 || h <= 0 || w > kMaxScreenSide || h > kMaxScreenSide)
                return fail("--screen needs WxH, two positive whole numbers, e.g. 1280x720");
            o.screenW = w;
            o.screenH = h;
        } else if (name == "--safe-area") {
            if (!value(v)) return fail("--safe-area needs X,Y,W,H");
            auto parts = split(v, ',');
            PixelRect r;
            // Each within a screen side, so that sums of them cannot overflow.
            const auto side = [](int v, int least) { return v >= least && v <= kMaxScreenSide; };
            // The origin may be 0 but the width and height must be at least 1, so an empty area is
            // refused here. Whether the area fits the screen cannot be told yet.
            if (parts.size() != 4 || !parse_number(parts[0], r.x) || !parse_number(parts[1], r.y) ||
                !parse_number(parts[2], r.w) || !parse_number(parts[3], r.h) || !side(r.x, 0) ||
                !side(r.y, 0) || !side(r.w, 1) || !side(r.h, 1))
                return fail("--safe-area needs X,Y,W,H in pixels, e.g. 88,0,1104,720");
            o.safeArea = r;
        } else if (name == "--seed") {
            std::uint64_t seed = 0;
            if (!value(v) || !parse_number(v, seed))
                return fail("--seed needs a whole number of zero or more");
            o.seed = seed;
        } else if (name == "--dt") {
            double dt = 0;
            // from_chars also reads "inf" and "nan" as doubles. The finite test catches both;
            // without it nan would slip through, since it compares false with the two limits.
            if (!value(v) || !parse_number(v, dt) || !std::isfinite(dt) || dt <= 0 || dt > 10)
                return fail("--dt needs seconds per frame, more than 0 and at most 10");
            o.dt = dt;
        } else if (name == "--script") {
            if (!value(v) || v.empty()) return fail("--script needs a file or -");
            o.script = v;
        } else if (name == "--frames") {
            long frames = 0;
            if (!value(v) || !parse_number(v, frames) || frames < 0 || frames > kMaxFrames)
                return fail("--frames needs a whole number from 0 to " +
                            std::to_string(kMaxFrames));
            // The option is set even for 0, which keeps "--frames 0" distinct from no --frames at
            // all.
            o.frames = frames;
        } else if (name == "--screenshot") {
            if (!value(v) || v.empty()) return fail("--screenshot needs a file");
            o.screenshot = std::filesystem::path(v);
        } else {
            return fail(std::string("unknown option ").append(arg));
        }
    }

    // Checked after the loop because --screen may follow --safe-area. The area 88,0,1104,720
    // reaches 1192 by 720 and fits the default 1280x720, but is refused with --screen 1000x720.
    // Touching the edge exactly is allowed.
    if (o.safeArea) {
        const PixelRect& r = *o.safeArea;
        if (r.x + r.w > o.screenW || r.y + r.h > o.screenH)
            return fail("--safe-area must lie inside the screen");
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

// The defaults and the option names are plain text here, tied to the parser by nothing but care: a
// change to either has to be repeated in this list.
std::string usageText(std::string_view program) {
    std::string text = "usage: ";
    text += program;
    text +=
        " [--headless] [--data-dir DIR] [--mode release|debug] [--scene NAME]\n"
        "       [--screen WxH] [--safe-area X,Y,W,H] [--offline] [--seed N] [--dt S]\n"
        "       [--script FILE|-] [--frames N] [--screenshot FILE]\n"
        "\n"
        "  --headless         no window and no audio; the clock advances --dt per frame\n"
        "  --data-dir DIR     the folder that keeps the player's files\n"
        "  --mode MODE        release (default) or debug\n"
        "  --scene NAME       start in this scene instead of the first\n"
        "  --screen WxH       the screen size in pixels (default 1280x720)\n"
        "  --safe-area X,Y,W,H  the screen's safe area in pixels, origin bottom-left\n"
        "  --offline          the device reports no network\n"
        "  --seed N           seeds the random numbers\n"
        "  --dt S             seconds per frame when headless (default 1/60)\n"
        "  --script FILE|-    runs the commands of FILE, or of standard input with -\n"
        "  --frames N         runs N frames and exits\n"
        "  --screenshot FILE  with --frames, saves the last frame as a PNG first\n";
    return text;
}

}  // namespace engine
