#pragma once

#include <vector>

#include "engine/anim/timeline.hpp"
#include "engine/core/component.hpp"
#include "engine/scene/bound_event.hpp"
#include "engine/scene/method_binding.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace engine {

// What happens when a film reaches its end. None: it stops there (the last frame stays
// shown, the stopped listeners run). Loop: it starts over. Hold: it keeps playing on its last
// frame until stopped.
enum class FilmWrapMode { None, Loop, Hold };

enum class FilmState { Stopped, Playing, Paused };

// Calls authored at a point of a film; they run once each time playback passes that point.
struct FilmSignal {
    float time = 0.0f;
    std::vector<MethodBinding> calls;
};

// Plays a film: the tracks of a timeline asset (film) or its own inline tracks, on the objects
// below its object, in game time, with signals at given times.
//
// Setting the time shows that frame at once, whatever the state. Signals fire as playback
// passes them: from the time Play starts at (inclusive) to the time reached. Stop halts and
// rewinds to 0 without changing what the objects show; the film also stops when its object
// becomes inactive.
class FilmPlayer final : public ComponentT<FilmPlayer> {
  public:
    Handle<Timeline> film;
    // Used when no film asset is set.
    std::vector<Track> tracks;
    // 0: the film's own length (its duration, else its last key or signal).
    float duration = 0.0f;
    std::vector<FilmSignal> signals;
    bool playOnAwake = false;
    FilmWrapMode wrapMode = FilmWrapMode::None;
    // Authored calls when the film stops (the end with wrap mode None, or Stop).
    BoundEvent onStopped;

    FilmPlayer() = default;
    FilmPlayer(const FilmPlayer& o);

    void Play();
    void Pause();
    void Stop();
    FilmState state() const { return state_; }
    bool isPlaying() const { return state_ == FilmState::Playing; }

    double time() const { return time_; }
    // Clamped to [0, duration]; the tracks show that frame at once.
    void setTime(double t);
    // Shows the current frame again (after the tracks were changed by hand).
    void Evaluate();
    float filmDuration() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Reflect(TypeBuilder<FilmPlayer>& t);

  private:
    const std::vector<Track>& activeTracks();
    // Fires the signals in [from, to] (from excluded unless includeFrom).
    void fireSignals(double from, double to, bool includeFrom);
    void finish();

    FilmState state_ = FilmState::Stopped;
    double time_ = 0.0;
    // The next advance fires signals at the current time too (just started there).
    bool fromStart_ = false;
    TrackBinder binder_;
    const Timeline* boundFilm_ = nullptr;
};

void RegisterFilmTypes(TypeRegistry& registry);

}  // namespace engine
