#include "game/audio/RegisterAudioTypes.hpp"

#include "game/audio/TheAudioManager.hpp"
#include "game/core/HouseRule.hpp"
#include "game/core/TheGenericReflect.hpp"

namespace game {

void RegisterAudioTypes(engine::TypeRegistry& r) {
    using Sound = TheAudioManager::SoundManager::SOUND;
    r.enumeration<Sound>("TheAudioManager::SoundManager::SOUND",
                         {{"ui_click", Sound::ui_click},
                          {"ui_back", Sound::ui_back},
                          {"sfx_zoom_camera", Sound::sfx_zoom_camera},
                          {"sfx_coin", Sound::sfx_coin},
                          {"sfx_pass_button", Sound::sfx_pass_button}});

    using SoundCaption = CaptionTable::SoundCaption;
    r.record<SoundCaption>("CaptionTable::SoundCaption", [](engine::TypeBuilder<SoundCaption>& t) {
        t.field("auClip", &SoundCaption::auClip)
            .field("strCaption", &SoundCaption::strCaption)
            .words();
    });
    r.asset<CaptionTable>("CaptionTable", [](engine::TypeBuilder<CaptionTable>& t) {
        t.field("LIST_SOUND", &CaptionTable::LIST_SOUND);
    });

    using SoundManager = TheAudioManager::SoundManager;
    r.record<SoundManager>("TheAudioManager::SoundManager",
                           [](engine::TypeBuilder<SoundManager>& t) {
                               ReflectGenericList(t);
                               t.field("_audioSource", &SoundManager::_audioSource)
                                   .field("fMaxVolume", &SoundManager::fMaxVolume);
                           });
    using MusicManager = TheAudioManager::MusicManager;
    r.record<MusicManager>("TheAudioManager::MusicManager",
                           [](engine::TypeBuilder<MusicManager>& t) {
                               ReflectGenericList(t);
                               t.field("_audioSource", &MusicManager::_audioSource)
                                   .field("fCurrentVolume", &MusicManager::fCurrentVolume);
                           });

    r.component<TheAudioManager>("TheAudioManager", [](engine::TypeBuilder<TheAudioManager>& t) {
        t.field("SOUND", &TheAudioManager::SOUND)
            .field("MUSIC", &TheAudioManager::MUSIC)
            .field("thisCaptionTable", &TheAudioManager::thisCaptionTable);
    });
    r.component<UnitAudioSource>("UnitAudioSource", [](engine::TypeBuilder<UnitAudioSource>& t) {
        t.field("thisAudioSource", &UnitAudioSource::thisAudioSource)
            .method("UpdateStatus", &UnitAudioSource::UpdateStatus)
            .note(HouseRule::inert("a sound that follows the sound switch"));
    });
}

}  // namespace game
