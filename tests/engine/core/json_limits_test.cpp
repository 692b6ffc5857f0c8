// The nesting limits every JSON reader of the program checks before it parses.
#include "engine/core/json_limits.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// Puts depth opening brackets before the inner text and as many closing ones after it: nested(2,
// "1") gives [[1]]. The string constructor takes an unsigned count, so depth must not be negative.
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
    // Called without a limit, the check allows exactly kMaxJsonDepth levels: that depth passes and
    // one more is refused.
    EXPECT_EQ(engine::jsonDepthProblem(nested(engine::kMaxJsonDepth)), "");
    EXPECT_NE(engine::jsonDepthProblem(nested(engine::kMaxJsonDepth + 1)), "");
}

// JSON from outside is parsed only within the tighter limit.
TEST(JsonLimits, DeepOrBrokenTextIsRefusedWithAReason) {
    // The brackets are balanced, so depth is the only ground for refusing this text.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        const char* name;
        std::string text;
        bool parses;
        const char* reason;
    };
    const Case cases[] = {
        {"plain object", R"({"a":[1,{"b":2}]})", true, ""},
        {"brackets inside strings", R"({"a":"[[[[{{{{"})", true, ""},
        {"escaped quote in a string", R"({"a":"\"[["})", true, ""},
        {"at the limit", std::string(64, '[') + std::string(64, ']'), true, ""},
        {"one past the limit", std::string(65, '[') + std::string(65, ']'), false, "more than 64"},
        {"100000 levels", deep, false, "nested more than 64 levels deep"},
        {"not JSON", "<html>", false, "parse error"},
        {"empty", "", false, "parse error"},
        {"cut short", R"({"a":[1,2)", false, "parse error"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto parsed = engine::parseJsonBounded(c.text, &error);
        EXPECT_EQ(parsed.has_value(), c.parses) << c.name;
        // The reason is looked for as a part of the message, so positions and the parser's own
        // details may change without breaking a row.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

}  // namespace
