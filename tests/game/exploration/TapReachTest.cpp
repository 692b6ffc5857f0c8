// Nothing the player taps in a room hides under the screen's controls. In every room of the
// house, at each supported screen and at every place the room's camera can come to (it follows
// Mira between her walking limits, as far as its view stays on the room's picture), each
// tappable collider whose middle is in the open view (the safe area left of the inventory bar)
// must keep a usable part free of the bar, the arrows and the top buttons. What has its middle
// under the bar's column or in a notch's margin while she walks is only passing into or out of
// the view: a step on shows it. Where the camera rests, at the two ends of its way, everything
// that shows is judged, half under the bar or not.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/camera.hpp"
#include "engine/core/physics2d.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/Tappable.hpp"
#include "game/exploration/Character.hpp"
#include "game/exploration/Item.hpp"
#include "game/exploration/TheRoomManager.hpp"
#include "tests/game/exploration/RoomWalk.hpp"

namespace exploretest {
namespace {

// A collider is reachable when its centre is free, or at least this share of what of it is on
// screen is: outside every control (a notch's margin still takes taps).
constexpr float kFreeShare = 0.4f;
// Where the camera is tried, in world units along the room.
constexpr float kCameraStep = 0.1f;
constexpr int kGrid = 24;

class TapReach : public RoomWalk {
  protected:
    // The screen rectangles of everything that takes a tap while a room is shown.
    std::vector<engine::Rect> Controls(std::initializer_list<const char*> sets = {
                                           "/GameplayUI/NormalSet", "/GameplayUI/Common",
                                           "/GameplayUI/Bar", "/GameplayCanvas/SafeArea"}) {
        std::vector<engine::Rect> rects;
        for (const char* path : sets) {
            engine::GameObject* root = World().findObject(path, true);
            EXPECT_NE(root, nullptr) << path;
            if (root == nullptr) continue;
            for (engine::Graphic* g : root->getComponentsInChildren<engine::Graphic>()) {
                if (g->raycastTarget && g->enabled() && g->gameObject().activeInHierarchy())
                    rects.push_back(engine::PlaceUi(g->gameObject()).screenRect());
            }
        }
        return rects;
    }

    // Every collider in the room the player can tap, also those shown only later (an open
    // cupboard's contents, the lit cellar's door). Close-ups' backdrops live in the close-up.
    static std::vector<engine::Collider2D*> Tappables(engine::GameObject& room) {
        std::vector<engine::Collider2D*> out;
        for (engine::Collider2D* c : room.getComponentsInChildren<engine::Collider2D>(true)) {
            const engine::GameObject& o = c->gameObject();
            if (c->isTrigger || o.layer() == engine::Physics2D::kIgnoreRaycastLayer) continue;
            if (o.getComponent<game::Tappable>() == nullptr) continue;
            if (o.getComponent<game::CloseUpBackdrop>() != nullptr) continue;
            out.push_back(c);
        }
        return out;
    }

    static std::string PathOf(const engine::GameObject& o, const engine::GameObject& room) {
        std::string path = o.name();
        for (const engine::GameObject* p = o.parent(); p != nullptr && p != &room; p = p->parent())
            path = p->name() + "/" + path;
        return path;
    }
};

// What a collider is to the player with the camera at one place.
enum class Seen { Off, Reachable, Covered };

TEST_P(TapReach, EveryTappableInTheOpenViewKeepsAPartFreeOfTheControls) {
    const Screen& screen = GetParam();
    LaunchAtScreen();
    std::vector<engine::Rect> controls = Controls();
    controls.push_back(CaptionLine());
    const std::vector<engine::Rect> bars = Controls({"/GameplayUI/Bar"});
    ASSERT_FALSE(bars.empty());
    ASSERT_GE(controls.size(), 7u) << "the bar and the buttons are not there";
    const engine::Rect safe = World().screen().safeArea();
    const engine::Rect whole{0, 0, World().screen().size().x, World().screen().size().y};
    auto free = [&](engine::Vec2 p) {
        if (!whole.contains(p)) return false;
        return std::none_of(controls.begin(), controls.end(),
                            [&](const engine::Rect& r) { return r.contains(p); });
    };
    // The open view: the safe area left of the bar. What has its middle beyond it is coming
    // into the view or leaving it, and the walk shows it.
    float barLeft = safe.xMax();
    for (const engine::Rect& r : bars) barLeft = std::min(barLeft, r.xMin());
    const engine::Rect view{safe.x, safe.y, barLeft - safe.x, safe.height};
    // `atRest`: the camera stays here (Mira stands at a wall), so whatever shows is judged.
    auto seen = [&](const engine::Camera& camera, const engine::WorldShape& shape, bool atRest) {
        engine::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        if (shape.isCircle) {
            lo = shape.center - engine::Vec2{shape.radius, shape.radius};
            hi = shape.center + engine::Vec2{shape.radius, shape.radius};
        } else {
            for (const engine::Vec2 p : shape.points) {
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
        }
        int shown = 0, open = 0;
        for (int gx = 0; gx < kGrid; ++gx) {
            for (int gy = 0; gy < kGrid; ++gy) {
                const engine::Vec2 w{lo.x + (hi.x - lo.x) * (gx + 0.5f) / kGrid,
                                     lo.y + (hi.y - lo.y) * (gy + 0.5f) / kGrid};
                if (!shape.contains(w)) continue;
                const engine::Vec2 p = camera.worldToScreen({w.x, w.y, 0});
                if (!whole.contains(p)) continue;
                ++shown;
                if (free(p)) ++open;
            }
        }
        const engine::Vec2 centre = (lo + hi) * 0.5f;
        const engine::Vec2 middle = camera.worldToScreen({centre.x, centre.y, 0});
        if (shown == 0 || (!atRest && !view.contains(middle))) return Seen::Off;
        if (free(middle)) return Seen::Reachable;
        return static_cast<float>(open) >= kFreeShare * static_cast<float>(shown) ? Seen::Reachable
                                                                                  : Seen::Covered;
    };

    std::ostringstream report;
    const int checkedRooms = ForEachWalkableRoom([&](game::Room& room) {
        game::Character* mira = room.CHARACTER();
        engine::Camera* camera = room.thisRoomCamera.get();
        ASSERT_NE(camera, nullptr);
        ASSERT_TRUE(mira->thisLimiSpaceLeft && mira->thisLimiSpaceRight);
        // Her last step may pass a limit by one frame's walk.
        const float overshoot = mira->fSpeed * static_cast<float>(options.dt);
        const float left = mira->thisLimiSpaceLeft->position().x - overshoot;
        const float right = mira->thisLimiSpaceRight->position().x + overshoot;
        const float origin = room.gameObject().transform().position().x;
        const engine::Vec3 home = camera->transform().position();

        const auto colliders = Tappables(room.gameObject());
        // The camera goes where its own follow sends it for Mira anywhere in her walk.
        const game::MoveCamera* follow = camera->getComponent<game::MoveCamera>();
        ASSERT_NE(follow, nullptr);
        const float from = follow->FollowX(left);
        const float to = follow->FollowX(right);
        const int steps = std::max(0, static_cast<int>(std::ceil((to - from) / kCameraStep)));
        auto cameraX = [&](int s) { return std::min(from + s * kCameraStep, to); };
        // track[i][s]: collider i with the camera at step s.
        std::vector<std::vector<Seen>> track(colliders.size());
        for (int s = 0; s <= steps; ++s) {
            camera->transform().setPosition({cameraX(s), home.y, home.z});
            for (std::size_t i = 0; i < colliders.size(); ++i)
                track[i].push_back(seen(*camera, colliders[i]->worldShape(), s == 0 || s == steps));
        }
        camera->transform().setPosition(home);

        for (std::size_t i = 0; i < colliders.size(); ++i) {
            const std::vector<Seen>& t = track[i];
            for (int s = 0; s <= steps; ++s) {
                if (t[static_cast<std::size_t>(s)] != Seen::Covered) continue;
                int e = s;
                while (e < steps && t[static_cast<std::size_t>(e + 1)] == Seen::Covered) ++e;
                report << "\n  " << room.gameObject().name() << "/"
                       << PathOf(colliders[i]->gameObject(), room.gameObject()) << " at "
                       << screen.name << ", camera x " << cameraX(s) - origin << " .. "
                       << cameraX(e) - origin;
                s = e;
            }
        }
    });
    EXPECT_GE(checkedRooms, 13);
    EXPECT_EQ(report.str(), "") << "covered by the controls:";
}

INSTANTIATE_TEST_SUITE_P(Supported, TapReach, kSupportedScreens, ScreenName);

}  // namespace
}  // namespace exploretest
