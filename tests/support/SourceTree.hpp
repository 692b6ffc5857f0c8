#pragma once

#include <filesystem>
#include <string_view>

namespace oldhouse_test {

// A file of the source tree, such as a test's data or scripts. Not found through __FILE__,
// which a compiler cache may make relative to a folder the tests do not run in.
std::filesystem::path sourcePath(std::string_view relative);

}  // namespace oldhouse_test
