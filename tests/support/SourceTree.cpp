/*
 * Resolves paths against the source root compiled in as OLDHOUSE_SOURCE_DIR.
 */
#include "tests/support/SourceTree.hpp"

namespace oldhouse_test {

std::filesystem::path sourcePath(std::string_view relative) {
    return std::filesystem::path(OLDHOUSE_SOURCE_DIR) / relative;
}

}  // namespace oldhouse_test
