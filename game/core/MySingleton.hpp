#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/world.hpp"

namespace game {

// Base of the manager components: one live instance per T, reachable from anywhere.
//
//   class TheRoomManager : public MySingleton<TheRoomManager> {
//       void Awake() override { MySingleton::Awake(); /* own set-up */ }
//   };
//
// A second T created while one is alive destroys its own object (at the end of the frame)
// and leaves the first in place, state and all.
template <class T>
class MySingleton : public engine::ComponentT<T> {
  public:
    // Keep this object across scene changes; set when the scene is authored.
    bool isDontDestroyMe = false;

    // The live instance, or nullptr once its object (or the component) has been destroyed.
    // Use it at once; don't keep the pointer across frames.
    static T* GetInstance() { return static_cast<T*>(_instance.get()); }

    void Awake() override {
        T* self = static_cast<T*>(this);
        const T* live = GetInstance();
        if (live != nullptr && live != self) {
            engine::Destroy(this->gameObject());
            return;
        }
        _instance = self;
        if (isDontDestroyMe) this->gameObject().dontDestroyOnLoad();
    }

  protected:
    MySingleton() = default;
    MySingleton(const MySingleton&) = default;

  private:
    // A handle, so an instance whose object is gone reads as none rather than dangling. Typed
    // as Component because Handle<T> wants T complete, which it is not here; only a T is
    // ever stored.
    static inline engine::Handle<engine::Component> _instance;
};

}  // namespace game
