#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace engine {

class GameObject;
class TypeRegistry;

// What a track drives on its target object. Active and sprite change in steps; the others
// are interpolated linearly between keys (rotation in plain degrees, so 0 to 360 is a turn).
enum class TrackProperty { Active, Position, Rotation, Scale, Color, Sprite };

// One key. Only the member of the track's property is read: `active`, `value` (position,
// scale; local to the parent), `angle` (local rotation in degrees), `color` (of the sprite
// renderer, else the UI graphic), `sprite` (of the sprite renderer, else the image).
struct TrackKey {
    float time = 0.0f;
    bool active = true;
    Vec3 value;
    float angle = 0.0f;
    Color color = Color::white();
    Handle<Sprite> sprite;
};

struct Track {
    // Path of names below the animated object ("" is the object itself, "Door/Panel" a
    // grandchild), or from the scene roots when it starts with '/' ("/Yard/Crow").
    std::string target;
    TrackProperty property = TrackProperty::Position;
    // In time order (sorted when the timeline is prepared).
    std::vector<TrackKey> keys;
};

// The value a track has at time t: before the first key the first key's value, after the
// last the last's.
struct TrackSample {
    bool active = true;
    Vec3 value;
    float angle = 0.0f;
    Color color;
    Handle<Sprite> sprite;
};
TrackSample SampleTrack(const Track& track, float t);

// Tracks that play together; a film's or an animation state's content. Usable inline in a
// component or as a data asset file {"type": "Timeline", "duration": ..., "tracks": [...]}.
struct Timeline : Trackable {
    // 0: the time of the last key.
    float duration = 0.0f;
    std::vector<Track> tracks;

    float length() const;
    // Sorts every track's keys by time.
    void prepare();

    static void Reflect(TypeBuilder<Timeline>& t);
};

// Applies tracks to the objects below a root, remembering the targets it has found.
class TrackBinder {
  public:
    // Applies every track at time t. Targets that do not exist are skipped (logged once).
    void apply(GameObject& root, const std::vector<Track>& tracks, float t);
    // Forget the targets (the tracks or the root changed).
    void reset() { targets_.clear(); }

  private:
    std::vector<Handle<GameObject>> targets_;
    std::vector<bool> missing_;
};

void RegisterTimelineTypes(TypeRegistry& registry);

}  // namespace engine
