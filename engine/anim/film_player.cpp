/*
 * Advances a film's clock in game time, runs the signals passed on the way and applies the tracks
 * at the new time. Play, Pause and Stop change the state, and Update moves only a playing film.
 * Signal calls can reach back into the film or destroy it, so Update checks a handle to itself and
 * the state after each batch before touching members again.
 */
#include "engine/anim/film_player.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"

namespace engine {

// Playback state, time and bindings are left at their defaults, so a copy of a playing film begins
// stopped at 0.
FilmPlayer::FilmPlayer(const FilmPlayer& o)
    : ComponentT<FilmPlayer>(o),
      film(o.film),
      tracks(o.tracks),
      duration(o.duration),
      signals(o.signals),
      playOnAwake(o.playOnAwake),
      wrapMode(o.wrapMode),
      onStopped(o.onStopped) {}

// A positive authored duration wins. Otherwise the latest content decides: last key at 3 and a
// signal at 4 give 4, so late signals are still reached.
float FilmPlayer::filmDuration() const {
    if (duration > 0.0f) return duration;
    float end = 0.0f;
    if (const Timeline* f = film.get()) {
        end = f->length();
    } else {
        for (const Track& tr : tracks) {
            for (const TrackKey& k : tr.keys) end = std::max(end, k.time);
        }
    }
    for (const FilmSignal& s : signals) end = std::max(end, s.time);
    return end;
}

const std::vector<Track>& FilmPlayer::activeTracks() {
    Timeline* f = film.get();
    // A change of film, including to or from none, invalidates the bindings; a new asset is
    // prepared before its tracks are used.
    if (f != boundFilm_) {
        binder_.reset();
        boundFilm_ = f;
        if (f != nullptr) f->prepare();
    }
    return f != nullptr ? f->tracks : tracks;
}

void FilmPlayer::Evaluate() {
    binder_.apply(gameObject(), activeTracks(), static_cast<float>(time_));
}

void FilmPlayer::setTime(double t) {
    const double d = filmDuration();
    time_ = std::clamp(t, 0.0, d);
    // A signal exactly at the new time fires on the next advance; those jumped over do not.
    fromStart_ = true;
    Evaluate();
}

// Starting from stopped at the end rewinds first, so a finished film replays. Resuming from a
// pause does not set the start flag, so signals at the current time are not included again on that
// account.
void FilmPlayer::Play() {
    if (state_ == FilmState::Playing) return;
    if (state_ == FilmState::Stopped) {
        const double d = filmDuration();
        if (d > 0.0 && time_ >= d) time_ = 0.0;
        fromStart_ = true;
    }
    state_ = FilmState::Playing;
    Evaluate();
}

void FilmPlayer::Pause() {
    if (state_ == FilmState::Playing) state_ = FilmState::Paused;
}

void FilmPlayer::Stop() {
    const bool wasRunning = state_ != FilmState::Stopped;
    state_ = FilmState::Stopped;
    time_ = 0.0;
    fromStart_ = false;
    // Listeners run after the state is settled, so one that calls Play starts the film anew.
    // Stopping a stopped film only rewinds.
    if (wasRunning) onStopped.invoke();
}

// Unlike Stop, leaves the time at the end, matching the frame still shown.
void FilmPlayer::finish() {
    state_ = FilmState::Stopped;
    fromStart_ = false;
    onStopped.invoke();
}

// Leaving out the lower bound keeps a signal on the border of two frames from firing in both. From
// 1 to 2, a signal at 1 needs includeFrom, while one at 2 fires. Calls run in time order, ties in
// authored order.
void FilmPlayer::fireSignals(double from, double to, bool includeFrom) {
    // Copy: a signal's call may change the list.
    const std::vector<FilmSignal> list = signals;
    std::vector<const FilmSignal*> due;
    for (const FilmSignal& s : list) {
        const double t = s.time;
        if ((t > from || (includeFrom && t == from)) && t <= to) due.push_back(&s);
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const FilmSignal* a, const FilmSignal* b) { return a->time < b->time; });
    const Handle<Component> self = handle();
    for (const FilmSignal* s : due) {
        if (!self) return;  // a call destroyed the film
        invokeAll(s->calls);
    }
}

void FilmPlayer::Awake() {
    for (Track& tr : tracks) {
        std::stable_sort(tr.keys.begin(), tr.keys.end(),
                         [](const TrackKey& a, const TrackKey& b) { return a.time < b.time; });
    }
}

void FilmPlayer::OnEnable() {
    if (playOnAwake) Play();
}

void FilmPlayer::OnDisable() {
    if (state_ != FilmState::Stopped) Stop();
}

void FilmPlayer::Update() {
    if (state_ != FilmState::Playing) return;
    const Handle<Component> self = handle();
    const double d = filmDuration();
    double from = time_;
    double to = time_ + static_cast<double>(world().time().deltaTime());
    bool includeFrom = fromStart_;
    fromStart_ = false;

    // Reaching the end exactly already counts as the end and goes to the wrap handling.
    if (to < d) {
        fireSignals(from, to, includeFrom);
        // The handle is tested first, because a destroyed film's state must not be read.
        if (!self || state_ != FilmState::Playing) return;
        time_ = to;
        Evaluate();
        return;
    }
    switch (wrapMode) {
        case FilmWrapMode::Loop: {
            // A loop without length cannot wrap, so it leaves the switch and finishes like None.
            if (d <= 0.0) break;
            // A very long frame may pass several laps; each lap's signals fire once.
            int laps = 0;
            // With length 2, going from 1.5 to 4.5 fires (1.5, 2], then [0, 2], and [0, 0.5] after
            // the loop. The cap of 64 bounds the work; fmod folds whatever time remains.
            while (to >= d && laps++ < 64) {
                fireSignals(from, d, includeFrom);
                if (!self || state_ != FilmState::Playing) return;
                to -= d;
                from = 0.0;
                includeFrom = true;
            }
            to = std::fmod(to, d);
            fireSignals(0.0, to, true);
            if (!self || state_ != FilmState::Playing) return;
            time_ = to;
            Evaluate();
            return;
        }
        case FilmWrapMode::Hold:
        case FilmWrapMode::None:
            break;
    }
    fireSignals(from, d, includeFrom);
    if (!self || state_ != FilmState::Playing) return;
    time_ = d;
    Evaluate();
    // Hold stays in the playing state at the end, so later updates land here again with an empty
    // signal range.
    if (wrapMode != FilmWrapMode::Hold) finish();
}

void FilmPlayer::Reflect(TypeBuilder<FilmPlayer>& t) {
    t.field("film", &FilmPlayer::film)
        .field("tracks", &FilmPlayer::tracks)
        .field("duration", &FilmPlayer::duration)
        .field("signals", &FilmPlayer::signals)
        .field("playOnAwake", &FilmPlayer::playOnAwake)
        .field("wrapMode", &FilmPlayer::wrapMode)
        .field("onStopped", &FilmPlayer::onStopped)
        .method("Play", &FilmPlayer::Play)
        .method("Pause", &FilmPlayer::Pause)
        .method("Stop", &FilmPlayer::Stop);
}

void RegisterFilmTypes(TypeRegistry& registry) {
    registry.enumeration<FilmWrapMode>(
        "FilmWrapMode",
        {{"none", FilmWrapMode::None}, {"loop", FilmWrapMode::Loop}, {"hold", FilmWrapMode::Hold}});
    registry.record<FilmSignal>("FilmSignal", [](TypeBuilder<FilmSignal>& t) {
        t.field("time", &FilmSignal::time).field("calls", &FilmSignal::calls);
    });
    registry.component<FilmPlayer>("FilmPlayer");
}

}  // namespace engine
