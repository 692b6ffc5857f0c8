#pragma once

#include "engine/core/camera.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "engine/ui/graphic.hpp"
#include "game/exploration/RaycastClicker.hpp"
#include "game/shell/TheTextStoryData.hpp"

namespace game {

class PlayFilm;

// A story picture: its lines one after another, a tap on the next-line target for each. After
// the last line the player goes back to the room the picture was opened from.
class PictureStory1 : public engine::ComponentT<PictureStory1> {
  public:
    engine::Handle<engine::Camera> thisCamera;
    RaycastClicker thisRaycastClicker;
    TheTextStoryData thisStoryData;
    engine::Handle<engine::Text> txtContent;
    engine::Handle<engine::GameObject> objButtonNext;

    void Update() override;
    virtual void SetInit();
    virtual void SetFinish();
    virtual void LoadPreviousRoom();

    void Awake() override;
    void OnEnable() override;

    static void Reflect(engine::TypeBuilder<PictureStory1>& t);

  protected:
    void ShowLine(const std::string& _line);
};

// A story picture whose last line plays a film instead of leading back.
class PictureStory2_Lorento : public engine::ComponentT<PictureStory2_Lorento, PictureStory1> {
  public:
    engine::Handle<PlayFilm> thisPlayFilm;
    engine::Handle<engine::GameObject> objBoardText;

    void SetInit() override;
    void SetFinish() override;

    static void Reflect(engine::TypeBuilder<PictureStory2_Lorento>& t);
};

}  // namespace game
