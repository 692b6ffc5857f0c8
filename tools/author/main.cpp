// oldhouse-author [--content DIR] [--check] COMMAND [ARGS...]
// The authoring commands of the house, run on the content files in place:
//   AutoUpdateRoomToList [SCENE...]  room lists from the room managers' children (Gameplay)
//   AutoGetPassword [SCENE...]       puzzle rooms take their puzzles and hand them the camera
//   AutoSetId [PATH...]              item definitions take their file names as ids (items)
//   AutoSetClosetId [SCENE...]       closets the player opens keep their state by name
//   ChangeObjHindingPos [SCENE...]   what a closet shows stands where its state's object does
// --check changes nothing and exits 1 when a file would change.

#include <spdlog/spdlog.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/scene/assets.hpp"
#include "engine/scene/reflect.hpp"
#include "game/assets/CollectionItemDataReflect.hpp"
#include "game/exploration/RegisterExplorationTypes.hpp"
#include "game/registry/RegisterGameTypes.hpp"
#include "tools/author/Authoring.hpp"

namespace {

int Usage(int code) {
    std::fprintf(code == 0 ? stdout : stderr,
                 "usage: oldhouse-author [--content DIR] [--check] COMMAND [ARGS...]\n"
                 "  AutoUpdateRoomToList [SCENE...]  rebuild the room lists (default: Gameplay)\n"
                 "  AutoGetPassword [SCENE...]       link puzzle rooms to their puzzles\n"
                 "  AutoSetId [PATH...]              item ids from file names (default: items)\n"
                 "  AutoSetClosetId [SCENE...]       ids of the closets the player opens\n"
                 "  ChangeObjHindingPos [SCENE...]   move what closets show onto their states\n"
                 "Files are changed in place; --check only reports, and exits 1 if a file\n"
                 "would change. Exit 2: bad arguments or files that cannot be read.\n");
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    // Building a scene to read it wakes its components, which may warn about what a running
    // game would have around them.
    spdlog::set_level(spdlog::level::err);
    std::filesystem::path root = engine::contentDir();
    bool check = false;
    std::string command;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") return Usage(0);
        if (arg == "--content") {
            if (i + 1 >= argc) return Usage(2);
            root = argv[++i];
        } else if (arg == "--check") {
            check = true;
        } else if (arg.starts_with("-")) {
            std::fprintf(stderr, "oldhouse-author: unknown option %s\n", arg.c_str());
            return Usage(2);
        } else if (command.empty()) {
            command = arg;
        } else {
            args.push_back(arg);
        }
    }

    engine::TypeRegistry registry;
    game::RegisterGameTypes(registry);
    author::Authoring authoring(registry, root, !check);

    author::Report report;
    if (command == "AutoUpdateRoomToList") {
        report = authoring.AutoUpdateRoomToList(args.empty() ? std::vector<std::string>{"Gameplay"}
                                                             : args);
    } else if (command == "AutoGetPassword") {
        report =
            authoring.AutoGetPassword(args.empty() ? std::vector<std::string>{"Gameplay"} : args);
    } else if (command == "AutoSetId") {
        report = authoring.AutoSetId(args.empty() ? std::vector<std::string>{"items"} : args);
    } else if (command == "AutoSetClosetId") {
        report =
            authoring.AutoSetClosetId(args.empty() ? std::vector<std::string>{"Gameplay"} : args);
    } else if (command == "ChangeObjHindingPos") {
        report = authoring.ChangeObjHindingPos(args.empty() ? std::vector<std::string>{"Gameplay"}
                                                            : args);
    } else {
        if (!command.empty())
            std::fprintf(stderr, "oldhouse-author: unknown command %s\n", command.c_str());
        return Usage(2);
    }

    for (const std::string& line : report.lines) std::printf("%s\n", line.c_str());
    for (const std::string& error : report.errors)
        std::fprintf(stderr, "oldhouse-author: %s\n", error.c_str());
    for (const std::string& file : report.changed)
        std::fprintf(stderr, "oldhouse-author: %s %s\n", check ? "would change" : "changed",
                     file.c_str());
    if (!report.ok()) return 2;
    return check && !report.changed.empty() ? 1 : 0;
}
