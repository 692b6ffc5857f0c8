// The Old House: the game in a window, or headless for scripts and tests.
#include "engine/program/program.hpp"
#include "game/registry/GameSetup.hpp"

int main(int argc, char** argv) {
    return engine::RunProgram(argc, argv, {"oldhouse", "The Old House", OLDHOUSE_VERSION},
                              game::MakeGameSetup());
}
