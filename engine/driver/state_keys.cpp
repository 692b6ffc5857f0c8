#include "engine/driver/state_keys.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <exception>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "engine/ui/key_focus.hpp"

namespace engine {

// Replacing happens in place, which keeps keys unique and leaves the entry's position unchanged.
void StateKeys::add(std::string key, Provider provider) {
    for (Entry& e : entries_) {
        if (e.key == key) {
            e.provider = std::move(provider);
            return;
        }
    }
    entries_.push_back({std::move(key), std::move(provider)});
}

void StateKeys::remove(std::string_view key) {
    // Removing an unknown key does nothing.
    std::erase_if(entries_, [&](const Entry& e) { return e.key == key; });
}

bool StateKeys::contains(std::string_view key) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.key == key; });
}

std::vector<std::string> StateKeys::keys() const {
    std::vector<std::string> out;
    for (const Entry& e : entries_) out.push_back(e.key);
    return out;
}

nlohmann::json StateKeys::collect(World& world) const {
    nlohmann::json state = nlohmann::json::object();
    for (const Entry& e : entries_) {
        try {
            // An empty provider gives null without being called. Only exceptions derived from
            // std::exception are turned into null; other thrown types leave collect.
            state[e.key] = e.provider ? e.provider(world) : nlohmann::json(nullptr);
        } catch (const std::exception& ex) {
            spdlog::error("state key '{}' failed: {}", e.key, ex.what());
            state[e.key] = nullptr;
        }
    }
    return state;
}

void addEngineStateKeys(StateKeys& keys) {
    keys.add("frame", [](World& w) { return nlohmann::json(w.time().frameCount()); });
    keys.add("time", [](World& w) { return nlohmann::json(w.time().time()); });
    keys.add("scene", [](World& w) {
        Scene* s = w.activeScene();
        return s != nullptr ? nlohmann::json(s->name()) : nlohmann::json(nullptr);
    });
    keys.add("scenes", [](World& w) {
        nlohmann::json names = nlohmann::json::array();
        for (Scene* s : w.scenes()) names.push_back(s->name());
        return names;
    });
    // Where the keys' ring is: the focused object's path, null while the ring is hidden.
    keys.add("focus", [](World& w) {
        KeyFocus* focus = KeyFocus::current(w);
        const auto target = focus != nullptr ? focus->focused() : std::nullopt;
        GameObject* object = target ? target->object.get() : nullptr;
        return object != nullptr ? nlohmann::json(scenePathOf(*object)) : nlohmann::json(nullptr);
    });
}

}  // namespace engine
