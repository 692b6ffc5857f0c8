#pragma once

// End-to-end flows: the game as it ships (the program's own set-up) driven headless by the
// scripts beside a test, the way the game is driven from the command line.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/driver/driver.hpp"
#include "engine/driver/frontend.hpp"
#include "engine/driver/script.hpp"
#include "game/registry/GameSetup.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/ScopedEnv.hpp"
#include "tests/support/SourceTree.hpp"
#include "tests/support/TempDir.hpp"

namespace oldhouse_test {

class GameFlowTest : public ::testing::Test {
  protected:
    // `mode` "debug" runs the data manager's debug mode (every room open on the map).
    explicit GameFlowTest(std::filesystem::path scripts, std::string mode = "release")
        : scripts_(std::move(scripts)) {
        options.headless = true;
        options.mode = std::move(mode);
        options.dataDir = dataDir.path();
        options.seed = 7;
        driver = std::make_unique<engine::Driver>(options, frontend, game::MakeGameSetup());
        EXPECT_EQ(driver->launch(), "");
    }
    ~GameFlowTest() override { driver.reset(); }

    // The player starts the game again, on the same data folder with the options as they are
    // now (another screen, say).
    void Relaunch() {
        driver = std::make_unique<engine::Driver>(options, frontend, game::MakeGameSetup());
        ASSERT_EQ(driver->launch(), "");
    }

    // Runs NAME.script; the JSON lines it printed (state, list) are kept in `lines`.
    void Run(const std::string& name) {
        std::ifstream file(scripts_ / (name + ".script"));
        ASSERT_TRUE(file) << name;
        std::ostringstream out, err;
        engine::ScriptRunner runner(*driver, out, err);
        EXPECT_EQ(runner.run(file, name + ".script"), 0) << err.str() << out.str();
        std::istringstream printed(out.str());
        for (std::string line; std::getline(printed, line);)
            lines.push_back(nlohmann::json::parse(line, nullptr, false));
    }
    nlohmann::json LastState() const { return lines.empty() ? nlohmann::json() : lines.back(); }

    TempDataDir dataDir;
    engine::AppOptions options;
    engine::HeadlessFrontend frontend{1.0 / 60.0};
    std::unique_ptr<engine::Driver> driver;
    std::vector<nlohmann::json> lines;

  private:
    std::filesystem::path scripts_;
};

}  // namespace oldhouse_test
