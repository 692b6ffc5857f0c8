#pragma once

// oldhouse-validate --solvable: proves from the scene files that the house can always be
// finished. See Solver.hpp for how, and game/core/HouseRule.hpp for what each class says.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/reflect_fwd.hpp"

namespace solvable {

struct Options {
    // A house under construction: pieces not authored yet (items found or used nowhere,
    // puzzles not there, endings missing) are listed but do not fail the check, and items
    // found nowhere are assumed found. Every fault among what exists still fails it.
    bool allowUnauthored = false;
};

enum class Verdict {
    Proven,            // every ending reachable, no stuck state, nothing missing
    ProvenAsAuthored,  // no fault among what exists; some pieces are not authored yet
    NotProven,         // pieces are missing (without allowUnauthored)
    Failed,            // a fault: a stuck state, a broken save rule, a class without a rule...
};

struct Report {
    Verdict verdict = Verdict::Failed;
    std::vector<std::string> flaws;        // each a paragraph: what, then the way to it
    std::vector<std::string> unauthored;   // pieces not built yet
    std::vector<std::string> walkthrough;  // the player's steps, by object names
    std::string summary;                   // the verdict line
    std::string dot;                       // the dependency graph for Graphviz
    int exitCode() const {
        return verdict == Verdict::Proven || verdict == Verdict::ProvenAsAuthored ? 0 : 1;
    }
    std::string text() const;  // everything above, for people
};

// Loads the scenes of the content folder as the game does, without running them, and checks
// the one with the room manager.
Report checkSolvable(const engine::TypeRegistry& registry, const std::filesystem::path& content,
                     const Options& options);

// The command: prints the report, writes the graph to `dotFile` if one is named, and returns
// the exit status.
int run(const engine::TypeRegistry& registry, const std::filesystem::path& content,
        const Options& options, const std::string& dotFile);

}  // namespace solvable
