// The nesting limit every JSON reader of the program checks before it parses.
#include "engine/core/json_limits.hpp"

#include <gtest/gtest.h>

namespace {

std::string nested(int depth, const std::string& inside = "") {
    return std::string(static_cast<std::size_t>(depth), '[') + inside +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonLimits, DepthIsCountedOverArraysAndObjectsOnly) {
    struct Case {
        const char* what;
        std::string text;
        std::string problem;  // empty: within the limit
    };
    const Case cases[] = {
        {"at the limit", nested(4, "1"), ""},
        {"one past", nested(5), "nested more than 4 levels deep at line 1, column 5"},
        {"objects count too", R"({"a": {"b": {"c": {"d": {}}}}})",
         "nested more than 4 levels deep at line 1, column 25"},
        {"brackets in strings do not", R"(["[[[[[", "\"[[[[[", "{{{{{"])", ""},
        {"nor in comments", "[// [[[[[\n/* {{{{{\n[[[[ */ 1]", ""},
        {"lines and columns", "[\n [\n  [[\n   [[]]]]]",
         "nested more than 4 levels deep at line 4, column 4"},
        {"a hundred thousand", nested(100000),
         "nested more than 4 levels deep at line 1, column 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(engine::jsonDepthProblem(c.text, 4), c.problem);
    }
    EXPECT_EQ(engine::jsonDepthProblem(nested(engine::kMaxJsonDepth)), "");
    EXPECT_NE(engine::jsonDepthProblem(nested(engine::kMaxJsonDepth + 1)), "");
}

}  // namespace
