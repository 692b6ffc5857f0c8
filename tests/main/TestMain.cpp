// Every test program's main: the services point at a local port where nothing listens, and a
// request for any other host fails the test that made it, so no run depends on the network
// being there or not.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/platform/http_client.hpp"

namespace {

constexpr const char* kRefusingAddress = "http://127.0.0.1:9/";

bool IsLocal(const std::string& host) {
    return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Inherited by the programs the tests start; a test that needs a server sets its own.
    for (const char* variable :
         {"OLDHOUSE_TIME_URL", "OLDHOUSE_PROMOTION_URL", "OLDHOUSE_ANALYTICS_URL"})
        setenv(variable, kRefusingAddress, 0);
    engine::SetHostGuard([](const std::string& host) -> std::string {
        if (IsLocal(host)) return {};
        ADD_FAILURE() << "a test asked for the outside host \"" << host << "\"";
        return "tests stay off the outside network";
    });
    return RUN_ALL_TESTS();
}
