#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/driver/script.hpp"

namespace engine {

// Driver scripts in a page, over the browser's frames: the page hands in a script, each
// animation frame runs one game frame, and the script's commands take the frames they need.
// Every command runs through the desktop's ScriptRunner against a host that records the frames
// and the input between them instead of running them, so the commands mean the same here.
//
// Pointer positions are the page's CSS pixels, origin top-left (the canvas fills the page and
// the game's screen is the canvas): what a tool sends as real input lands where a script's
// pointer does.
class WebScripts {
  public:
    // What a finished script printed, and its error ("NAME:LINE: message") or nothing.
    using Done =
        std::function<void(std::uint32_t id, const std::string& printed, const std::string& error)>;

    // `screenHeight` is the game screen's height in pixels, for the flip between the two origins.
    WebScripts(ScriptHost& game, std::function<float()> screenHeight, Done done);

    // Queues a script; scripts run one after another in the order given.
    void add(std::uint32_t id, const std::string& text);
    // Runs one frame: the next part of the script at hand, or a plain frame when none is.
    void frame();
    bool idle() const { return scripts_.empty() && actions_.empty(); }

  private:
    struct Step {};
    struct PointerAction {
        script::Pointer::Phase phase;
        float x, y;
    };
    struct KeyInput {
        Key key;
        bool down;
    };
    struct PadInput {
        PadButton button;
        bool down;
    };
    using Action = std::variant<Step, PointerAction, KeyInput, PadInput>;

    // The game as the runner sees it: frames and input are recorded; the rest goes through.
    class Recorder final : public ScriptHost {
      public:
        Recorder(WebScripts& owner) : owner_(owner) {}
        std::string step() override;
        double gameTime() const override { return owner_.game_.gameTime(); }
        double frameSeconds() const override { return owner_.game_.frameSeconds(); }
        std::string locate(const std::string& path, float& x, float& y) override;
        // Boxes come from the top-left already, as the page counts.
        std::string box(const std::string& path, Rect& out) override {
            return owner_.game_.box(path, out);
        }
        void pointer(script::Pointer::Phase phase, float x, float y) override;
        void key(Key key, bool down) override;
        void pad(PadButton button, bool down) override;
        void pause(bool on) override { owner_.game_.pause(on); }
        void network(bool on) override { owner_.game_.network(on); }
        std::string restart() override { return owner_.game_.restart(); }
        std::string screenshot(const std::string& file) override {
            return owner_.game_.screenshot(file);
        }
        nlohmann::json state() override { return owner_.game_.state(); }
        std::string list(const std::string& type, nlohmann::ordered_json& out) override {
            return owner_.game_.list(type, out);
        }
        bool quitRequested() const override { return owner_.game_.quitRequested(); }

      private:
        WebScripts& owner_;
    };

    struct Script {
        std::uint32_t id = 0;
        std::vector<std::string> lines;
        std::size_t next = 0;
        std::ostringstream out;
        std::ostringstream err;
    };

    // Starts the next command of the script at hand; false when none is left or one failed.
    bool startCommand();
    // Starts commands until one needs a frame or the scripts run out.
    void pump();
    bool needsFrame() const;
    // Hands the game the input recorded before the next frame.
    void applyInput();
    void finish(const std::string& error);
    // Screen pixels (origin bottom-left) and page pixels (origin top-left) differ by a flip.
    float flipY(float y) const;

    ScriptHost& game_;
    std::function<float()> screenHeight_;
    Done done_;
    Recorder recorder_;
    std::deque<Script> scripts_;
    std::deque<Action> actions_;
    // A `wait`: frames run until the game's clock reaches the target.
    struct Waiting {
        double target = 0;
        long framesLeft = 0;
        double seconds = 0;
    };
    std::optional<Waiting> waiting_;
    long framesLeft_ = 0;
};

}  // namespace engine
