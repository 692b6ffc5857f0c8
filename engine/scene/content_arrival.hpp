#pragma once

#include <filesystem>
#include <functional>

namespace engine {

// Whether a content file is at hand. On the desktop every file is from the start; in the
// browser the house arrives in packages after the menu, and a file of a package still on its
// way is not yet (asking for it brings its package forward). Scene loads in the background
// wait for their file; an asset asked for too early fails without being remembered as missing.
using ContentArrival = std::function<bool(const std::filesystem::path& file)>;

// Replaces the check for the rest of the run; an empty one says every file is at hand.
// Returns the previous one.
ContentArrival SetContentArrival(ContentArrival check);

bool ContentArrived(const std::filesystem::path& file);

}  // namespace engine
