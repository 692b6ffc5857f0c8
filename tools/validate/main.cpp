// oldhouse-validate [--content DIR] [PATH...]
// Loads every scene and asset below the paths (default: the content folder) without running
// anything and prints each problem as FILE:JSON-POINTER: message. Exit 1 if there is any.
// oldhouse-validate --solvable [--allow-unauthored] [--dot FILE] [CONTENT]
// Proves the house of the content folder can always be finished (tools/validate/solvable).
// oldhouse-validate --words [CONTENT]
// Prints every text the player reads in the content, one JSON object a line, for
// scripts/extract-words.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include <map>

#include <nlohmann/json.hpp>

#include "engine/scene/content_check.hpp"
#include "engine/scene/words.hpp"
#include "game/registry/RegisterGameTypes.hpp"
#include "game/shell/TheTextStoryData.hpp"
#include "game/shell/TrimText.hpp"
#include "tools/validate/solvable/PendingRules.hpp"
#include "tools/validate/solvable/Solvable.hpp"

namespace {

int usage(int code) {
    std::fprintf(code == 0 ? stdout : stderr,
                 "usage: oldhouse-validate [--content DIR] [PATH...]\n"
                 "       oldhouse-validate --solvable [--allow-unauthored] [--dot FILE] [CONTENT]\n"
                 "       oldhouse-validate --words [CONTENT]\n"
                 "Checks the scenes, templates and assets at or below each PATH (default: the\n"
                 "content folder) and prints every problem as FILE:JSON-POINTER: message.\n"
                 "--solvable proves from the scenes of the content folder that the house can\n"
                 "always be finished, and prints a way through or the steps to each stuck\n"
                 "state; --allow-unauthored lists pieces not built yet without failing on\n"
                 "them; --dot writes the dependency graph for Graphviz.\n"
                 "--words prints every text the player reads, with its id, as JSON lines.\n"
                 "Exit status: 0 no problems, 1 problems found, 2 bad arguments.\n");
    return code;
}

// Every text the loader reads from the content, and every page of the story files.
int printWords(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    std::map<std::string, std::pair<std::string, std::string>> found;  // id: english, where
    int clashes = 0;
    engine::Words::setRecorder(
        [&](const std::string& id, const std::string& english, const std::string& where) {
            const auto [it, added] = found.try_emplace(id, english, where);
            if (!added && it->second.first != english) {
                std::fprintf(stderr, "oldhouse-validate: %s has two texts\n", id.c_str());
                ++clashes;
            }
        });
    engine::TypeRegistry registry;
    game::RegisterGameTypes(registry);
    engine::Assets assets(registry, root);
    engine::SceneLoader loader(registry, assets);
    const engine::ContentCheck result = engine::checkContent(loader, {root});
    std::error_code ec;
    std::vector<fs::path> stories;
    for (const auto& entry : fs::directory_iterator(root / "texts", ec))
        if (entry.path().extension() == ".txt") stories.push_back(entry.path());
    for (const fs::path& file : stories) {
        engine::Problems problems;
        const std::string path = fs::relative(file, root, ec).generic_string();
        const auto text = engine::readTextFile(file, path, problems);
        if (!text) continue;
        const std::vector<std::string> pages = game::TrimText().GetArrayString(*text);
        for (std::size_t i = 0; i < pages.size(); ++i)
            found.try_emplace(game::TheTextStoryData::StoryPageId(path, i), pages[i], path);
    }
    engine::Words::setRecorder(nullptr);
    for (const auto& [id, text] : found)
        std::printf("%s\n",
                    nlohmann::json{{"id", id}, {"english", text.first}, {"where", text.second}}
                        .dump()
                        .c_str());
    if (!result.problems.empty())
        std::fprintf(stderr, "oldhouse-validate: %zu problems in the content\n",
                     result.problems.size());
    return result.problems.empty() && clashes == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    spdlog::set_level(spdlog::level::warn);

    fs::path root = engine::contentDir();
    std::vector<fs::path> paths;
    bool solvable = false;
    bool words = false;
    solvable::Options solvableOptions;
    std::string dotFile;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") return usage(0);
        if (arg == "--words") {
            words = true;
        } else if (arg == "--solvable") {
            solvable = true;
        } else if (arg == "--allow-unauthored") {
            solvableOptions.allowUnauthored = true;
        } else if (arg == "--dot") {
            if (i + 1 >= argc) return usage(2);
            dotFile = argv[++i];
        } else if (arg == "--content") {
            if (i + 1 >= argc) return usage(2);
            root = argv[++i];
        } else if (arg.starts_with("-")) {
            std::fprintf(stderr, "oldhouse-validate: unknown option %s\n", arg.c_str());
            return usage(2);
        } else {
            paths.emplace_back(arg);
        }
    }
    if (words) {
        if (paths.size() > 1) return usage(2);
        return printWords(paths.empty() ? root : paths.front());
    }
    if (solvable) {
        if (paths.size() > 1) return usage(2);
        engine::TypeRegistry registry;
        game::RegisterGameTypes(registry);
        solvable::attachPendingRules(registry);
        return solvable::run(registry, paths.empty() ? root : paths.front(), solvableOptions,
                             dotFile);
    }
    if (paths.empty()) {
        std::error_code ec;
        // No content yet is no fault.
        if (!fs::exists(root, ec)) {
            std::fprintf(stderr, "oldhouse-validate: no content folder at %s\n",
                         root.string().c_str());
            return 0;
        }
        paths.push_back(root);
    }

    engine::TypeRegistry registry;
    game::RegisterGameTypes(registry);
    engine::Assets assets(registry, root);
    engine::SceneLoader loader(registry, assets);
    const engine::ContentCheck result = engine::checkContent(loader, paths);

    for (const engine::Problem& p : result.problems.list()) {
        // Content files are shown under the folder as given, so the line leads to the file.
        // Nothing here may throw: a name too long for the system is just not found.
        std::error_code ec;
        const fs::path shown = fs::path(p.file).is_absolute() || !fs::exists(root / p.file, ec)
                                   ? fs::path(p.file)
                                   : root / p.file;
        const engine::Problem line{shown.generic_string(), p.pointer, p.message};
        std::printf("%s\n", line.format().c_str());
    }
    std::fprintf(stderr, "oldhouse-validate: %zu file%s checked, %zu problem%s\n", result.files,
                 result.files == 1 ? "" : "s", result.problems.size(),
                 result.problems.size() == 1 ? "" : "s");
    return result.problems.empty() ? 0 : 1;
}
