#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"

namespace game {

// The open or closed look of a piece of furniture (a leaf, a lock, a lid) and, with an id, its
// state kept in the preference store across runs. It does not react to taps: the furniture
// that holds it decides when it opens.
class Closet : public engine::ComponentT<Closet> {
  public:
    // What one state shows and how it sounds when entered.
    class ObjStatus {
      public:
        engine::Handle<engine::GameObject> objObjectStatus;
        std::vector<engine::Handle<engine::GameObject>> objShowing;
        engine::Handle<engine::AudioClip> auSound;

        bool isShowing() const;
        // Shows or hides this state's objects; entering it plays its sound once settled.
        void SetStatus(bool _status);
    };

    // Empty: the state is not kept. Unique in the game: closets share one store.
    std::string strID;
    ObjStatus thisOpenStatus;
    ObjStatus thisClosetatus;

    // Changes made before the scene has settled are silent and not stored. `_withSound` is
    // kept for callers; sounds follow the settle time only.
    void Open(bool _open, bool _withSound = true);
    void CloseOpen() { Open(!isOpening()); }
    bool isOpening() const { return thisOpenStatus.isShowing(); }
    bool isStotageState() const;
    void isStotageState(bool _open) const;
    // Authoring: moves each state's contents onto its status object, at depth 0.
    void ChangeObjHindingPos();

    // Takes the stored state, silently.
    void Awake() override;

    static void Reflect(engine::TypeBuilder<Closet>& t);
};

}  // namespace game
