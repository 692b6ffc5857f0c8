#include "tools/validate/solvable/Solvable.hpp"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/scene_loader.hpp"
#include "game/core/HouseRule.hpp"
#include "game/items/TheCollectionItemManager.hpp"
#include "tools/validate/solvable/ReadHouse.hpp"
#include "tools/validate/solvable/Solver.hpp"

namespace solvable {

namespace {

namespace fs = std::filesystem;

// How many states the search may visit before it gives up on a proof. The whole house takes
// some thousands (the gems, cards and panes can each be placed in several orders); this leaves
// room for content to grow while a runaway search still ends in seconds.
constexpr std::size_t kMaxStates = 100000;

// Counts from 1 and ends each line with a newline, so two steps "a" and "b" with a two-space
// indent give "  1. a\n  2. b\n". No steps give an empty string.
std::string numbered(const std::vector<std::string>& steps, const std::string& indent) {
    std::string out;
    for (std::size_t i = 0; i < steps.size(); ++i)
        out += indent + std::to_string(i + 1) + ". " + steps[i] + "\n";
    return out;
}

class Analysis {
  public:
    Analysis(const House& house, Report& report) : house_(house), solver_(house), report_(report) {
        for (int a = 0; a < static_cast<int>(house.actions.size()); ++a)
            for (int f : house.actions[a].pre)
                if (house.actions[a].kind != ActionKind::Toggle) users_[f].push_back(a);
    }

    // The order matters at both ends: the starting state and its closure come before the checks
    // that read them, and the failed walkthrough is looked at last, when it is known whether
    // another fault was found.
    void run() {
        for (const Finding& f : house_.findings) {
            const std::string text = (f.where.empty() ? "" : f.where + ": ") + f.text;
            (f.unauthored ? report_.unauthored : report_.flaws).push_back(text);
        }
        // Without a starting room there is no state to search from. The findings above are already
        // in the report by then, and the walkthrough stays empty.
        if (house_.start < 0) {
            report_.flaws.push_back(house_.file + ": no room to start a new game in");
            return;
        }
        root_ = solver_.start();
        rootClosure_ = solver_.closure(root_);
        checkReach();
        walkthrough();
        search();
        roomsWithoutWayOut();
        // A way through that fails where no fault explains it is a fault of its own.
        if (!unplayable_.empty() && report_.flaws.empty()) report_.flaws.push_back(unplayable_);
    }

  private:
    const Closure& rc() const { return rootClosure_; }

    // Scans the facts in order and returns the index of the first match. A result of -1 means the
    // house has no such fact, so callers must test it before using it as an index; checkReach
    // counts it as out of reach, the other checks skip the subject.
    int factOf(FactKind k, int subject) const {
        for (int i = 0; i < static_cast<int>(house_.facts.size()); ++i)
            if (house_.facts[i].kind == k && house_.facts[i].subject == subject) return i;
        return -1;
    }

    // Adds one fault, with what blocks the fact on indented lines below it. With -1 there is no
    // fact to ask the solver about, so the fault stands without reasons.
    void unreachable(const std::string& what, int fact) {
        std::string text = what;
        if (fact >= 0)
            for (const std::string& line : solver_.blockers(rc(), fact)) text += "\n    " + line;
        report_.flaws.push_back(text);
    }

    // What a new game can never reach.
    void checkReach() {
        // A house without endings is unfinished, not faulty. The loop below then has nothing to
        // do, and the verdict rests on the unauthored list.
        if (house_.endings.empty()) report_.unauthored.push_back("no ending is authored yet");
        for (int e = 0; e < static_cast<int>(house_.endings.size()); ++e) {
            const int f = factOf(FactKind::Ended, e);
            if (f < 0 || !rc().facts[f])
                unreachable("the ending at " + house_.endings[e].name +
                                " cannot be reached from a new game",
                            f >= 0 ? f : -1);
        }
        for (int p = 0; p < static_cast<int>(house_.puzzles.size()); ++p) {
            const int f = factOf(FactKind::Solved, p);
            if (f < 0 || !rc().facts[f])
                unreachable("puzzle " + house_.puzzles[p].name + " can never be solved", f);
        }
        // One that starts open may well stay so (a leaf that needs no key).
        for (int c = 0; c < static_cast<int>(house_.closets.size()); ++c) {
            // A closet that is not driven is skipped as well, since it is not expected to open.
            const Closet& closet = house_.closets[c];
            if (!closet.driven || closet.startsOpen) continue;
            const int f = factOf(FactKind::Open, c);
            if (f < 0 || !rc().facts[f])
                unreachable("closet " + closet.name + " can never open", f);
        }
        for (int i = 0; i < static_cast<int>(house_.items.size()); ++i) {
            const Item& item = house_.items[i];
            const int have = factOf(FactKind::Have, i);
            // An item without sources is not reported as impossible to find; it goes on to the
            // test of its uses.
            if (!item.sources.empty() && (have < 0 || !rc().facts[have])) {
                unreachable("item " + item.id + " can never be found", have);
                // An item out of reach cannot be used either, so one fault is enough for it.
                continue;
            }
            // The reasons listed are those for the last fact that the item's first use would give.
            if (!item.uses.empty() && !usable(rc(), root_, i))
                unreachable("item " + item.id + " can never be used",
                            item.uses.front() < static_cast<int>(house_.actions.size())
                                ? house_.actions[item.uses.front()].add.back()
                                : -1);
        }
    }

    // An item counts as usable when at least one of its uses is not spent in `s` and is fired in
    // `c`. The two arguments belong together: `c` must be the closure of that same state.
    bool usable(const Closure& c, const State& s, int item) const {
        return std::any_of(house_.items[item].uses.begin(), house_.items[item].uses.end(),
                           [&](int a) { return !s.spent[a] && c.fired(a); });
    }

    // The way through that the check found: every ending, puzzle and item use it can reach.
    void walkthrough() {
        // Only facts that a new game can reach become goals; those it cannot reach are left to
        // checkReach.
        std::vector<int> goals;
        for (int f = 0; f < static_cast<int>(house_.facts.size()); ++f) {
            const FactKind k = house_.facts[f].kind;
            if ((k == FactKind::Ended || k == FactKind::Solved || k == FactKind::UsedAt ||
                 k == FactKind::Have) &&
                rc().facts[f])
                goals.push_back(f);
        }
        // In the order they come within reach, room by room; endings last, as one of them
        // ends a run.
        const auto key = [&](int f) {
            // The key compares endings against the rest first, then the round in which the giving
            // action fired, then its place. A fact that no action gave has `by` at -1 and sorts as
            // (false, 0, -1), ahead of the others. The stable sort keeps the house's own order
            // among equal keys.
            const int by = rc().by[f];
            return std::tuple(house_.facts[f].kind == FactKind::Ended,
                              by >= 0 ? rc().firedAt[by] : 0,
                              by >= 0 ? house_.actions[by].place : -1);
        };
        std::stable_sort(goals.begin(), goals.end(), [&](int a, int b) { return key(a) < key(b); });
        // A way through solves its puzzles: no skips, no restarts.
        State s = root_;
        // Marking them spent keeps them out of the closures and plans made from `s`. Since `s` is
        // a copy, root_ still has them, and the search goes on counting skips and restarts as
        // things a player may do.
        for (int a = 0; a < static_cast<int>(house_.actions.size()); ++a)
            if (house_.actions[a].kind == ActionKind::Skip ||
                house_.actions[a].kind == ActionKind::Restart)
                s.spent[a] = 1;
        std::vector<char> ever = s.facts;  // an item held once and used since is done with
        std::string why;
        for (int g : goals) {
            for (std::size_t f = 0; f < ever.size(); ++f) ever[f] |= s.facts[f];
            // An earlier plan often reaches later goals on its way, and planning for them again
            // would only lengthen the walkthrough.
            if (ever[g]) continue;
            if (house_.facts[g].kind == FactKind::Have) {
                // `ever` is updated between plans, not between steps. An item picked up and used
                // within one plan is missing from it, and the Used fact shows that the item was
                // held.
                const int used = factOf(FactKind::Used, house_.facts[g].subject);
                if (used >= 0 && s.facts[used]) continue;
            }
            // Each goal is planned from where the last one ended, so the closure has to be taken
            // again. The steps pile up in `s`, which makes the walkthrough one continuous run and
            // not a set of separate ones.
            const Closure c = solver_.closure(s);
            const auto p = solver_.plan(s, c, {g});
            if (!p || !solver_.play(s, *p, &why)) {
                // Kept aside at first: run reports it only if there is no other fault. Later goals
                // would have to start from this state, so the loop ends here.
                unplayable_ = "the check could not play a way through to " + house_.describe(g) +
                              (why.empty() ? "" : ": " + why);
                break;
            }
        }
        report_.walkthrough = s.steps;
    }

    // Whether doing `a` can take away something another action needs.
    bool harmful(const State& s, int a) const {
        // Harm is either disabling an action that is not yet spent, or removing a fact that
        // another unspent action needs. Spent actions do not count, so the same action can be
        // harmful in one state and harmless in a later one.
        const Action& act = house_.actions[a];
        for (int d : act.disable)
            if (!s.spent[d]) return true;
        for (int f : act.remove) {
            if (const auto it = users_.find(f); it != users_.end())
                for (int u : it->second)
                    if (u != a && !s.spent[u]) return true;
        }
        return false;
    }

    // Breadth first over the actions that take something back, each done as early as it can
    // be: the first flaw found of each kind comes with the shortest such way to it.
    void search() {
        // `done` holds the harmful actions taken so far. The harmless steps played between them
        // are in `state` only.
        struct Node {
            State state;
            std::set<int> done;
        };
        std::deque<Node> queue;
        // Holds the empty set from the start, to match the root node queued below.
        std::set<std::set<int>> seen{{}};
        queue.push_back({root_, {}});
        std::set<std::string> reported;
        std::size_t visited = 0;
        while (!queue.empty()) {
            // The count goes up before the test, so exactly kMaxStates nodes are examined.
            // Stopping early is a fault, because an unfinished search must not end in a proven
            // verdict.
            if (++visited > kMaxStates) {
                report_.flaws.push_back("the search stopped after " + std::to_string(kMaxStates) +
                                        " states without finishing: the proof is incomplete");
                return;
            }
            Node node = std::move(queue.front());
            queue.pop_front();
            const Closure c = solver_.closure(node.state);
            // The root is not judged, as it is the state the others are compared with. A node that
            // has lost an ending is not followed any further; one that only stranded an item is.
            if (!node.done.empty() && judge(node.state, c, reported)) continue;
            for (int h = 0; h < static_cast<int>(house_.actions.size()); ++h) {
                // Branches only on actions that are within reach, not yet taken on this path and
                // harmful in this state. Leaving the harmless ones out keeps the number of nodes
                // down.
                if (!c.fired(h) || node.done.contains(h) || !harmful(node.state, h)) continue;
                std::set<int> done = node.done;
                done.insert(h);
                // The key is the set and not the order: once actions 3 and 7 have been tried as 3
                // then 7, the order 7 then 3 is passed over.
                if (!seen.insert(done).second) continue;
                State next = node.state;
                // First plays whatever the action needs, then the action itself. This happens on a
                // copy, so a plan that fails leaves node.state intact for the next action.
                const auto p = solver_.plan(next, c, house_.actions[h].pre);
                if (!p || !solver_.play(next, *p) || !solver_.perform(next, h)) continue;
                queue.push_back({std::move(next), std::move(done)});
            }
        }
    }

    // Reports what `s` has lost against a new game; true if it is stuck.
    bool judge(const State& s, const Closure& c, std::set<std::string>& reported) {
        bool stuck = false;
        for (int e = 0; e < static_cast<int>(house_.endings.size()); ++e) {
            const int f = factOf(FactKind::Ended, e);
            if (f < 0 || !rc().facts[f] || c.facts[f]) continue;
            // Set before the test for repeats, so that an ending already reported still stops this
            // branch.
            stuck = true;
            // The keys, such as "end0" or "item3", are shared by the whole search. Each ending and
            // each item is therefore reported once, with the first way found.
            if (!reported.insert("end" + std::to_string(e)).second) continue;
            std::string text = "stuck: after these steps the ending at " + house_.endings[e].name +
                               " can no longer be reached\n" + numbered(s.steps, "    ");
            for (const std::string& line : solver_.blockers(c, f)) text += "    " + line + "\n";
            // Drops the last newline, because Report::text ends each entry with its own.
            text.pop_back();
            report_.flaws.push_back(text);
        }
        for (int i = 0; i < static_cast<int>(house_.items.size()); ++i) {
            const int used = factOf(FactKind::Used, i);
            if (used >= 0 && s.facts[used]) continue;
            // An item that a new game could not use either has lost nothing here; checkReach
            // reports that case.
            if (!usable(rc(), root_, i) || usable(c, s, i)) continue;
            // If the item can no longer be held from this state, it is not reported as stranded.
            const int have = factOf(FactKind::Have, i);
            if (have < 0 || !c.facts[have]) continue;
            if (!reported.insert("item" + std::to_string(i)).second) continue;
            std::string text = "item " + house_.items[i].id +
                               " is stranded: after these steps nothing can use it any more\n" +
                               numbered(s.steps, "    ");
            text.pop_back();
            report_.flaws.push_back(text);
        }
        return stuck;
    }

    // Walking into a room must not shut the player in: from each room, as first reached, the
    // endings must still be in reach.
    void roomsWithoutWayOut() {
        // Each room is entered once, through the first fired action in the house's order that
        // leads to it.
        std::set<int> checked;
        for (int g = 0; g < static_cast<int>(house_.actions.size()); ++g) {
            const Action& go = house_.actions[g];
            // Views are passed over; only real rooms are tested for a way out.
            if (go.kind != ActionKind::Go || !rc().fired(g) || house_.places[go.to].view) continue;
            if (!checked.insert(go.to).second) continue;
            State s = root_;
            const auto p = solver_.plan(s, rc(), go.pre);
            if (!p || !solver_.play(s, *p) || !solver_.perform(s, g)) continue;
            const Closure c = solver_.closure(s);
            // Lost only for want of a way back: standing where the player came from, it is
            // still in reach.
            State back = s;
            // Only the place differs between the two states, so an ending that `b` reaches and `c`
            // does not was lost by standing in the new room. An ending missing from both was lost
            // for some other reason and is not reported here.
            back.place = go.place;
            const Closure b = solver_.closure(back);
            for (int e = 0; e < static_cast<int>(house_.endings.size()); ++e) {
                const int f = factOf(FactKind::Ended, e);
                if (f < 0 || !b.facts[f] || c.facts[f]) continue;
                std::string text = "no way out of " + house_.places[go.to].name +
                                   ": once there, the ending at " + house_.endings[e].name +
                                   " can no longer be reached\n" + numbered(s.steps, "    ");
                text.pop_back();
                report_.flaws.push_back(text);
                // One lost ending is enough to show that the room is closed, so a room gives at
                // most one fault.
                break;
            }
        }
    }

    const House& house_;
    Solver solver_;
    Report& report_;
    // root_ and rootClosure_ are filled by run and not changed afterwards. The checks compare with
    // them and copy root_ before playing steps.
    State root_;
    Closure rootClosure_;
    std::map<int, std::vector<int>> users_;
    // Stays empty as long as the walkthrough succeeds.
    std::string unplayable_;
};

// Makes a quoted label for the graph: quotes and backslashes get a backslash in front, and a
// newline becomes a space so that the label stays on one line.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char ch : s) {
        if (ch == '"' || ch == '\\') out += '\\';
        out += ch == '\n' ? ' ' : ch;
    }
    return out + "\"";
}

// Facts as nodes, each action an edge from what it needs to what it gives.
std::string graph(const House& house) {
    std::string out = "digraph house {\n  rankdir=LR;\n  node [shape=box, fontsize=10];\n";
    for (int f = 0; f < static_cast<int>(house.facts.size()); ++f)
        out += "  f" + std::to_string(f) + " [label=" + quoted(house.describe(f)) + "];\n";
    // An action that needs two facts and gives three draws six edges, all with the same label. One
    // that needs nothing or gives nothing draws none.
    for (const Action& a : house.actions)
        for (int from : a.pre)
            for (int to : a.add)
                out += "  f" + std::to_string(from) + " -> f" + std::to_string(to) +
                       " [label=" + quoted(a.text) + ", fontsize=8];\n";
    return out + "}\n";
}

// `house` and `items` are plain pointers to things found in the scenes built into `world`, so they
// may be used only while this object lives.
struct Loaded {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    engine::Scene* house = nullptr;
    std::string houseFile;
    std::vector<const game::CollectionItemData*> items;
    std::vector<std::string> problems;
};

// Searches the object and everything below it, and stops at the first component whose type carries
// a HouseRule note with the House role. The test is on the type's note, not on a class name. A
// component that the registry has no type for is passed over.
bool hasHouse(const engine::TypeRegistry& registry, engine::GameObject& o) {
    for (int i = 0; i < o.componentCount(); ++i)
        if (engine::Component* c = o.component(i))
            if (const engine::TypeInfo* t = registry.typeOf(*c))
                if (const auto* rule = t->note<game::HouseRule>();
                    rule != nullptr && rule->role == game::HouseRule::Role::House)
                    return true;
    for (engine::GameObject* ch : o.children())
        if (hasHouse(registry, *ch)) return true;
    return false;
}

// Adds the items of each item manager in this subtree, in the order found. Items are compared by
// address, so walking the same manager twice adds nothing.
void collectItems(engine::GameObject& o, std::vector<const game::CollectionItemData*>& out) {
    for (int i = 0; i < o.componentCount(); ++i)
        if (auto* m = dynamic_cast<game::TheCollectionItemManager*>(o.component(i)))
            for (const auto& h : *m->thisTheCollectionItemOnGame._list)
                if (const game::CollectionItemData* d = h.get())
                    if (std::find(out.begin(), out.end(), d) == out.end()) out.push_back(d);
    for (engine::GameObject* ch : o.children()) collectItems(*ch, out);
}

// Every scene built as the game builds it, but without running anything.
void loadScenes(const engine::TypeRegistry& registry, engine::Assets& assets,
                const fs::path& content, Loaded& out) {
    engine::SceneLoader loader(registry, assets);
    std::error_code ec;
    std::vector<fs::path> files;
    // The error code keeps a folder that cannot be read from throwing; the walk just ends with the
    // files found so far.
    for (fs::directory_iterator it(content / "scenes", ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().ends_with(".scene.json")) files.push_back(it->path());
    // Folder order is not fixed, and the first scene with a house is the one checked. Sorting
    // makes that choice, and the order of the items, the same on each run.
    std::sort(files.begin(), files.end());
    out.world->beginBuild();  // creation steps never run
    for (const fs::path& path : files) {
        const std::string file = "scenes/" + path.filename().string();
        engine::Problems problems;
        auto prepared = loader.prepare(file, problems);
        if (!prepared) {
            out.problems.push_back(file +
                                   ": does not load, so it was not checked (the validator "
                                   "lists why)");
            continue;
        }
        std::string name = path.filename().string();
        // "attic.scene.json" becomes "attic". The size cannot go below zero, since only names with
        // this ending were collected.
        name.resize(name.size() - std::string(".scene.json").size());
        engine::Scene* scene = loader.build(*out.world, *prepared, name, true);
        if (scene == nullptr) continue;
        for (engine::GameObject* root : scene->rootObjects()) {
            collectItems(*root, out.items);
            // Items are gathered from all the scenes, but only the first house is kept.
            if (out.house == nullptr && hasHouse(registry, *root)) {
                out.house = scene;
                out.houseFile = file;
            }
        }
    }
    // The item registry survives its scene, like the other managers of the first one.
    for (engine::GameObject* root : out.world->persistentScene().rootObjects())
        collectItems(*root, out.items);
}

}  // namespace

// Leaves out empty sections and puts the summary last. Entries may span several lines; the added
// ones bring their own indent.
std::string Report::text() const {
    std::string out;
    if (!flaws.empty()) {
        out += "faults:\n";
        for (const std::string& f : flaws) out += "  - " + f + "\n";
    }
    if (!unauthored.empty()) {
        out += "not authored yet:\n";
        for (const std::string& u : unauthored) out += "  - " + u + "\n";
    }
    if (!walkthrough.empty()) out += "walkthrough:\n" + numbered(walkthrough, "  ");
    return out + summary + "\n";
}

Report checkSolvable(const engine::TypeRegistry& registry, const fs::path& content,
                     const Options& options) {
    Report report;
    engine::Assets assets(registry, content);
    Loaded loaded;
    loadScenes(registry, assets, content, loaded);
    report.flaws = loaded.problems;
    if (loaded.house == nullptr) {
        report.flaws.push_back("no scene has a room manager: there is no house to check");
        report.summary = "FAILED: no house";
        return report;
    }
    // Both checks read the house the same way, so that a piece not built yet never shows as a
    // fault; they differ in whether such pieces fail the check.
    ReadOptions read;
    read.assumeUnauthored = true;
    const House house = readHouse(registry, *loaded.house, loaded.houseFile, loaded.items, read);
    Analysis(house, report).run();
    report.dot = graph(house);

    const std::string counts = std::to_string(house.places.size()) + " rooms and views, " +
                               std::to_string(house.items.size()) + " items, " +
                               std::to_string(house.puzzles.size()) + " puzzles, " +
                               std::to_string(house.closets.size()) + " closets, " +
                               std::to_string(house.endings.size()) + " endings";
    if (!report.flaws.empty()) {
        report.verdict = Verdict::Failed;
        report.summary = "FAILED: " + std::to_string(report.flaws.size()) + " fault" +
                         (report.flaws.size() == 1 ? "" : "s") + " in " + loaded.houseFile + " (" +
                         counts + ")";
    } else if (!report.unauthored.empty()) {
        report.verdict = options.allowUnauthored ? Verdict::ProvenAsAuthored : Verdict::NotProven;
        report.summary =
            (options.allowUnauthored ? "PROVEN FOR WHAT IS AUTHORED: " : "NOT PROVEN: ") +
            loaded.houseFile + " (" + counts + ") has no fault and no reachable stuck state, but " +
            std::to_string(report.unauthored.size()) +
            " pieces are not authored yet, so the endings are not proven reachable";
    } else {
        report.verdict = Verdict::Proven;
        report.summary = "PROVEN: " + loaded.houseFile + " (" + counts +
                         "): every ending can be reached from a new game, and no reachable state "
                         "loses one";
    }
    return report;
}

// Returns 1 if the scenes folder is missing or the graph cannot be written, and otherwise the exit
// code of the report. The report is printed before the graph is written, so a failed write does
// not hide it.
int run(const engine::TypeRegistry& registry, const fs::path& content, const Options& options,
        const std::string& dotFile) {
    std::error_code ec;
    if (!fs::is_directory(content / "scenes", ec)) {
        std::fprintf(stderr, "oldhouse-validate: no scenes folder in %s\n",
                     content.string().c_str());
        return 1;
    }
    const Report report = checkSolvable(registry, content, options);
    std::fputs(report.text().c_str(), stdout);
    if (!dotFile.empty()) {
        std::ofstream out(dotFile, std::ios::binary | std::ios::trunc);
        out << report.dot;
        // One test covers a failed open too: a stream that did not open ignores the write and
        // tests false here.
        if (!out) {
            std::fprintf(stderr, "oldhouse-validate: cannot write %s\n", dotFile.c_str());
            return 1;
        }
    }
    return report.exitCode();
}

}  // namespace solvable
