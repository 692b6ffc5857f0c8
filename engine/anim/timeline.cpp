/*
 * Plays keyframe tracks onto a tree of game objects. Timeline::prepare puts keys in time order,
 * which both SampleTrack and length rely on, so it has to run before either. TrackBinder::apply
 * then goes through the tracks for one moment: it finds the target object, or takes the one it
 * remembered, samples the track there and writes the result to the transform, active state or
 * graphic. The binder keeps handles per track index, so it belongs to one root and one track list
 * until reset.
 */
#include "engine/anim/timeline.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/reflect.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

namespace {

bool Stepped(TrackProperty p) {
    return p == TrackProperty::Active || p == TrackProperty::Sprite;
}

TrackSample FromKey(const TrackKey& k) {
    return {k.active, k.value, k.angle, k.color, k.sprite};
}

}  // namespace

TrackSample SampleTrack(const Track& track, float t) {
    const auto& keys = track.keys;
    if (keys.empty()) return {};
    // These two exits leave only times strictly between the first and last key. The search below
    // therefore finds neither the first key nor the end, and both `next` and `next - 1` can be
    // dereferenced.
    if (t <= keys.front().time) return FromKey(keys.front());
    if (t >= keys.back().time) return FromKey(keys.back());
    // The first key after t; keys are in time order.
    const auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                       [](float time, const TrackKey& k) { return time < k.time; });
    const TrackKey& b = *next;
    const TrackKey& a = *(next - 1);
    // A stepped value holds from its key until the next one is reached: with keys at 1 and 3, time
    // 2.9 still gives the key at 1.
    if (Stepped(track.property)) return FromKey(a);
    const float span = b.time - a.time;
    // The fraction of the way from a to b: keys at 1 and 3 with t = 1.5 give 0.5 / 2 = 0.25.
    const float f = span > 0.0f ? (t - a.time) / span : 1.0f;
    TrackSample s;
    s.value = lerp(a.value, b.value, f);
    // Angles are blended as plain numbers, not along the shortest arc: 350 to 10 passes through
    // 180 at the halfway point.
    s.angle = lerpUnclamped(a.angle, b.angle, f);
    s.color = lerp(a.color, b.color, f);
    return s;
}

float Timeline::length() const {
    // A positive duration wins even when keys lie beyond it or end well before it.
    if (duration > 0.0f) return duration;
    float end = 0.0f;
    for (const Track& tr : tracks) {
        // The last key is the latest one only once the keys are sorted.
        if (!tr.keys.empty()) end = std::max(end, tr.keys.back().time);
    }
    return end;
}

void Timeline::prepare() {
    for (Track& tr : tracks) {
        // Stable, so keys with equal times keep their listed order. Two keys at time 2 in
        // mid-track make a jump: values approach the first of them, and from 2 on the second
        // applies.
        std::stable_sort(tr.keys.begin(), tr.keys.end(),
                         [](const TrackKey& a, const TrackKey& b) { return a.time < b.time; });
    }
}

void TrackBinder::apply(GameObject& root, const std::vector<Track>& tracks, float t) {
    // Only a change in the number of tracks is noticed here. Another list of the same length would
    // keep driving the old targets, so the caller must call reset(), which empties targets_ and
    // makes the sizes differ.
    if (targets_.size() != tracks.size()) {
        targets_.assign(tracks.size(), Handle<GameObject>());
        missing_.assign(tracks.size(), false);
    }
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const Track& tr = tracks[i];
        if (tr.keys.empty()) continue;
        GameObject* target = targets_[i].get();
        // Reached when the track was never resolved and also when its handle no longer yields an
        // object, so a lost target is looked up again by path.
        if (target == nullptr) {
            if (tr.target.empty()) {
                target = &root;
            } else if (tr.target.front() == '/') {
                target = root.world().findObject(tr.target, true);
            } else {
                target = root.find(tr.target);
            }
            if (target == nullptr) {
                if (!missing_[i]) {
                    spdlog::warn("'{}': animated object '{}' not found", root.name(), tr.target);
                    // Stays set until the tables are rebuilt. The lookup is still tried on every
                    // call, so an object that appears later is picked up without further log
                    // lines.
                    missing_[i] = true;
                }
                continue;
            }
            targets_[i] = target->handle();
        }
        const TrackSample s = SampleTrack(tr, t);
        Transform& tf = target->transform();
        switch (tr.property) {
            case TrackProperty::Active:
                // Sampling happens on every call, so the state is compared first and setActive
                // runs only on a real change.
                if (target->activeSelf() != s.active) target->setActive(s.active);
                break;
            case TrackProperty::Position:
                tf.setLocalPosition(s.value);
                break;
            case TrackProperty::Rotation:
                tf.setLocalEulerZ(s.angle);
                break;
            case TrackProperty::Scale:
                tf.setLocalScale(s.value);
                break;
            case TrackProperty::Color:
                // The sprite renderer takes precedence when the object has both; with neither, the
                // track has no effect.
                if (auto* r = target->getComponent<SpriteRenderer>()) {
                    r->color = s.color;
                } else if (auto* g = target->getComponent<Graphic>()) {
                    g->color = s.color;
                }
                break;
            case TrackProperty::Sprite:
                if (auto* r = target->getComponent<SpriteRenderer>()) {
                    r->sprite = s.sprite;
                } else if (auto* img = target->getComponent<Image>()) {
                    img->sprite = s.sprite;
                }
                break;
        }
    }
}

void Timeline::Reflect(TypeBuilder<Timeline>& t) {
    t.field("duration", &Timeline::duration).field("tracks", &Timeline::tracks);
}

// The strings are the names under which data refers to these types, fields and property values, so
// renaming one breaks the data that uses it.
void RegisterTimelineTypes(TypeRegistry& registry) {
    registry.enumeration<TrackProperty>("TrackProperty", {{"active", TrackProperty::Active},
                                                          {"position", TrackProperty::Position},
                                                          {"rotation", TrackProperty::Rotation},
                                                          {"scale", TrackProperty::Scale},
                                                          {"color", TrackProperty::Color},
                                                          {"sprite", TrackProperty::Sprite}});
    registry.record<TrackKey>("TrackKey", [](TypeBuilder<TrackKey>& t) {
        t.field("time", &TrackKey::time)
            .field("active", &TrackKey::active)
            .field("value", &TrackKey::value)
            .field("angle", &TrackKey::angle)
            .field("color", &TrackKey::color)
            .field("sprite", &TrackKey::sprite);
    });
    registry.record<Track>("Track", [](TypeBuilder<Track>& t) {
        t.field("target", &Track::target)
            .field("property", &Track::property)
            .field("keys", &Track::keys);
    });
    registry.asset<Timeline>("Timeline");
}

}  // namespace engine
