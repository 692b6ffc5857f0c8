/*
 * Tests reachability in a coroutine that reports through the shared probe: a caller can poll
 * IsChecking and then read eSTATUS.
 */
#include "game/shell/Internet.hpp"

#include "engine/core/world.hpp"

namespace game {

bool Internet::isAvailable(const engine::World& _world) {
    return _world.app().IsReachable();
}

// The probe is taken by value, so the coroutine holds its own share; _world is only a reference
// and must outlive the routine.
engine::Routine Internet::IeChecking(std::shared_ptr<Internet> _probe,
                                     const engine::World& _world) {
    _probe->eSTATUS = STATUS::checking;
    _probe->isCheckingInternet = true;
    int attemptsLeft = 3;
    for (;;) {
        if (isAvailable(_world)) {
            _probe->eSTATUS = STATUS::ready;
            _probe->isCheckingInternet = false;
            co_return;
        }
        // Tests run at about 0, 1 and 2 seconds. The wait also follows the third failure, so
        // no_internet is set at about 3 seconds.
        --attemptsLeft;
        co_await engine::WaitRealSeconds{1.0f};
        if (attemptsLeft <= 0) {
            _probe->eSTATUS = STATUS::no_internet;
            _probe->isCheckingInternet = false;
            co_return;
        }
    }
}

const char* StatusName(Internet::STATUS _status) {
    switch (_status) {
        case Internet::STATUS::checking:
            return "checking";
        case Internet::STATUS::no_internet:
            return "no_internet";
        case Internet::STATUS::ready:
            return "ready";
    }
    return "?";
}

}  // namespace game
