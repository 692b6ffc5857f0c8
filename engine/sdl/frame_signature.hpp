#pragma once

#include <cstdint>
#include <vector>

#include "engine/media/render_list.hpp"

namespace engine {

// What one item draws: its picture, words, colour and where it lands on the screen.
struct ItemSummary {
    DrawKind kind = DrawKind::Sprite;
    std::uint64_t signature = 0;
};

// A frame's summary in parts. `layout` covers what is not any one item: the screen's size,
// the cameras in order with where they look and what they clear to, and how many items of
// which kinds each draws. Two frames of the same layout differ only where the items whose
// signatures differ are.
struct FrameSummary {
    std::uint64_t layout = 0;
    std::vector<ItemSummary> items;  // every camera's items in drawing order, then the overlay
    std::uint64_t signature = 0;     // of the whole frame
};
FrameSummary SummarizeFrame(const RenderFrame& frame, int screenW, int screenH);

// A summary of what a frame draws: where every sprite, line, image and text lands on the
// screen, with what picture, words and colour, behind which camera clears. Two frames with
// the same summary draw the same pixels, so a window can skip drawing a frame that would
// look exactly like the last one.
std::uint64_t FrameSignature(const RenderFrame& frame, int screenW, int screenH);

}  // namespace engine
