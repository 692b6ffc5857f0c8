#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

// What an object of one class does for a player finding their way through the house: which
// items it gives or takes, where it leads, which closet it opens, whether it ends the game.
// Each class attaches one to its reflection (t.note(HouseRule...)) beside its fields; the
// content validator's solvability check (oldhouse-validate --solvable) reads them from the
// scene's objects and proves the house can always be finished. The game never reads them.
//
// Fields are named by their field paths as scene files write them
// ("thisKeyManager.ARRAY_COLLECTION_ITEM_DATA"); an item field may hold one item or a list,
// and "LIST[].field" names that field in every record of the list LIST.
// A condition added after a clause belongs to that clause.
struct HouseRule {
    enum class Role {
        Inert,   // changes nothing a player needs (presentation, sound, input, films)
        Room,    // a room where the player stands, saved as the current room
        View,    // a puzzle or story view: left by its exit button, never saved
        House,   // the room manager: the list of rooms, the first one is where a game starts
        Closet,  // an open or closed state holder that shows objects in each state
        Puzzle,  // solved in its view; skippable when its skip flag is set
        Story,   // a story picture: gives nothing, but must sit in a view
        Thing,   // anything else that acts through its clauses
    };
    enum class Verb {
        Give,        // a tap takes the item `field` into the inventory
        Take,        // the items of `field` are used here, each from the inventory
        Go,          // a tap loads the room `field`
        Open,        // opens the closet `field` for good once the conditions hold
        Follow,      // keeps the closet `field` open exactly while the conditions hold, from
                     // the start of every run
        FollowEach,  // the same, closet i of `field` following item i of `other`
        Toggle,      // once the conditions hold, taps open and close the closet `field`
        Show,        // shows the objects of `field` once the conditions hold
        End,         // finishes the game
        Notebook,    // the notebook entry of the inventory: the item `field` is used by holding it
    };
    enum class Test {
        Used,     // every item of `field` has been used
        Solved,   // the puzzle `field` is solved
        Flag,     // the bool field is set in the scene
        NotFlag,  // the bool field is not set in the scene
    };
    struct Condition {
        // Emplaced below; the browser build's compiler builds no aggregate from parentheses.
        Condition(Test t, std::string f) : test(t), field(std::move(f)) {}
        Test test;
        std::string field;
    };
    struct Clause {
        Verb verb;
        std::string field;
        std::string other;
        std::vector<Condition> when;
    };

    Role role = Role::Inert;
    std::string why;  // Inert: what the class is, for the reader
    // Room-like roles name their own fields: House the room list; Closet its id and its open
    // and closed states; Puzzle its skip flag.
    std::vector<std::string> fields;
    std::vector<Clause> clauses;

    static HouseRule inert(std::string what) {
        HouseRule r;
        r.why = std::move(what);
        return r;
    }
    static HouseRule room() { return of(Role::Room, {}); }
    static HouseRule view() { return of(Role::View, {}); }
    static HouseRule house(std::string roomList) { return of(Role::House, {std::move(roomList)}); }
    static HouseRule closet(std::string id, std::string openState, std::string closedState) {
        return of(Role::Closet, {std::move(id), std::move(openState), std::move(closedState)});
    }
    static HouseRule puzzle(std::string skipFlag) {
        return of(Role::Puzzle, {std::move(skipFlag)});
    }
    static HouseRule story() { return of(Role::Story, {}); }
    static HouseRule thing() { return of(Role::Thing, {}); }

    HouseRule& give(std::string item) { return add(Verb::Give, std::move(item)); }
    HouseRule& take(std::string items) { return add(Verb::Take, std::move(items)); }
    HouseRule& go(std::string room) { return add(Verb::Go, std::move(room)); }
    HouseRule& open(std::string closet) { return add(Verb::Open, std::move(closet)); }
    HouseRule& follow(std::string closet) { return add(Verb::Follow, std::move(closet)); }
    HouseRule& followEach(std::string closets, std::string items) {
        return add(Verb::FollowEach, std::move(closets), std::move(items));
    }
    HouseRule& toggle(std::string closet) { return add(Verb::Toggle, std::move(closet)); }
    HouseRule& show(std::string objects) { return add(Verb::Show, std::move(objects)); }
    HouseRule& end() { return add(Verb::End, {}); }
    HouseRule& notebook(std::string item) { return add(Verb::Notebook, std::move(item)); }

    HouseRule& whenUsed(std::string items) { return when(Test::Used, std::move(items)); }
    HouseRule& whenSolved(std::string puzzle) { return when(Test::Solved, std::move(puzzle)); }
    HouseRule& whenFlag(std::string flag) { return when(Test::Flag, std::move(flag)); }
    HouseRule& unlessFlag(std::string flag) { return when(Test::NotFlag, std::move(flag)); }

  private:
    static HouseRule of(Role role, std::vector<std::string> fields) {
        HouseRule r;
        r.role = role;
        r.fields = std::move(fields);
        return r;
    }
    HouseRule& add(Verb verb, std::string field, std::string other = {}) {
        clauses.push_back({verb, std::move(field), std::move(other), {}});
        return *this;
    }
    HouseRule& when(Test test, std::string field) {
        // Built in place: g++ 12 at -O3 warns falsely on moving a braced temporary in.
        if (!clauses.empty()) clauses.back().when.emplace_back(test, std::move(field));
        return *this;
    }
};

}  // namespace game
