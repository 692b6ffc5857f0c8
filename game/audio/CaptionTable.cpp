#include "game/audio/CaptionTable.hpp"

namespace game {

std::string_view CaptionTable::Of(const engine::AudioClip& _clip) const {
    for (const SoundCaption& entry : LIST_SOUND)
        if (entry.auClip.get() == &_clip) return entry.strCaption;
    return {};
}

}  // namespace game
