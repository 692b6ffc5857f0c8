#include "game/audio/TheAudioManager.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "game/audio/Captions.hpp"
#include "game/data/TheDataManager.hpp"

namespace game {

namespace {

// Null when there is no data manager. Callers ask afresh on each use and then do without the
// record, falling back on the source's own mute flag where they need an answer.
ThePlayerData* PlayerData() {
    TheDataManager* data = TheDataManager::GetInstance();
    return data != nullptr ? &data->PLAYER_DATA : nullptr;
}

}  // namespace

// --- SoundManager ---

void TheAudioManager::SoundManager::Start() {
    engine::AudioSource* source = _audioSource.get();
    if (source == nullptr) return;
    if (const ThePlayerData* record = PlayerData()) source->setMute(record->bSoundMuted);
    // Read after the null check, so without a source fMaxVolume keeps its earlier value.
    fMaxVolume = source->volume;
}

void TheAudioManager::SoundManager::PlaySound(SOUND _sound) {
    if (TheAudioManager::GetInstance() == nullptr) return;
    engine::AudioSource* source = _audioSource.get();
    const int index = static_cast<int>(_sound);
    if (source == nullptr || index < 0 || index >= iTotalItem()) return;
    const Clip& clip = (*_list)[static_cast<std::size_t>(index)];
    TheAudioManager::GetInstance()->Caption(clip);
    source->PlayOneShot(clip, 1.0f);
}

void TheAudioManager::SoundManager::PlaySound(SOUND _sound, float _timeDelay) {
    TheAudioManager* manager = TheAudioManager::GetInstance();
    if (manager == nullptr) return;
    // The manager runs the routine because this player is not a component. The routine is static
    // and takes its arguments by value, so it holds no pointer to the player.
    manager->StartRoutine(IePlaySound(_sound, _timeDelay));
}

void TheAudioManager::SoundManager::PlayOneShot(const Clip& _au, float _volume) {
    engine::AudioSource* source = _audioSource.get();
    if (source == nullptr || !_au) return;
    if (const TheAudioManager* manager = TheAudioManager::GetInstance()) manager->Caption(_au);
    source->PlayOneShot(_au, _volume);
}

void TheAudioManager::SoundManager::Stop() {
    if (engine::AudioSource* source = _audioSource.get()) source->Stop();
}

void TheAudioManager::SoundManager::SetVolume(float _volume) {
    if (engine::AudioSource* source = _audioSource.get())
        source->setVolume(std::clamp(_volume, 0.0f, 1.0f));
}

bool TheAudioManager::SoundManager::isPlaying(const Clip& _au) const {
    const engine::AudioSource* source = _audioSource.get();
    return source != nullptr && _au && source->isPlaying() && source->clip == _au;
}

bool TheAudioManager::SoundManager::Mute() const {
    if (const ThePlayerData* record = PlayerData()) return record->bSoundMuted;
    const engine::AudioSource* source = _audioSource.get();
    return source != nullptr && source->mute;
}

void TheAudioManager::SoundManager::Mute(bool _mute) {
    engine::AudioSource* source = _audioSource.get();
    if (source != nullptr) source->setMute(_mute);
    // The record has to be written before the loop below: UpdateStatus asks SOUND.Mute(), which
    // reads the record first, and would otherwise hand the old switch to the placed sounds.
    if (ThePlayerData* record = PlayerData()) record->bSoundMuted = _mute;
    // Every sound placed in the scenes follows at once, also those playing now.
    if (source != nullptr) {
        // The source is also the way to the world, so without one the placed sounds are not
        // visited.
        for (UnitAudioSource* placed : source->world().findObjectsOfType<UnitAudioSource>(true))
            placed->UpdateStatus();
    }
}

// --- MusicManager ---

void TheAudioManager::MusicManager::Start() {
    if (engine::AudioSource* source = _audioSource.get()) {
        if (const ThePlayerData* record = PlayerData()) source->setMute(record->bMusicMuted);
    }
    // Comes after the mute switch is applied, so a player who turned music off doesn't hear the
    // track begin.
    Play();
}

void TheAudioManager::MusicManager::Play() {
    if (iTotalItem() == 0) return;
    // The draw starts at 0, so the main track can come up here.
    PlayTrack(engine::random().range(0, iTotalItem()));
}

// With four entries the index is held to 1..3: 0 becomes 1 and 9 becomes 3. With one entry the
// inner max keeps the upper bound at 1, since std::clamp needs its bounds in order, and PlayTrack
// then refuses index 1.
void TheAudioManager::MusicManager::Play(int _index) {
    if (iTotalItem() == 0) return;
    // Entry 0 is the main track: with only that one, nothing plays.
    PlayTrack(std::clamp(_index, 1, std::max(1, iTotalItem() - 1)));
}

void TheAudioManager::MusicManager::PlayMainBG() {
    PlayTrack(0);
}

void TheAudioManager::MusicManager::PlayTrack(int _index) {
    engine::AudioSource* source = _audioSource.get();
    // Every way of starting a track ends here, so this is the one range check they rely on. A
    // refused index leaves the current track playing.
    if (source == nullptr || _index < 0 || _index >= iTotalItem()) return;
    source->Stop();
    source->clip = (*_list)[static_cast<std::size_t>(_index)];
    source->Play();
}

void TheAudioManager::MusicManager::Stop() {
    if (engine::AudioSource* source = _audioSource.get()) source->Stop();
}

void TheAudioManager::MusicManager::SetVolume(float _volume) {
    _volume = std::clamp(_volume, 0.0f, 1.0f);
    if (engine::AudioSource* source = _audioSource.get()) source->setVolume(_volume);
    // Low levels are not remembered: after 0.7 and then 0, fCurrentVolume is still 0.7, a level to
    // come back to. Exactly 0.1 doesn't count either.
    if (_volume > 0.1f) fCurrentVolume = _volume;
}

// Changes the remembered level only. The source keeps its volume, and the value is not clamped as
// it is in SetVolume.
void TheAudioManager::MusicManager::CURRENT_VOLUME(float _value) {
    if (_value > 0.1f) fCurrentVolume = _value;
}

bool TheAudioManager::MusicManager::isPlaying() const {
    const engine::AudioSource* source = _audioSource.get();
    return source != nullptr && source->isPlaying();
}

bool TheAudioManager::MusicManager::Mute() const {
    if (const ThePlayerData* record = PlayerData()) return record->bMusicMuted;
    const engine::AudioSource* source = _audioSource.get();
    return source != nullptr && source->mute;
}

// Reaches this player's source alone; placed sounds follow the sound switch, not this one.
void TheAudioManager::MusicManager::Mute(bool _mute) {
    if (engine::AudioSource* source = _audioSource.get()) source->setMute(_mute);
    if (ThePlayerData* record = PlayerData()) record->bMusicMuted = _mute;
}

TheAudioManager::Clip TheAudioManager::MusicManager::CurrentTrack() const {
    const engine::AudioSource* source = _audioSource.get();
    return source != nullptr ? source->clip : Clip{};
}

// --- TheAudioManager ---

void TheAudioManager::Awake() {
    MySingleton::Awake();
    // The base Awake may destroy this object. Leaving here keeps such an object from subscribing
    // and handling each event a second time.
    if (isDestroyed()) return;
    gameObject().dontDestroyOnLoad();
    subscriptions.Add(
        TheEventManager::OnGameEvent.Subscribe({this, &TheAudioManager::HandleGameEvent}));
}

void TheAudioManager::Start() {
    SOUND.Start();
    MUSIC.Start();
}

void TheAudioManager::OnDestroy() {
    // The handlers are bound to this object, so they must not outlive it.
    subscriptions.Clear();
}

void TheAudioManager::HandleGameEvent(TheEventManager::GAME_EVENTS _event) {
    using E = TheEventManager::GAME_EVENTS;
    // Mute() reads the switch from the record and Mute(bool) pushes it to the source, so feeding
    // one to the other brings the sources in line with the record.
    if (_event == E::reset_game) {
        // The new record's switches, so that the settings' labels tell what is heard.
        SOUND.Mute(SOUND.Mute());
        MUSIC.Mute(MUSIC.Mute());
    } else if (_event == E::opened_ads) {
        SOUND.SetVolume(0.0f);
        // 0 is below the 0.1 threshold, so the advertisement's silence doesn't overwrite
        // fCurrentVolume; the 0.7 set on closing does.
        MUSIC.SetVolume(0.0f);
    } else if (_event == E::closed_ads) {
        SOUND.SetVolume(1.0f);
        MUSIC.SetVolume(0.7f);
    }
}

void TheAudioManager::Caption(const Clip& _au) const {
    const CaptionTable* table = thisCaptionTable.get();
    const engine::AudioClip* clip = _au.get();
    if (table == nullptr || clip == nullptr) return;
    // Long enough to read, and as long as a long sound (a tune) goes on.
    const float seconds = std::clamp(clip->length, Captions::kShowSeconds, 8.0f);
    Captions::Say(world(), table->Of(*clip), seconds);
}

void TheAudioManager::PlayUISound(SoundManager::SOUND _sound) {
    if (TheAudioManager* manager = GetInstance()) manager->SOUND.PlaySound(_sound);
}

engine::Routine TheAudioManager::IePlaySound(SoundManager::SOUND _sound, float _timeDelay) {
    co_await engine::WaitRealSeconds{_timeDelay};
    // Looks the manager up again after the wait, so nothing plays if there is none by then.
    PlayUISound(_sound);
}

// --- UnitAudioSource ---

void UnitAudioSource::Awake() {
    subscriptions.Add(
        TheEventManager::OnGameEvent.Subscribe({this, &UnitAudioSource::HandleGameEvent}));
    // The volume to return to after an advertisement, taken before any event can set it to 0.
    if (const engine::AudioSource* source = thisAudioSource.get()) fMaxVolume = source->volume;
}

void UnitAudioSource::OnEnable() {
    // The switch may have changed while this component was disabled.
    UpdateStatus();
}

void UnitAudioSource::OnDestroy() {
    subscriptions.Clear();
}

void UnitAudioSource::UpdateStatus() {
    engine::AudioSource* source = thisAudioSource.get();
    TheAudioManager* manager = TheAudioManager::GetInstance();
    // Without a manager the source keeps the mute flag it has.
    if (source == nullptr || manager == nullptr) return;
    source->setMute(manager->SOUND.Mute());
}

void UnitAudioSource::HandleGameEvent(TheEventManager::GAME_EVENTS _event) {
    engine::AudioSource* source = thisAudioSource.get();
    if (source == nullptr) return;
    // A sound placed at 0.4 drops to 0 when an advertisement opens and returns to 0.4 when it
    // closes. A reset needs no case here, as the manager's SOUND.Mute call updates the placed
    // sounds.
    if (_event == TheEventManager::GAME_EVENTS::closed_ads)
        source->setVolume(fMaxVolume);
    else if (_event == TheEventManager::GAME_EVENTS::opened_ads)
        source->setVolume(0.0f);
}

}  // namespace game
