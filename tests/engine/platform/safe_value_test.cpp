/*
 * Checks that wrappers for an int, a bool and a string give back what was written while the int
 * and the string are not found in the object's own bytes. bytes_contain searches that raw memory,
 * which is how the tests tell a disguised value from a plain one. Copies, assignments and
 * comparisons are covered along the way.
 */
#include "engine/platform/safe_value.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace {

using engine::SafeBool;
using engine::SafeInt;
using engine::SafeString;

// Searches only the object itself, not memory it points to. A needle larger than the object gives
// false, since the loop condition fails at once.
template <class T>
bool bytes_contain(const T& object, const void* needle, std::size_t size) {
    const auto* hay = reinterpret_cast<const unsigned char*>(&object);
    for (std::size_t i = 0; i + size <= sizeof(T); ++i) {
        if (std::memcmp(hay + i, needle, size) == 0) return true;
    }
    return false;
}

TEST(SafeValue, IntReadsAsWrittenButIsNotStoredAsItself) {
    for (const int value :
         {0, 1, -1, 6, 10000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        SafeInt safe = value;
        EXPECT_EQ(safe.get(), value);
        EXPECT_EQ(static_cast<int>(safe), value);
        EXPECT_TRUE(safe == value);
        const SafeInt copy = safe;
        EXPECT_TRUE(copy == safe);
    }
    // A random mask may be zero once in 2^32 writes; twenty misses in a row cannot happen.
    int disguised = 0;
    for (int i = 0; i < 20; ++i) {
        const SafeInt gold = 123456789;
        const int raw = 123456789;
        if (!bytes_contain(gold, &raw, sizeof raw)) ++disguised;
    }
    EXPECT_EQ(disguised, 20);

    SafeInt gold = 5;
    gold = gold - 2;
    EXPECT_EQ(gold, 3);
    EXPECT_FALSE(gold == 4);
}

TEST(SafeValue, BoolAndStringReadAsWritten) {
    SafeBool flag;
    EXPECT_FALSE(flag);
    flag = true;
    EXPECT_TRUE(flag.get());
    EXPECT_TRUE(flag == true);

    // The last literal arrives as a const char*, so both sides stop at its nul and compare "with".
    // The string built below with an explicit length of 3 is the one that carries a nul through.
    for (const char* text : {"", "a", "ca-app-pub-0000/1111", "with\0nul"}) {
        const SafeString safe = text;
        EXPECT_EQ(safe.get(), text);
        EXPECT_EQ(safe.empty(), *text == '\0');
    }
    const std::string nul("x\0y", 3);
    EXPECT_EQ(SafeString(nul).get(), nul);

    SafeString id = "unit-id";  // short enough to live inside the object
    EXPECT_FALSE(bytes_contain(id, "unit-id", 7));
    EXPECT_TRUE(id == "unit-id");
    // Same length and first six characters, so the comparison has to reach the last one.
    EXPECT_FALSE(id == "unit-ie");
    id = std::string_view("other");
    EXPECT_EQ(std::string(id), "other");
    EXPECT_TRUE(SafeString("x") == SafeString("x"));
}

}  // namespace
