#pragma once

#include <vector>

#include "engine/core/camera.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/exploration/RaycastClicker.hpp"

namespace game {

// The notebook: pages turned by tapping its two corners; it grows as the story does. Opened from
// the inventory bar, closed by its button and by every room load.
class Mainbook : public engine::ComponentT<Mainbook> {
  public:
    // The first notebook created, while it lives.
    static inline engine::Handle<Mainbook> Instance;

    engine::Handle<engine::Camera> thisRoomCamera;
    RaycastClicker thisRaycastClicker;
    engine::Handle<engine::GameObject> objNextPage;
    engine::Handle<engine::GameObject> objPreviuosPage;
    std::vector<engine::Handle<engine::GameObject>> ListPage;
    engine::Handle<engine::AudioClip> auPage;
    int iIndexCurrentPage = 0;

    static bool IS_ACTIVE();
    // Shows or hides the live notebook and posts show_mainbook / hide_mainbook.
    static void IS_ACTIVE(bool _active);
    // Clamped to 0 .. page count (the count shows no page).
    void ShowPage(int _index);
    // Pages carrying a NotebookPage the story has not reached yet are passed over by the
    // page turns.
    bool IsWritten(int _index) const;
    int WrittenPageCount() const;

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<Mainbook>& t);

  private:
    int NextWrittenPage(int _from, int _step) const;

    // Opened through IS_ACTIVE since its object was made active. The first room load can
    // close the notebook before its start step has run; that step must then not close the
    // notebook the player has just opened.
    bool isOpenRequested = false;
};

}  // namespace game
