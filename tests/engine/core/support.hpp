#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/camera.hpp"
#include "engine/core/physics2d.hpp"
#include "engine/core/world.hpp"

namespace enginetest {

// Shared record of calls, compared as a whole so that order faults show.
struct Log {
    std::vector<std::string> lines;
    void add(std::string s) { lines.push_back(std::move(s)); }
    void clear() { lines.clear(); }
};

// Writes "<label>:<step>" for every step the engine calls.
class Probe : public engine::ComponentT<Probe> {
  public:
    Probe(Log& log, std::string label) : log_(&log), label_(std::move(label)) {}

    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void OnDisable() override { note("OnDisable"); }
    void Start() override { note("Start"); }
    void Update() override { note("Update"); }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDestroy() override { note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { note(paused ? "Pause" : "Resume"); }
    void OnPointerDown() override { note("PointerDown"); }
    void OnPointerDrag() override { note("PointerDrag"); }
    void OnPointerUp() override { note("PointerUp"); }
    void OnTap() override { note("Tap"); }
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        note("TriggerEnter(" + other.gameObject().name() + ")");
    }
    void OnTriggerExit2D(engine::Collider2D& other) override {
        note("TriggerExit(" + other.gameObject().name() + ")");
    }

    const std::string& label() const { return label_; }

  private:
    void note(const std::string& step) { log_->add(label_ + ":" + step); }
    Log* log_;
    std::string label_;
};

// A world stepping 0.1 s per frame, so that times in tests are round numbers.
inline std::unique_ptr<engine::World> makeWorld(double step = 0.1) {
    return std::make_unique<engine::World>(std::make_unique<engine::FixedStepClock>(step));
}

}  // namespace enginetest
