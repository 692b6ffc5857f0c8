#pragma once

namespace engine {

// SDL itself, for the program's lifetime. The window, the renderer and the sound start and
// stop the subsystems they use; this starts SDL's core and, when the program is done, ends
// whatever of SDL is left.
class SdlSystem {
  public:
    SdlSystem();
    ~SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;
};

}  // namespace engine
