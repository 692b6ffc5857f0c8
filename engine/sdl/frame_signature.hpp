#pragma once

#include <cstdint>

namespace engine {

struct RenderFrame;

// A summary of what a frame draws: where every sprite, line, image and text lands on the
// screen, with what picture, words and colour, behind which camera clears. Two frames with
// the same summary draw the same pixels, so a window can skip drawing a frame that would
// look exactly like the last one.
std::uint64_t FrameSignature(const RenderFrame& frame, int screenW, int screenH);

}  // namespace engine
