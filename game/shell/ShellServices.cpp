/*
 * Holds the single set of services as a local static, built at the first call and shared by all
 * callers.
 */
#include "game/shell/ShellServices.hpp"

namespace game {

ShellServices& Shell() {
    static ShellServices services;
    return services;
}

}  // namespace game
