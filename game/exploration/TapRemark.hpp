#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// The line a tappable thing says on the note board. Beside a plain Item it is a prop of the
// set dressing that says it on every tap and gives nothing; beside anything else it says why a
// tap cannot do the main thing ("The hands are missing."). Never tappable itself.
class TapRemark : public engine::ComponentT<TapRemark> {
  public:
    std::string strText;
    // Said once it has done its main thing for good and a tap has nothing left to do.
    std::string strDoneText;

    // The object's own remark, else `_fallback`; nothing when both are empty.
    static void Say(const engine::GameObject& _object, const std::string& _fallback);
    // The object's done remark; nothing without one.
    static void SayDone(const engine::GameObject& _object);
    // Whether the object has a remark of its own.
    static bool Has(const engine::GameObject& _object);

    static void Reflect(engine::TypeBuilder<TapRemark>& t);
};

}  // namespace game
