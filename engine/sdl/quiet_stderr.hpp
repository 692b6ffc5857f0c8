#pragma once

namespace engine {

// While it lives, what the process writes to standard error goes nowhere. Around the calls
// into the system's display and sound libraries, which print their own warnings (a missing
// sound card, a display server not running) before the game can say in one line what it
// does about it. Main thread only; nothing of the game may log meanwhile.
class QuietStderr {
  public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

}  // namespace engine
