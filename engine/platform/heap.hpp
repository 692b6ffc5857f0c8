#pragma once

namespace engine {

// Large blocks (a picture's pixels, a texture: megabytes each) are mapped apart from the heap
// and given back to the system as soon as they are freed. Left to itself, glibc raises the size
// it maps apart to that of the first such block freed; from then on a room's backdrop, freed and
// made again as the player walks the house, is carved from the heap, whose holes seldom fit the
// next one, and the process keeps growing though what it holds does not. Call it once, early;
// it does nothing where the C library has no such setting.
void MapLargeBlocksApart();

// Blocks of at least this many bytes are mapped apart once MapLargeBlocksApart has run.
inline constexpr int kLargeBlockBytes = 1 << 20;

}  // namespace engine
