#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The project's sorting layers, back to front. "Default" is always there; a name that is
// not in the list sorts as "Default" (logged once per name).
class SortingLayers {
  public:
    SortingLayers();

    // Replaces the list. "Default" is added at the front when missing; duplicates are dropped.
    void set(std::vector<std::string> backToFront);
    const std::vector<std::string>& names() const { return names_; }

    // Position of a layer in the list; an empty name means "Default".
    int index(std::string_view name) const;
    bool contains(std::string_view name) const;

    // The list the renderers and canvases use.
    static SortingLayers& project();

  private:
    std::vector<std::string> names_;
    mutable std::vector<std::string> warned_;
};

// Where a renderer stands in the back-to-front order: by sorting layer, then order in the
// layer, then distance (greater z is farther), then hierarchy position (later draws on top).
struct SortKey {
    int layer = 0;
    int order = 0;
    float z = 0.0f;
    int sequence = 0;
};

// True when a is drawn before (behind) b.
bool DrawsBefore(const SortKey& a, const SortKey& b);

}  // namespace engine
