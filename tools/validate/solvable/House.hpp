#pragma once

// The house as the solvability check sees it: facts that become true as a player goes on
// (standing in a room, holding or having used an item, a puzzle solved, a closet open or
// closed, an ending reached) and the actions that make them true, each read from the house
// rule its class declares (game/core/HouseRule.hpp).

#include <string>
#include <vector>

namespace solvable {

enum class FactKind { At, Have, Used, UsedAt, Solved, Open, Closed, Ended };

struct Fact {
    FactKind kind;
    int subject = -1;  // place, item, puzzle, closet or ending
    int where = -1;    // UsedAt: the object that took it (in House::objects)
};

enum class ActionKind {
    Take,     // pick an item up
    Use,      // use an item on an object
    Go,       // walk to a room or open a view
    Solve,    // solve a puzzle in its view
    Skip,     // skip a puzzle in its view
    Toggle,   // open or close a closet by tapping it
    Event,    // something the game does by itself once its conditions hold
    End,      // reach an ending
    Read,     // open the notebook with its item
    Restart,  // quit and start the game again
    Appear,   // an item whose source is not authored yet, assumed found
};

struct Action {
    ActionKind kind;
    std::string text;    // in the player's words, by object names
    std::string object;  // the object it belongs to
    int place = -1;      // where the player must stand; -1: anywhere
    int to = -1;         // Go: the place it leads to
    std::vector<int> pre, add, remove;
    std::vector<int> disable;  // actions that can never happen after this one
    bool once = false;         // spent when done
    bool automatic = false;    // happens by itself (Event)
};

struct Place {
    std::string name;
    bool view = false;
};

struct Item {
    std::string id;
    std::vector<int> sources, uses;  // actions
};

struct Puzzle {
    std::string name;
    int place = -1;
    bool skippable = false;
    bool takes = false;
};

struct Closet {
    std::string name;
    bool persistent = false;  // keeps its state across runs (it has an id)
    bool startsOpen = false;
    bool driven = false;  // something opens or closes it
};

struct Ending {
    std::string name;
    int place = -1;
};

// Something wrong or missing that is found by reading the house, before any search.
struct Finding {
    std::string where;  // FILE:/path/to/object, or empty
    std::string text;
    bool unauthored = false;  // a piece not built yet, rather than a fault
};

struct House {
    std::string file;  // the scene
    std::vector<Place> places;
    std::vector<Item> items;
    std::vector<Puzzle> puzzles;
    std::vector<Closet> closets;
    std::vector<Ending> endings;
    std::vector<std::string> objects;  // names of objects that take items
    std::vector<Fact> facts;
    std::vector<Action> actions;
    std::vector<int> initial;  // facts true in a new game
    int start = -1;            // the place a new game starts in
    std::vector<Finding> findings;

    int fact(FactKind kind, int subject, int where = -1);  // finds or adds
    std::string describe(int fact) const;
};

}  // namespace solvable
