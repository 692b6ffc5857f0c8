#pragma once

#include "engine/anim/film_player.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace game {

// Decides when a film of the house plays, how often, and what stays visible afterwards.
// The film player must sit on an object of its own (a child): that object is hidden between
// showings. A film left unfinished when its room is left starts over next time; a finished
// one stays finished while the scene runs.
class PlayFilm : public engine::ComponentT<PlayFilm> {
  public:
    engine::Handle<engine::FilmPlayer> thisFilmPlayer;
    bool isPlaying = false;
    bool isComplete = false;
    bool isDisableWhenFinish = false;
    // A one-time film that has played is hidden (true) or shown at its end when its room is
    // entered again.
    bool isDisableAtInit = true;
    bool isPlayOneTime = false;
    bool isPlayAtAwake = false;
    int iCountPlayed = 0;
    engine::Handle<engine::GameObject> ObjFilm;

    // The play routine; the delay is not waited for.
    engine::Routine IePlay(float _delay);
    void Play();
    void Play(float _delay);
    void Stop();
    void Reset();
    void ShowLastState();
    float fFILM_TIME() const;
    bool isCOMPLETE() const { return isComplete; }
    void isCOMPLETE(bool _complete);
    void IS_ACTIVE(bool _active);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<PlayFilm>& t);
};

// A zone that plays a film when the character walks into it, at most once per pause.
class PlayFilmTrigger : public engine::ComponentT<PlayFilmTrigger> {
  public:
    engine::Handle<PlayFilm> thisFilm;
    float fLoopTime = 0.0f;
    float fCountTime = 0.0f;

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& _other) override;

    static void Reflect(engine::TypeBuilder<PlayFilmTrigger>& t);
};

// Hides (ACTIVE) or destroys (DESTROY) its object a set time after it is shown.
class TimeLife : public engine::ComponentT<TimeLife> {
  public:
    enum class ACTIVE : int { DESTROY = 0, ACTIVE = 1 };

    ACTIVE eActive = ACTIVE::ACTIVE;
    float fTimelife = 1.0f;
    float fCountTime = 0.0f;
    engine::Handle<engine::GameObject> objTarget;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<TimeLife>& t);
};

}  // namespace game
