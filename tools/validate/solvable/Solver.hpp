#pragma once

// Exploring the house from a new game. Progress only grows, except where an action takes
// something back (an item spent, a closet closing, a skip, a restart): the closure of a state
// is everything a player could still reach from it if nothing were taken back, and the
// search visits the states in which one of those actions has just been done as early as it
// can be, since a player who does more first loses less.

#include <optional>
#include <string>
#include <vector>

#include "tools/validate/solvable/House.hpp"

namespace solvable {

struct State {
    std::vector<char> facts;  // At facts are not kept: `place` says where the player stands
    std::vector<char> spent;  // actions that can no longer happen
    int place = -1;
    int previous = -1;               // the room a view was opened from
    std::vector<std::string> steps;  // how the player got here
};

struct Closure {
    std::vector<char> facts;
    std::vector<int> by;       // the action that first made each fact true, or -1
    std::vector<int> firedAt;  // the round each action first could happen in, or -1
    bool fired(int action) const { return firedAt[action] >= 0; }
};

class Solver {
  public:
    explicit Solver(const House& house);

    State start() const;
    // Everything reachable from `s` walking from where the player stands.
    Closure closure(const State& s) const;
    // Actions that reach every goal fact from `s`, in an order a player can follow, or
    // nothing if some goal is out of reach.
    std::optional<std::vector<int>> plan(const State& s, const Closure& c,
                                         const std::vector<int>& goals) const;
    // Plays the actions on `s`, walking between them and letting the game's own events
    // happen; false (with the reason) if one cannot be done.
    bool play(State& s, const std::vector<int>& actions, std::string* why = nullptr) const;
    // Does one action where the player stands (after walking there); false if it cannot.
    bool perform(State& s, int action, std::string* why = nullptr) const;
    // Why a fact cannot be reached: a chain of what it waits for.
    std::vector<std::string> blockers(const Closure& c, int fact) const;

  private:
    bool holds(const State& s, int fact) const;
    bool walk(State& s, int to, std::string* why) const;
    void apply(State& s, int action) const;
    void settle(State& s) const;
    std::string where(const State& s) const;

    const House& house_;
    std::vector<std::vector<int>> makers_;  // per fact, actions that add it
};

}  // namespace solvable
