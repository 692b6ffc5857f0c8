#include "game/core/EventChannel.hpp"

#include <spdlog/spdlog.h>

namespace game::detail {

void ReportHandlerFailure(const char* channel, const char* what) noexcept {
    try {
        spdlog::error("event handler on {} failed: {}", channel, what);
    } catch (...) {
        // Nothing more to do if even the log fails.
    }
}

}  // namespace game::detail
