/*
 * Plans and replays ways through a house described as actions that need, add and remove facts.
 * closure spreads outward from a state in rounds, ignoring whatever actions take back; plan
 * follows its records backward from the goals to pick the actions needed, and blockers reads the
 * same result to explain a fact out of reach. play then carries a plan out through perform, walk
 * and apply, where removals and spent actions do count, so a planned action can still fail there.
 * A Closure belongs to the state it was computed from, and progress lives in the State the caller
 * passes.
 */
#include "tools/validate/solvable/Solver.hpp"

#include <algorithm>
#include <deque>
#include <set>

namespace solvable {

namespace {

bool isAt(const House& h, int fact) {
    return h.facts[fact].kind == FactKind::At;
}

}  // namespace

// Indexes actions by the facts they add, for blockers. The house is kept by reference, so it must
// outlive the solver, and actions added to it later would be absent from the index.
Solver::Solver(const House& house) : house_(house), makers_(house.facts.size()) {
    for (int a = 0; a < static_cast<int>(house.actions.size()); ++a)
        for (int f : house.actions[a].add) makers_[f].push_back(a);
}

State Solver::start() const {
    State s;
    s.facts.assign(house_.facts.size(), 0);
    s.spent.assign(house_.actions.size(), 0);
    for (int f : house_.initial)
        if (!isAt(house_, f)) s.facts[f] = 1;
    s.place = house_.start;
    // Comes after the place is set, because events may depend on where the player stands.
    settle(s);
    return s;
}

// Fires each action at most once, so the rounds end even where actions undo each other. Actions
// already spent in `s` stay out.
Closure Solver::closure(const State& s) const {
    const int nf = static_cast<int>(house_.facts.size());
    const int na = static_cast<int>(house_.actions.size());
    Closure c;
    c.facts = s.facts;
    c.by.assign(nf, -1);
    c.firedAt.assign(na, -1);
    // The state stores no At facts, so those of the player's place are raised here. Their `by`
    // stays -1, which tells plan that no action is needed.
    auto seat = [&](int place) {
        if (place < 0) return;
        for (int f = 0; f < nf; ++f)
            if (isAt(house_, f) && house_.facts[f].subject == place) c.facts[f] = 1;
    };
    seat(s.place);
    // Leaving a view takes no action, so the room behind it counts as reached too.
    if (s.place >= 0 && house_.places[s.place].view) seat(s.previous);

    for (int round = 0;; ++round) {
        // The round's actions are gathered before their facts are added, so an action fires in a
        // later round than those it depends on: a key taken in round 0 opens its door in round 1.
        // plan sorts by this.
        std::vector<int> now;
        for (int a = 0; a < na; ++a) {
            if (c.firedAt[a] >= 0 || s.spent[a]) continue;
            const Action& act = house_.actions[a];
            if (std::all_of(act.pre.begin(), act.pre.end(), [&](int f) { return c.facts[f]; }))
                now.push_back(a);
        }
        if (now.empty()) break;
        for (int a : now) {
            c.firedAt[a] = round;
            for (int f : house_.actions[a].add)
                if (!c.facts[f]) {
                    // Only the first maker is recorded, so following `by` backward leads to ever
                    // earlier rounds and cannot circle.
                    c.facts[f] = 1;
                    c.by[f] = a;
                }
        }
    }
    return c;
}

std::optional<std::vector<int>> Solver::plan(const State& s, const Closure& c,
                                             const std::vector<int>& goals) const {
    std::set<int> chosen;
    std::vector<int> todo(goals.begin(), goals.end());
    std::vector<char> seen(house_.facts.size(), 0);
    while (!todo.empty()) {
        const int f = todo.back();
        todo.pop_back();
        if (seen[f]) continue;
        seen[f] = 1;
        // Facts the player already has need no action. At facts are exempt from this test and go
        // through the closure instead.
        if (!isAt(house_, f) && s.facts[f]) continue;
        if (!c.facts[f]) return std::nullopt;
        const int a = c.by[f];
        if (a < 0) continue;  // where the player stands
        if (chosen.insert(a).second)
            for (int p : house_.actions[a].pre) todo.push_back(p);
    }
    std::vector<int> out(chosen.begin(), chosen.end());
    std::stable_sort(out.begin(), out.end(),
                     [&](int x, int y) { return c.firedAt[x] < c.firedAt[y]; });
    // Walking is done between the steps; the game's own events happen by themselves.
    std::erase_if(out, [&](int a) {
        // Go actions are dropped only now, since their preconditions had to be followed above:
        // whatever opens a way stays in the plan.
        return house_.actions[a].kind == ActionKind::Go || house_.actions[a].automatic;
    });
    // An item whose source is not authored yet turns up just before it is first needed.
    std::vector<int> appear;
    std::erase_if(out, [&](int a) {
        if (house_.actions[a].kind != ActionKind::Appear) return false;
        appear.push_back(a);
        return true;
    });
    for (int a : appear) {
        const int f = house_.actions[a].add.front();
        const auto first = std::find_if(out.begin(), out.end(), [&](int b) {
            const auto& pre = house_.actions[b].pre;
            return std::find(pre.begin(), pre.end(), f) != pre.end();
        });
        // With no later user of the item, `first` is the end and the action goes last.
        out.insert(first, a);
    }
    return out;
}

bool Solver::holds(const State& s, int fact) const {
    if (isAt(house_, fact)) return house_.facts[fact].subject == s.place;
    return s.facts[fact] != 0;
}

std::string Solver::where(const State& s) const {
    return s.place >= 0 ? house_.places[s.place].name + ": " : "";
}

// Checks no preconditions and records no step; callers do both. Removing before adding leaves a
// fact that is in both lists true.
void Solver::apply(State& s, int a) const {
    const Action& act = house_.actions[a];
    for (int f : act.remove) s.facts[f] = 0;
    for (int f : act.add)
        if (!isAt(house_, f)) s.facts[f] = 1;
    for (int d : act.disable) s.spent[d] = 1;
    if (act.once) s.spent[a] = 1;
    if (act.kind == ActionKind::Go) {
        // Opening one view from another keeps the original room, so hall, desk, drawer still leads
        // back to the hall.
        if (house_.places[act.to].view && (s.place < 0 || !house_.places[s.place].view))
            s.previous = s.place;
        s.place = act.to;
    }
}

// The game's own events: closets that follow what was used or solved.
void Solver::settle(State& s) const {
    // One event can enable another earlier in the list, so passes repeat until one changes
    // nothing.
    for (bool changed = true; changed;) {
        changed = false;
        for (int a = 0; a < static_cast<int>(house_.actions.size()); ++a) {
            const Action& act = house_.actions[a];
            if (!act.automatic || s.spent[a]) continue;
            if (!std::all_of(act.pre.begin(), act.pre.end(), [&](int f) { return holds(s, f); }))
                continue;
            // An event that would change no fact is skipped; otherwise a repeatable one would keep
            // the loop going forever.
            const bool news =
                std::any_of(act.add.begin(), act.add.end(), [&](int f) { return !s.facts[f]; }) ||
                std::any_of(act.remove.begin(), act.remove.end(),
                            [&](int f) { return s.facts[f]; });
            if (!news) continue;
            apply(s, a);
            s.steps.push_back("(" + act.text + ")");
            changed = true;
        }
    }
}

// Moves the player for real, so `s` may already have left a view when this returns false.
bool Solver::walk(State& s, int to, std::string* why) const {
    if (to < 0 || s.place == to) return true;
    if (s.place >= 0 && house_.places[s.place].view) {
        s.steps.push_back(where(s) + "leave " + house_.places[s.place].name);
        s.place = s.previous;
        if (s.place == to) return true;
    }
    // Shortest walk through rooms (views are never passed through).
    const int np = static_cast<int>(house_.places.size());
    // Per place, the Go action that first reached it; -1 marks the start and -2 a place not
    // reached yet.
    std::vector<int> via(np, -2);
    std::deque<int> queue{s.place};
    via[s.place] = -1;
    while (!queue.empty() && via[to] == -2) {
        const int here = queue.front();
        queue.pop_front();
        for (int a = 0; a < static_cast<int>(house_.actions.size()); ++a) {
            const Action& act = house_.actions[a];
            if (act.kind != ActionKind::Go || act.place != here || s.spent[a]) continue;
            if (via[act.to] != -2) continue;
            if (house_.places[act.to].view && act.to != to) continue;
            // Preconditions are tested as if the player stood at `here`, with the facts as they
            // were before the walk.
            State probe = s;
            probe.place = here;
            if (!std::all_of(act.pre.begin(), act.pre.end(),
                             [&](int f) { return holds(probe, f); }))
                continue;
            via[act.to] = a;
            queue.push_back(act.to);
        }
    }
    if (via[to] == -2) {
        if (why)
            *why = "no way from " + house_.places[s.place].name + " to " + house_.places[to].name;
        return false;
    }
    std::vector<int> path;
    // Traces back from the target, so the path comes out reversed and is replayed from its end.
    for (int p = to; via[p] >= 0; p = house_.actions[via[p]].place) path.push_back(via[p]);
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        // Taken before apply changes the place, so the step names the room the player leaves.
        const std::string here = where(s);
        apply(s, *it);
        s.steps.push_back(here + house_.actions[*it].text);
        settle(s);
    }
    return true;
}

bool Solver::perform(State& s, int a, std::string* why) const {
    const Action& act = house_.actions[a];
    if (s.spent[a]) {
        if (why) *why = "'" + act.text + "' can no longer be done";
        return false;
    }
    // The game's own events happen by themselves, as soon as they can.
    if (act.automatic) {
        settle(s);
        return std::all_of(act.add.begin(), act.add.end(), [&](int f) { return s.facts[f]; });
    }
    // A negative place means the action is tied to no spot. Walking comes before the precondition
    // check, so a failure below leaves the player moved.
    if (act.place >= 0 && !walk(s, act.place, why)) return false;
    for (int f : act.pre)
        if (!holds(s, f)) {
            if (why) *why = "'" + act.text + "' needs " + house_.describe(f);
            return false;
        }
    const std::string here = where(s);
    apply(s, a);
    s.steps.push_back(here + act.text);
    settle(s);
    return true;
}

// Stops at the first failure with the earlier actions still applied to `s`; pass a copy if the old
// state matters.
bool Solver::play(State& s, const std::vector<int>& actions, std::string* why) const {
    for (int a : actions) {
        const Action& act = house_.actions[a];
        // Already done in passing (an item taken on the way, a room already open).
        if (act.once && s.spent[a]) continue;
        // An action that removes something is still performed even if its added facts hold, since
        // its removal counts.
        if (!act.add.empty() &&
            std::all_of(act.add.begin(), act.add.end(), [&](int f) { return holds(s, f); }) &&
            act.remove.empty())
            continue;
        if (!perform(s, a, why)) return false;
    }
    return true;
}

// Follows one chain for at most 16 links, ending early at a fact without makers, a loop or a spent
// action.
std::vector<std::string> Solver::blockers(const Closure& c, int fact) const {
    std::vector<std::string> out;
    std::vector<char> seen(house_.facts.size(), 0);
    int f = fact;
    for (int depth = 0; depth < 16; ++depth) {
        if (seen[f]) {
            out.push_back("... which waits for " + house_.describe(f) + " again: a loop");
            break;
        }
        seen[f] = 1;
        const auto& makers = makers_[f];
        if (makers.empty()) {
            out.push_back("nothing in the house gives " + house_.describe(f));
            break;
        }
        // Follow the first way that is blocked only by facts that are out of reach.
        int next = -1;
        std::string line;
        for (int a : makers) {
            std::vector<int> missing;
            for (int p : house_.actions[a].pre)
                if (!c.facts[p]) missing.push_back(p);
            // With every precondition reached, the closure would have fired this action unless it
            // was spent, so it explains nothing here.
            if (missing.empty()) continue;
            line =
                house_.describe(f) + " needs '" + house_.actions[a].text + "'" +
                (house_.actions[a].place >= 0 ? " in " + house_.places[house_.actions[a].place].name
                                              : "") +
                ", which waits for ";
            for (std::size_t i = 0; i < missing.size(); ++i)
                line += (i ? ", " : "") + house_.describe(missing[i]);
            next = missing.front();
            // Prefers a fact not yet visited; if all were, the next pass reports the loop.
            for (int m : missing)
                if (!seen[m]) {
                    next = m;
                    break;
                }
            break;
        }
        if (next < 0) {
            out.push_back(house_.describe(f) + " can no longer happen");
            break;
        }
        out.push_back(line);
        f = next;
    }
    return out;
}

}  // namespace solvable
