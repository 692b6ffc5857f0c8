/*
 * Exercises a list of borrowed pointers that carries a cursor: stepping, lookup, editing, random
 * draws, clearing and copying. MakeList fills a list's vector and cursor directly, a test then
 * calls the list, and the returned pointer is checked together with iCurrentIndex, because lookups
 * and steps move the cursor as a side effect. The Things are shared by the tests and are not
 * changed by them. MAIN_LIST gives access to the vector itself, which is how the tests see the
 * order of the elements.
 */
#include "game/core/TheGeneric.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/random.hpp"

namespace {

// Pointers stand for the handles and assets the game keeps in these lists: none is null.
struct Thing {
    const char* name;
};
// In the lookups absent stands for an element the list does not hold; the Set test writes it in as
// an ordinary value.
Thing a{"a"}, b{"b"}, c{"c"}, d{"d"}, absent{"absent"};

using List = game::TheGeneric<const Thing*>;

// Writing _list and the cursor directly allows states that AddItem would not produce, such as
// duplicates. It relies on a default List already having a vector, since _list is dereferenced
// unchecked.
List MakeList(std::vector<const Thing*> items, int cursor = 0) {
    List list;
    *list._list = std::move(items);
    list.iCurrentIndex = cursor;
    return list;
}

// Null becomes "none", so one string column in the table can expect either an element or nothing.
std::string NameOf(const Thing* t) {
    return t ? t->name : "none";
}

TEST(TheGenericTest, SteppingAndGetOnThreeElements) {
    struct Case {
        const char* what;
        int startCursor;
        const Thing* (*op)(List&);
        const char* expected;
        int expectedCursor;
    };
    // With three elements, next from cursor 2 wraps to 0 and previous from 0 wraps to 2. An absent
    // element leads to index 0 in both directions. A negative index falls to 0, while an index at
    // or past the count gives none and leaves the cursor where it was.
    const Case cases[] = {
        {"next wraps from the last", 2, [](List& l) { return l.GetNext(); }, "a", 0},
        {"next steps", 0, [](List& l) { return l.GetNext(); }, "b", 1},
        {"previous wraps from the first", 0, [](List& l) { return l.GetPrevious(); }, "c", 2},
        {"previous steps", 2, [](List& l) { return l.GetPrevious(); }, "b", 1},
        {"next of last", 1, [](List& l) { return l.GetNext(&c); }, "a", 0},
        {"next of first", 2, [](List& l) { return l.GetNext(&a); }, "b", 1},
        {"next of absent", 2, [](List& l) { return l.GetNext(&absent); }, "a", 0},
        {"previous of first", 0, [](List& l) { return l.GetPrevious(&a); }, "c", 2},
        {"previous of middle", 2, [](List& l) { return l.GetPrevious(&b); }, "a", 0},
        {"previous of absent", 2, [](List& l) { return l.GetPrevious(&absent); }, "a", 0},
        {"get past the end", 1, [](List& l) { return l.Get(5); }, "none", 1},
        {"get at the count", 1, [](List& l) { return l.Get(3); }, "none", 1},
        {"get negative", 2, [](List& l) { return l.Get(-3); }, "a", 0},
        {"get last", 0, [](List& l) { return l.Get(2); }, "c", 2},
    };
    // Each case gets a fresh list, since the operation before it may have moved the cursor.
    for (const Case& tc : cases) {
        List list = MakeList({&a, &b, &c}, tc.startCursor);
        EXPECT_EQ(NameOf(tc.op(list)), tc.expected) << tc.what;
        EXPECT_EQ(list.iCurrentIndex, tc.expectedCursor) << tc.what;
    }
}

TEST(TheGenericTest, EmptyListYieldsNoneEverywhere) {
    List list;
    EXPECT_EQ(list.Get(0), nullptr);
    EXPECT_EQ(list.GetNext(), nullptr);
    EXPECT_EQ(list.GetPrevious(), nullptr);
    EXPECT_EQ(list.GetNext(&a), nullptr);
    EXPECT_EQ(list.GetPrevious(&a), nullptr);
    // GetRandom has nothing to draw here, yet it must still bring the stray cursor back to 0.
    list.iCurrentIndex = 4;
    EXPECT_EQ(list.GetRandom(), nullptr);
    EXPECT_EQ(list.iCurrentIndex, 0);
    // An empty list has no slot to clamp the index to, so Set must not add one.
    list.Set(0, &a);
    EXPECT_EQ(list.iTotalItem(), 0);
}

TEST(TheGenericTest, AddAndRemoveKeepOneOfEachAndLeaveTheCursor) {
    List list;
    // An element already present is not added again: a, b, a, c, b leaves a, b, c in order of
    // first arrival.
    for (const Thing* t : {&a, &b, &a, &c, &b}) list.AddItem(t);
    EXPECT_EQ(*list.MAIN_LIST(), (std::vector<const Thing*>{&a, &b, &c}));
    EXPECT_EQ(list.GetIndex(&c), 2);
    EXPECT_EQ(list.GetIndex(&absent), -1);
    EXPECT_TRUE(list.isContains(&b));

    // An authored list may hold duplicates: only the first goes.
    List authored = MakeList({&a, &b, &a}, 2);
    // From a, b, a the first a goes and b, a remains. The cursor stays 2, which now equals the
    // count.
    authored.RemoveItem(&a);
    authored.RemoveItem(&absent);
    EXPECT_EQ(*authored.MAIN_LIST(), (std::vector<const Thing*>{&b, &a}));
    EXPECT_EQ(authored.iCurrentIndex, 2);
    EXPECT_FALSE(List().isContains(nullptr));
}

TEST(TheGenericTest, CursorLeftPastTheEndGivesNoneUntilSetAgain) {
    List list = MakeList({&a, &b, &c});
    list.Get(2);
    list.RemoveItem(&c);
    // Removing c left the cursor at 2 with two elements. The second call shows that a failed step
    // neither wraps nor repairs the cursor.
    EXPECT_EQ(list.GetNext(), nullptr);
    EXPECT_EQ(list.GetNext(), nullptr);
    EXPECT_EQ(list.Get(0), &a);
    EXPECT_EQ(list.GetNext(), &b);

    list.Get(1);
    list.RemoveItem(&a);  // cursor 1 is now the count
    EXPECT_EQ(list.GetNext(), nullptr);
    // The list is now just b at index 0; the step to 1 wraps back to 0, so b follows itself.
    EXPECT_EQ(list.GetNext(&b), &b);  // re-anchored by element
    EXPECT_EQ(list.iCurrentIndex, 0);
}

// Index -4 lands on 0 and 9 on 2, so the three calls replace all three elements and the length
// stays the same.
TEST(TheGenericTest, SetClampsTheIndexIntoTheList) {
    List list = MakeList({&a, &b, &c});
    list.Set(-4, &d);
    list.Set(1, &absent);
    list.Set(9, &a);
    EXPECT_EQ(*list.MAIN_LIST(), (std::vector<const Thing*>{&d, &absent, &a}));
}

TEST(TheGenericTest, RandomDrawsEveryElementAndMovesTheCursorToIt) {
    engine::random().seed(20240611);
    // With one element the only valid index is 0, so a range one too wide would soon show.
    List one = MakeList({&b});
    for (int i = 0; i < 20; ++i) EXPECT_EQ(one.GetRandom(), &b);

    List list = MakeList({&a, &b, &c});
    std::set<const Thing*> seen;
    // The fixed seed makes the 300 draws repeatable, and that is ample for three elements to turn
    // up.
    for (int i = 0; i < 300; ++i) {
        const Thing* drawn = list.GetRandom();
        ASSERT_NE(drawn, nullptr) << "draw " << i << " fell outside the list";
        EXPECT_EQ(drawn, (*list.MAIN_LIST())[static_cast<std::size_t>(list.iCurrentIndex)]);
        seen.insert(drawn);
    }
    EXPECT_EQ(seen.size(), 3u);
}

// ClearList must put a new vector in place and not empty the old one, because holders of MAIN_LIST
// keep using theirs.
TEST(TheGenericTest, ClearListLeavesAnEarlierListIntactAndTheCursorAlone) {
    List list = MakeList({&a, &b, &c});
    list.Get(2);
    auto earlier = list.MAIN_LIST();
    earlier->push_back(&d);  // the list itself, not a copy
    EXPECT_EQ(list.iTotalItem(), 4);

    list.ClearList();
    EXPECT_EQ(list.iTotalItem(), 0);
    EXPECT_EQ(list.iCurrentIndex, 2);
    EXPECT_EQ(*earlier, (std::vector<const Thing*>{&a, &b, &c, &d}));

    // The new element goes into the new vector, so the earlier one still has four.
    list.AddItem(&a);
    EXPECT_EQ(earlier->size(), 4u);
}

// A copy that merely shared the vector would show each list's edit in the other.
TEST(TheGenericTest, CopiesDoNotShareTheirList) {
    List original = MakeList({&a, &b});
    List copy = original;
    copy.AddItem(&c);
    original.RemoveItem(&a);
    EXPECT_EQ(*original.MAIN_LIST(), (std::vector<const Thing*>{&b}));
    EXPECT_EQ(*copy.MAIN_LIST(), (std::vector<const Thing*>{&a, &b, &c}));
}

}  // namespace
