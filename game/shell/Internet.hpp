#pragma once

#include <memory>

#include "engine/core/routine.hpp"

namespace engine {
class World;
}

namespace game {

// A connectivity probe: asks the device whether a network is reachable, a few times a
// second apart. It sends nothing over the network. Each check uses a new probe.
class Internet {
  public:
    // The numbers are fixed.
    enum class STATUS : int { checking = 0, no_internet = 1, ready = 2 };

    STATUS eSTATUS = STATUS::checking;

    // What the device reports now.
    static bool isAvailable(const engine::World& _world);

    // Ready at once when the network is reachable, else no_internet after three failed
    // tests a second of real time apart. Run it on a component; the probe is shared so that
    // the routine keeps it alive when its owner starts a newer check.
    static engine::Routine IeChecking(std::shared_ptr<Internet> _probe,
                                      const engine::World& _world);

    bool IsChecking() const { return isCheckingInternet; }

  private:
    bool isCheckingInternet = false;
};

const char* StatusName(Internet::STATUS _status);

}  // namespace game
