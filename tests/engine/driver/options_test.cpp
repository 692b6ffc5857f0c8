#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/driver/options.hpp"

namespace engine {
namespace {

OptionsResult parse(std::vector<std::string_view> args) {
    // The span only borrows the by-value vector, which stays alive until parseOptions has
    // returned.
    return parseOptions(std::span<const std::string_view>(args));
}

TEST(Options, DefaultsDescribeAWindowedReleaseRun) {
    OptionsResult r = parse({});
    ASSERT_TRUE(r.ok()) << r.error;
    const AppOptions& o = r.options;
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.mode, "release");
    EXPECT_EQ(o.screenW, 1280);
    EXPECT_EQ(o.screenH, 720);
    EXPECT_DOUBLE_EQ(o.dt, 1.0 / 60.0);
    EXPECT_FALSE(o.frames.has_value());
    EXPECT_FALSE(o.seed.has_value());
    // Without --safe-area the effective area falls back to the whole screen, here the default 1280
    // by 720 at the origin.
    EXPECT_EQ(o.effectiveSafeArea(), (PixelRect{0, 0, 1280, 720}));
}

TEST(Options, EveryOptionIsRead) {
    // The safe area has to fit the screen for this line to pass: 88 + 2224 = 2312, within the
    // width of 2400, and 0 + 1080 just reaches the height.
    OptionsResult r = parse({"--headless",     "--data-dir", "/tmp/d",   "--mode",    "debug",
                             "--scene",        "Gameplay",   "--screen", "2400x1080", "--safe-area",
                             "88,0,2224,1080", "--offline",  "--seed",   "42",        "--dt",
                             "0.02",           "--script",   "-",        "--frames",  "7",
                             "--screenshot",   "out.png"});
    ASSERT_TRUE(r.ok()) << r.error;
    const AppOptions& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/d"));
    EXPECT_EQ(o.mode, "debug");
    EXPECT_EQ(o.scene, "Gameplay");
    EXPECT_EQ(o.screenW, 2400);
    EXPECT_EQ(o.screenH, 1080);
    EXPECT_EQ(o.effectiveSafeArea(), (PixelRect{88, 0, 2224, 1080}));
    EXPECT_TRUE(o.offline);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_DOUBLE_EQ(o.dt, 0.02);
    EXPECT_EQ(o.script, "-");
    EXPECT_EQ(o.frames, 7);
    EXPECT_EQ(o.screenshot, std::filesystem::path("out.png"));
}

TEST(Options, ValuesMayFollowAnEqualsSign) {
    OptionsResult r = parse({"--screen=800x600", "--frames=0", "--mode=debug", "--lang=DE"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.lang, "de");
    EXPECT_EQ(r.options.screenW, 800);
    EXPECT_EQ(r.options.frames, 0);
    EXPECT_EQ(r.options.mode, "debug");
}

TEST(Options, BadLinesAreRefusedWithAMessage) {
    struct Case {
        std::vector<std::string_view> args;
        std::string_view mentions;
    };
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--mode", "cheat"}, "--mode"},
        {{"--mode"}, "--mode"},
        {{"--screen", "1280"}, "--screen"},
        {{"--screen", "0x720"}, "--screen"},
        {{"--screen", "12a0x720"}, "--screen"},
        {{"--safe-area", "1,2,3"}, "--safe-area"},
        {{"--safe-area", "0,0,0,720"}, "--safe-area"},
        {{"--safe-area", "100,0,1280,720"}, "inside the screen"},
        {{"--safe-area", "2147483647,0,10,10"}, "--safe-area"},  // x + w would overflow
        {{"--safe-area", "0,2147483647,10,10"}, "--safe-area"},
        {{"--safe-area", "0,0,16385,10"}, "--safe-area"},
        {{"--seed", "-1"}, "--seed"},
        {{"--dt", "0"}, "--dt"},
        {{"--dt", "nan"}, "--dt"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "3.5"}, "--frames"},
        {{"--frames", "1000001"}, "from 0 to 1000000"},
        {{"--frames", "9223372036854775807"}, "from 0 to 1000000"},
        {{"--script"}, "--script"},
        {{"--headless=yes"}, "unknown option"},
        {{"--scene", "../../etc/passwd"}, "--scene"},
        {{"--scene", "Menu/Sub"}, "--scene"},
        {{"--lang", "../de"}, "--lang"},
        {{"--lang", ""}, "--lang"},
    };
    for (const Case& c : cases) {
        OptionsResult r = parse(c.args);
        EXPECT_FALSE(r.ok()) << c.args[0];
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
    }
}

TEST(Options, SafeAreaIsCheckedAgainstTheScreenGivenAfterIt) {
    // The rectangle does not fit the default screen, so it passes only if the check waits until
    // the later --screen has been read.
    EXPECT_TRUE(parse({"--safe-area", "0,0,2000,1000", "--screen", "2000x1000"}).ok());
    EXPECT_FALSE(parse({"--safe-area", "0,0,2000,1000"}).ok());
}

}  // namespace
}  // namespace engine
