#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/scene/assets.hpp"

namespace game {

// What each sound says in words for a player who cannot hear it (a data asset). A sound that
// tells nothing the screen does not show (a click, a page) has no entry.
struct CaptionTable : engine::Trackable {
    struct SoundCaption {
        engine::Handle<engine::AudioClip> auClip;
        std::string strCaption;
    };

    std::vector<SoundCaption> LIST_SOUND;

    // The words for _clip, or empty.
    std::string_view Of(const engine::AudioClip& _clip) const;
};

}  // namespace game
