#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// The keys of the driver's `state` line, each computed by a provider from the running world.
// The engine adds frame, time, scene and scenes; game code adds its own (gold, mode, room...)
// through Driver::addStateProvider. Providers outlive restarts: they must look the world up
// each time rather than keep pointers into it.
class StateKeys {
  public:
    using Provider = std::function<nlohmann::json(World&)>;

    // A later provider for the same key replaces the earlier one.
    void add(std::string key, Provider provider);
    void remove(std::string_view key);
    bool contains(std::string_view key) const;
    std::vector<std::string> keys() const;

    // One object with every key. A provider that throws gives null for its key (and a log
    // line) rather than stopping the script.
    nlohmann::json collect(World& world) const;

  private:
    struct Entry {
        std::string key;
        Provider provider;
    };
    std::vector<Entry> entries_;  // in the order added, so the line reads the same each run
};

// frame, time, scene, scenes.
void addEngineStateKeys(StateKeys& keys);

}  // namespace engine
