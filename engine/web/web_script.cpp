#include "engine/web/web_script.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

WebScripts::WebScripts(ScriptHost& game, std::function<float()> screenHeight, Done done)
    : game_(game),
      screenHeight_(std::move(screenHeight)),
      done_(std::move(done)),
      recorder_(*this) {}

void WebScripts::add(std::uint32_t id, const std::string& text) {
    Script& s = scripts_.emplace_back();
    s.id = id;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) s.lines.push_back(line);
}

float WebScripts::flipY(float y) const {
    return screenHeight_() - y;
}

std::string WebScripts::Recorder::step() {
    owner_.actions_.emplace_back(Step{});
    return {};
}

std::string WebScripts::Recorder::locate(const std::string& path, float& x, float& y) {
    std::string error = owner_.game_.locate(path, x, y);
    if (error.empty()) y = owner_.flipY(y);
    return error;
}

void WebScripts::Recorder::pointer(script::Pointer::Phase phase, float x, float y) {
    owner_.actions_.emplace_back(PointerAction{phase, x, y});
}

void WebScripts::Recorder::key(Key key, bool down) {
    owner_.actions_.emplace_back(KeyInput{key, down});
}

void WebScripts::Recorder::pad(PadButton button, bool down) {
    owner_.actions_.emplace_back(PadInput{button, down});
}

void WebScripts::applyInput() {
    while (!actions_.empty() && !std::holds_alternative<Step>(actions_.front())) {
        std::visit(
            [&](const auto& a) {
                using T = std::decay_t<decltype(a)>;
                if constexpr (std::is_same_v<T, PointerAction>) {
                    game_.pointer(a.phase, a.x, flipY(a.y));
                } else if constexpr (std::is_same_v<T, KeyInput>) {
                    game_.key(a.key, a.down);
                } else if constexpr (std::is_same_v<T, PadInput>) {
                    game_.pad(a.button, a.down);
                }
            },
            actions_.front());
        actions_.pop_front();
    }
}

bool WebScripts::needsFrame() const {
    return waiting_ || framesLeft_ > 0 ||
           std::any_of(actions_.begin(), actions_.end(),
                       [](const Action& a) { return std::holds_alternative<Step>(a); });
}

void WebScripts::pump() {
    while (!scripts_.empty() && !needsFrame()) startCommand();
}

void WebScripts::finish(const std::string& error) {
    Script& s = scripts_.front();
    const std::uint32_t id = s.id;
    const std::string printed = s.out.str();
    scripts_.pop_front();
    // Input the script gave after its last frame reaches the game, as it would on the desktop.
    applyInput();
    actions_.clear();
    waiting_.reset();
    framesLeft_ = 0;
    if (done_) done_(id, printed, error);
}

bool WebScripts::startCommand() {
    Script& s = scripts_.front();
    if (s.next >= s.lines.size() || game_.quitRequested()) {
        finish({});
        return false;
    }
    const std::size_t number = ++s.next;
    const auto fail = [&](const std::string& e) {
        finish("run:" + std::to_string(number) + ": " + e);
        return false;
    };
    script::ParsedLine parsed = script::parseLine(s.lines[number - 1]);
    if (!parsed.error.empty()) return fail(parsed.error);
    if (!parsed.command) return true;
    // Frames and waits are counted here rather than recorded one by one.
    if (const auto* frames = std::get_if<script::Frames>(&*parsed.command)) {
        framesLeft_ = frames->count;
        return true;
    }
    if (const auto* wait = std::get_if<script::Wait>(&*parsed.command)) {
        // As the desktop's wait: the same target, and the same give-up when the clock stops.
        const double start = game_.gameTime();
        const double end = start + wait->seconds;
        const double step = std::max(game_.frameSeconds(), 1e-6);
        waiting_ =
            Waiting{end - 1e-9 * std::max(1.0, std::fabs(end)),
                    static_cast<long>(std::ceil(wait->seconds / step)) * 10 + 10, wait->seconds};
        return true;
    }
    ScriptRunner runner(recorder_, s.out, s.err);
    if (std::string e = runner.execute(*parsed.command); !e.empty()) return fail(e);
    return true;
}

void WebScripts::frame() {
    // Commands that take no frame run at once, up to the next one that does.
    pump();
    applyInput();
    // The game runs a frame on every animation frame, script or not.
    const std::string error = game_.step();
    if (scripts_.empty()) return;
    if (!error.empty()) {
        finish(error);
    } else if (!actions_.empty()) {
        actions_.pop_front();  // the frame the command asked for
    } else if (framesLeft_ > 0) {
        --framesLeft_;
    } else if (waiting_) {
        if (game_.gameTime() >= waiting_->target) {
            waiting_.reset();
        } else if (--waiting_->framesLeft <= 0) {
            finish("game time stopped: waited for " + std::to_string(waiting_->seconds) + " s");
        }
    }
    // What follows the frame and takes none (a `state`, the script's end) is not left for the
    // next one.
    pump();
}

}  // namespace engine
