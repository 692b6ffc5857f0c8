/*
 * Feeds parseJsonBounded sound, broken and deeply nested texts and checks whether a value comes
 * back and which reason is given. Nesting is limited to 64 levels.
 */
#include "engine/platform/json_limits.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(JsonLimits, DeepOrBrokenTextIsRefusedWithAReason) {
    // Balanced brackets, so depth is the only thing wrong with it. Nesting like this can exhaust
    // the stack of a parser that recurses per level.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        const char* name;
        std::string text;
        bool parses;
        const char* reason;
    };
    // 64 levels pass and 65 fail, which pins the limit as inclusive. Brackets inside strings, even
    // after an escaped quote, are text and add no depth.
    const Case cases[] = {
        {"plain object", R"({"a":[1,{"b":2}]})", true, ""},
        {"brackets inside strings", R"({"a":"[[[[{{{{"})", true, ""},
        {"escaped quote in a string", R"({"a":"\"[["})", true, ""},
        {"at the limit", std::string(64, '[') + std::string(64, ']'), true, ""},
        {"one past the limit", std::string(65, '[') + std::string(65, ']'), false, "more than 64"},
        {"100000 levels", deep, false, "nested 100000 levels deep"},
        {"not JSON", "<html>", false, "parse error"},
        {"empty", "", false, "parse error"},
        {"cut short", R"({"a":[1,2)", false, "parse error"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto parsed = engine::parseJsonBounded(c.text, &error);
        EXPECT_EQ(parsed.has_value(), c.parses) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

}  // namespace
