// Layers point one way: every #include of engine/ and game/ goes from a folder to one below
// it. The table here is the one description of the layers; the README shows it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/SourceTree.hpp"
#include "tests/support/TempDir.hpp"

namespace {

namespace fs = std::filesystem;

// Ranks from the bottom up. A folder may include its own headers and those of lower ranks;
// folders of one rank stay apart. Folders still to come hold their places already.
const std::vector<std::vector<std::string_view>> kEngineRanks = {
    {"core"},
    {"platform", "scene"},
    {"render", "ui", "audio"},
    {"anim"},
    {"media"},
    {"driver"},
    {"sdl"},
    {"program"},
    {"web"},
};
// Every rank here holds one folder, so of two different game folders exactly one may include the
// other. The position in the list is the rank: "core" is 0, "items" 6, "app" 15. Moving a line
// changes what its folder may include.
const std::vector<std::vector<std::string_view>> kGameRanks = {
    {"core"},   {"analytics"},   {"assets"},   {"data"},  {"audio"},   {"shell"},
    {"items"},  {"exploration"}, {"economy"},  {"hints"}, {"puzzles"}, {"scenery"},
    {"boards"}, {"promotion"},   {"registry"}, {"app"},
};

// Libraries only the engine's backends may see.
const std::vector<std::string_view> kBackendOnly = {"SDL", "SDL2/", "curl/"};

// "core < platform, scene < ...": the table as the README shows it.
std::string Ranks(const std::vector<std::vector<std::string_view>>& ranks) {
    std::string out;
    for (const auto& rank : ranks) {
        // Text already in `out` means an earlier rank was written, so the separator stands only
        // between ranks: the engine's begins "core < platform, scene < render, ui, audio".
        if (!out.empty()) out += " < ";
        for (std::size_t i = 0; i < rank.size(); ++i) {
            if (i > 0) out += ", ";
            out += rank[i];
        }
    }
    return out;
}

// The rank of "engine/x" or "game/x", or nullopt for a folder not in the table.
std::optional<int> RankOf(std::string_view top, std::string_view folder) {
    // Any top but "engine" is looked up in the game's table, so callers pass one of the two names
    // and nothing else.
    const auto& ranks = top == "engine" ? kEngineRanks : kGameRanks;
    for (std::size_t r = 0; r < ranks.size(); ++r) {
        if (std::find(ranks[r].begin(), ranks[r].end(), folder) != ranks[r].end())
            return static_cast<int>(r);
    }
    return std::nullopt;
}

struct Violation {
    // The path alone, with `include` empty, when the file's own folder is missing from the table.
    std::string where;  // file:line
    std::string include;
    std::string why;
};

// Why `include` may not appear in a file of top/folder, or empty when it may.
std::string Judge(const std::string& top, const std::string& folder, bool angled,
                  const std::string& include) {
    if (angled) {
        if (top == "engine" && (folder == "sdl" || folder == "web")) return {};
        for (std::string_view lib : kBackendOnly) {
            if (include.rfind(lib, 0) == 0 && (top == "game" || lib != "curl/"))
                return "only the engine's backend includes " + std::string(lib);
        }
        return {};
    }
    const auto slash = include.find('/');
    if (slash == std::string::npos) return {};
    const std::string itsTop = include.substr(0, slash);
    const auto second = include.find('/', slash + 1);
    const std::string itsFolder =
        second == std::string::npos ? "" : include.substr(slash + 1, second - slash - 1);
    if (itsTop == "tests" || itsTop == "tools") return "the program never includes " + itsTop;
    if (itsTop != "engine" && itsTop != "game") return {};
    if (top == "engine" && itsTop == "game") return "the engine never includes the game";
    if (top == "game" && itsTop == "engine") {
        if (itsFolder == "sdl") return "the game never includes the SDL backend";
        return itsFolder == "web" ? "the game never includes the browser backend" : "";
    }
    if (itsFolder == folder) return {};
    const auto mine = RankOf(top, folder);
    const auto theirs = RankOf(itsTop, itsFolder);
    if (!theirs) return itsTop + "/" + itsFolder + " is not in the table of layers";
    if (*theirs >= *mine)
        return top + "/" + folder + (*theirs == *mine ? " and " : " is below ") + itsTop + "/" +
               itsFolder;
    return {};
}

// Every include of the .hpp and .cpp files below root/engine and root/game that crosses a
// layer the wrong way.
std::vector<Violation> CheckIncludes(const fs::path& root) {
    // Group 1 is the opening bracket or quote, group 2 the path. Blanks may stand around the #,
    // but a line beginning with // does not match.
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    std::vector<Violation> found;
    for (const std::string top : {"engine", "game"}) {
        // The trees of the cases below hold only one of the two folders, and the iterator would
        // throw on a missing one.
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const fs::path& file = entry.path();
            if (!entry.is_regular_file() ||
                (file.extension() != ".hpp" && file.extension() != ".cpp"))
                continue;
            const fs::path relative = fs::relative(file, root);
            auto part = relative.begin();
            ++part;
            const std::string folder = part->string();
            const std::string where = relative.generic_string();
            // A file directly under engine/ or game/ has only two path parts, so `folder` is then
            // its file name. Such a file, or one in an unknown folder, is reported once and its
            // includes are not read.
            if (std::distance(relative.begin(), relative.end()) < 3 || !RankOf(top, folder)) {
                found.push_back({where, "", top + "/" + folder + " is not in the table of layers"});
                continue;
            }
            std::ifstream in(file);
            int number = 0;
            for (std::string line; std::getline(in, line);) {
                ++number;
                std::smatch m;
                if (!std::regex_search(line, m, kInclude)) continue;
                // The matches point into `line`, so they have to be used before the next getline
                // overwrites it.
                const std::string why = Judge(top, folder, m[1] == "<", m[2]);
                if (!why.empty())
                    found.push_back({where + ":" + std::to_string(number), m[2], why});
            }
        }
    }
    return found;
}

std::string Describe(const std::vector<Violation>& found) {
    std::string out;
    for (const auto& v : found) out += v.where + ": " + v.include + ": " + v.why + "\n";
    return out;
}

TEST(Layers, EveryIncludeOfTheProgramPointsDownward) {
    // An empty relative path leaves the root of the source tree, where engine/ and game/ lie.
    const auto found = CheckIncludes(oldhouse_test::sourcePath(""));
    EXPECT_TRUE(found.empty()) << Describe(found);
}

TEST(Layers, AWrongIncludeInATreeIsFoundWithItsReason) {
    struct Case {
        std::string file;
        std::string include;
        std::string why;  // empty: allowed
    };
    const std::vector<Case> cases = {
        {"game/exploration/a.cpp", "\"game/items/ItemScreen.hpp\"", ""},
        {"game/items/a.cpp", "\"game/exploration/MainCode_Gameplay.hpp\"",
         "game/items is below game/exploration"},
        {"game/data/a.hpp", "\"game/items/CollectionItemUI.hpp\"", "game/data is below game/items"},
        {"game/puzzles/a.cpp", "\"game/scenery/Closet.hpp\"", "game/puzzles is below game/scenery"},
        {"game/scenery/a.cpp", "\"game/puzzles/Password.hpp\"", ""},
        {"game/boards/swaps/a.cpp", "\"game/scenery/Closet.hpp\"", ""},
        {"game/scenery/a.cpp", "\"game/boards/swaps/Swap.hpp\"",
         "game/scenery is below game/boards"},
        {"game/boards/a.cpp", "\"game/registry/StateKeys.hpp\"",
         "game/boards is below game/registry"},
        {"game/puzzles/a.cpp", "\"game/hints/TheHintManager.hpp\"", ""},
        {"engine/render/a.cpp", "\"engine/ui/canvas.hpp\"", "engine/render and engine/ui"},
        {"engine/anim/a.cpp", "\"engine/ui/canvas.hpp\"", ""},
        {"engine/core/a.cpp", "\"game/core/TheEventManager.hpp\"",
         "the engine never includes the game"},
        {"game/shell/a.cpp", "\"engine/sdl/sdl_audio.hpp\"",
         "the game never includes the SDL backend"},
        {"game/shell/a.cpp", "<SDL.h>", "only the engine's backend includes SDL"},
        {"game/promotion/a.cpp", "<curl/curl.h>", "only the engine's backend includes curl/"},
        {"engine/ui/a.cpp", "<SDL2/SDL.h>", "only the engine's backend includes SDL"},
        {"engine/sdl/a.cpp", "<SDL.h>", ""},
        {"game/registry/a.cpp", "\"tools/author/Authoring.hpp\"",
         "the program never includes tools"},
        {"game/garden/a.cpp", "<vector>", "game/garden is not in the table of layers"},
        {"game/shell/a.cpp", "\"game/garden/Rose.hpp\"", "game/garden is not in the table"},
    };
    for (const Case& c : cases) {
        // A new tree for each case, so that the file of an earlier case cannot add a violation.
        const oldhouse_test::TempDir tree("layers");
        // The odd spacing and the trailing comment check that the pattern tolerates both. The
        // include is on the second line, so a violation's place ends in ":2".
        tree.write(c.file, "#pragma once\n  #  include " + c.include + "  // why not\n");
        const auto found = CheckIncludes(tree.path());
        if (c.why.empty()) {
            EXPECT_TRUE(found.empty()) << c.file << " " << c.include << "\n" << Describe(found);
            continue;
        }
        // Stops the test unless there is exactly one violation, since the lines below read
        // found[0].
        ASSERT_EQ(found.size(), 1u) << c.file << " " << c.include << "\n" << Describe(found);
        EXPECT_NE(found[0].why.find(c.why), std::string::npos) << Describe(found);
        // Only the start is compared, because a line number follows the path unless the folder
        // itself is unknown.
        EXPECT_EQ(found[0].where.rfind(c.file, 0), 0u) << found[0].where;
    }
}

TEST(Layers, TheReadmeShowsTheTable) {
    const std::string readme = oldhouse_test::readText(oldhouse_test::sourcePath("README.md"));
    for (const auto* ranks : {&kEngineRanks, &kGameRanks}) {
        // The search is for the exact text, so the README must hold each table on one line with
        // the same separators.
        EXPECT_NE(readme.find(Ranks(*ranks)), std::string::npos)
            << "README.md should show: " << Ranks(*ranks);
    }
}

}  // namespace
