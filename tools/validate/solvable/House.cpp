/*
 * Facts are interned as small integers, so actions can list conditions and effects by index;
 * fact() hands out the index and describe() turns it back into words for a report.
 */
#include "tools/validate/solvable/House.hpp"

namespace solvable {

// Matches on kind, subject and where together and appends only when nothing matches, so asking
// twice gives the same index. Nothing is removed here, so indices already handed out stay valid.
int House::fact(FactKind kind, int subject, int where) {
    for (int i = 0; i < static_cast<int>(facts.size()); ++i)
        if (facts[i].kind == kind && facts[i].subject == subject && facts[i].where == where)
            return i;
    facts.push_back({kind, subject, where});
    return static_cast<int>(facts.size()) - 1;
}

std::string House::describe(int f) const {
    const Fact& x = facts.at(f);
    switch (x.kind) {
        case FactKind::At:
            return "being in " + places.at(x.subject).name;
        case FactKind::Have:
            return "holding " + items.at(x.subject).id;
        case FactKind::Used:
            return items.at(x.subject).id + " used";
        case FactKind::UsedAt:
            return items.at(x.subject).id + " used on " + objects.at(x.where);
        case FactKind::Solved:
            return puzzles.at(x.subject).name + " solved";
        case FactKind::Open:
            return closets.at(x.subject).name + " open";
        case FactKind::Closed:
            return closets.at(x.subject).name + " closed";
        case FactKind::Ended:
            return "the ending at " + endings.at(x.subject).name;
    }
    return "?";
}

}  // namespace solvable
