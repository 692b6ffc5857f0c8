#include "game/scenery/PlayFilm.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/physics2d.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/audio/TheAudioManager.hpp"
#include "game/exploration/Character.hpp"
#include "game/scenery/SceneryCommon.hpp"

namespace game {

// --- PlayFilm ---

void PlayFilm::Awake() {
    if (engine::FilmPlayer* player = thisFilmPlayer.get()) ObjFilm = &player->gameObject();
    IS_ACTIVE(false);
}

void PlayFilm::OnEnable() {
    // The scene's set-up (the starting room) does not start films.
    if (!scenery::IsSettled()) return;
    // A finished one-time film is settled here and never reaches the isPlayAtAwake branch.
    if (isPlayOneTime && isComplete) {
        IS_ACTIVE(!isDisableAtInit);
        if (!isDisableAtInit) ShowLastState();
    } else if (isPlayAtAwake) {
        Play();
    }
}

void PlayFilm::OnDisable() {
    // Resetting also zeroes the play count, so an interrupted one-time film may play again.
    if (!isComplete) Reset();
}

engine::Routine PlayFilm::IePlay(float /*_delay*/) {
    if (isPlaying) co_return;
    if (isPlayOneTime && iCountPlayed > 0) co_return;
    ++iCountPlayed;
    IS_ACTIVE(true);
    isPlaying = true;
    world().app().Vibrate();
    engine::FilmPlayer* player = thisFilmPlayer.get();
    if (player != nullptr) {
        player->setTime(0.0);
        player->Play();
        // A film's sound starts with its reel; its words come with it.
        const auto* sound = player->getComponent<engine::AudioSource>();
        const TheAudioManager* audio = TheAudioManager::GetInstance();
        if (sound != nullptr && sound->playOnAwake && audio != nullptr) audio->Caption(sound->clip);
    }
    co_await engine::WaitSeconds{fFILM_TIME()};
    isPlaying = false;
    isComplete = true;
    IS_ACTIVE(false);
}

void PlayFilm::Play() {
    StartRoutine(IePlay(0.0f));
}

void PlayFilm::Play(float _delay) {
    StartRoutine(IePlay(_delay));
}

void PlayFilm::Stop() {
    StopAllRoutines();
    ShowLastState();
}

// Stop cancels the routine before its closing lines can run, so the flags are cleared here. Stop
// also moves the film to its end, which is why the rewind to 0 has to come after it.
void PlayFilm::Reset() {
    Stop();
    isPlaying = false;
    isComplete = false;
    iCountPlayed = 0;
    IS_ACTIVE(false);
    if (engine::FilmPlayer* player = thisFilmPlayer.get()) {
        player->Stop();
        player->setTime(0.0);
    }
}

void PlayFilm::ShowLastState() {
    if (engine::FilmPlayer* player = thisFilmPlayer.get()) player->setTime(player->filmDuration());
}

float PlayFilm::fFILM_TIME() const {
    const engine::FilmPlayer* player = thisFilmPlayer.get();
    return player != nullptr ? player->filmDuration() : 0.0f;
}

// Sets the outcome without playing: true shows the last frame or hides the film by
// isDisableWhenFinish, while false only clears the flag. The play count is untouched.
void PlayFilm::isCOMPLETE(bool _complete) {
    isComplete = _complete;
    if (!_complete) return;
    IS_ACTIVE(!isDisableWhenFinish);
    if (!isDisableWhenFinish) ShowLastState();
}

void PlayFilm::IS_ACTIVE(bool _active) {
    if (engine::GameObject* film = ObjFilm.get()) film->setActive(_active);
}

// Play and isCOMPLETE are overloaded, so the casts pick one version each; the delayed Play gets a
// name of its own to keep the two apart.
void PlayFilm::Reflect(engine::TypeBuilder<PlayFilm>& t) {
    t.field("thisFilmPlayer", &PlayFilm::thisFilmPlayer)
        .field("isPlaying", &PlayFilm::isPlaying)
        .field("isComplete", &PlayFilm::isComplete)
        .field("isDisableWhenFinish", &PlayFilm::isDisableWhenFinish)
        .field("isDisableAtInit", &PlayFilm::isDisableAtInit)
        .field("isPlayOneTime", &PlayFilm::isPlayOneTime)
        .field("isPlayAtAwake", &PlayFilm::isPlayAtAwake)
        .field("iCountPlayed", &PlayFilm::iCountPlayed)
        .method("Play", static_cast<void (PlayFilm::*)()>(&PlayFilm::Play))
        .method("PlayAfter", static_cast<void (PlayFilm::*)(float)>(&PlayFilm::Play))
        .method("Stop", &PlayFilm::Stop)
        .method("Reset", &PlayFilm::Reset)
        .method("isCOMPLETE", static_cast<void (PlayFilm::*)(bool)>(&PlayFilm::isCOMPLETE))
        .method("IS_ACTIVE", &PlayFilm::IS_ACTIVE);
}

// --- PlayFilmTrigger ---

void PlayFilmTrigger::Update() {
    // Stops once below zero, so the timer does not run on downwards while nobody enters.
    if (fCountTime >= 0.0f) fCountTime -= world().time().deltaTime();
}

void PlayFilmTrigger::OnTriggerEnter2D(engine::Collider2D& _other) {
    if (_other.gameObject().getComponent<Character>() == nullptr) return;
    // With a pause of 5 seconds, an entry 3 seconds after the last showing is ignored and one
    // after 6 seconds plays. A pause of 0 lets every entry through.
    if (fCountTime > 0.0f) return;
    if (PlayFilm* film = thisFilm.get()) film->Play();
    fCountTime = fLoopTime;
}

void PlayFilmTrigger::Reflect(engine::TypeBuilder<PlayFilmTrigger>& t) {
    t.field("thisFilm", &PlayFilmTrigger::thisFilm)
        .field("fLoopTime", &PlayFilmTrigger::fLoopTime)
        .field("fCountTime", &PlayFilmTrigger::fCountTime);
}

// --- TimeLife ---

void TimeLife::Awake() {
    objTarget = &gameObject();
}

void TimeLife::OnEnable() {
    // Restarts the countdown on each enable, so an object that was hidden can be shown again for
    // its full time.
    fCountTime = fTimelife;
}

void TimeLife::Update() {
    fCountTime -= world().time().deltaTime();
    // With a life of 1 second and frames of 0.25, the fourth update reaches 0 and acts. A life of
    // 0 or less acts on the first update.
    if (fCountTime > 0.0f) return;
    engine::GameObject* target = objTarget.get();
    if (target == nullptr) return;
    if (eActive == ACTIVE::ACTIVE) {
        target->setActive(false);
    } else {
        world().destroy(*target);
    }
}

void TimeLife::Reflect(engine::TypeBuilder<TimeLife>& t) {
    t.field("eActive", &TimeLife::eActive)
        .field("fTimelife", &TimeLife::fTimelife)
        .field("fCountTime", &TimeLife::fCountTime);
}

}  // namespace game
