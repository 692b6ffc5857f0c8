/*
 * Turns sorting layer names into list positions and orders draw keys by them. set() rebuilds the
 * list, index() resolves names against it, and DrawsBefore() compares the resulting numbers, lower
 * layers first.
 */
#include "engine/core/sorting_layers.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

namespace engine {

namespace {
constexpr std::string_view kDefault = "Default";
}

SortingLayers::SortingLayers() : names_{std::string(kDefault)} {}

void SortingLayers::set(std::vector<std::string> backToFront) {
    names_.clear();
    // {"Back", "Front"} becomes Default, Back, Front, while {"Back", "Default"} keeps its order
    // and puts Default at 1.
    if (std::find(backToFront.begin(), backToFront.end(), kDefault) == backToFront.end()) {
        names_.emplace_back(kDefault);
    }
    for (auto& n : backToFront) {
        if (n.empty() || std::find(names_.begin(), names_.end(), n) != names_.end()) continue;
        names_.push_back(std::move(n));
    }
    // The new list may lack other names, so each missing one may be logged again.
    warned_.clear();
}

int SortingLayers::index(std::string_view name) const {
    if (name.empty()) name = kDefault;
    const auto it = std::find(names_.begin(), names_.end(), name);
    if (it != names_.end()) return static_cast<int>(it - names_.begin());
    if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.emplace_back(name);
        spdlog::warn("sorting layer '{}' does not exist; drawn in \"Default\"", name);
    }
    // Ends after one more call, because the constructor and set() both keep "Default" in the list.
    return index(kDefault);
}

bool SortingLayers::contains(std::string_view name) const {
    return std::find(names_.begin(), names_.end(), name) != names_.end();
}

SortingLayers& SortingLayers::project() {
    static SortingLayers layers;
    return layers;
}

bool DrawsBefore(const SortKey& a, const SortKey& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.sequence < b.sequence;
}

}  // namespace engine
