// oldhouse-save: inspect the player-data file and the preference store.
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <iostream>
#include <string>
#include <vector>

#include "game/data/SaveTool.hpp"

int main(int argc, char** argv) {
    // Standard output carries the document; the log goes to standard error.
    spdlog::set_default_logger(spdlog::stderr_logger_st("oldhouse-save"));
    const std::vector<std::string> args(argv + 1, argv + argc);
    return game::SaveTool::Run(args, std::cout, std::cerr);
}
