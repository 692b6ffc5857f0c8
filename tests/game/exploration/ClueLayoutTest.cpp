// What the player has to read must be seen whole. At each supported screen, in every room
// where Mira walks, each clue and each item lying in the room (a reward included) must show
// whole, clear of the controls, at some place of the room's camera on her way, and no two of
// them may lie on each other. In every puzzle view each piece of the board (and what it shows
// once solved) lies inside the safe area, clear of the controls the view shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/film_player.hpp"
#include "engine/core/camera.hpp"
#include "engine/core/physics2d.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/Tappable.hpp"
#include "game/exploration/Character.hpp"
#include "game/exploration/Item.hpp"
#include "game/exploration/Passage.hpp"
#include "game/exploration/TheRoomManager.hpp"
#include "game/items/CollectionItem.hpp"
#include "game/scenery/PasswordDriven.hpp"
#include "tests/game/exploration/RoomWalk.hpp"

namespace exploretest {
namespace {

// The clues of each room, by their path in it: what the puzzles ask to be read. The seals of
// the puzzles' entries and the doors are looked for by name in every room.
const std::map<std::string, std::vector<std::string>> kClues = {
    {"hall", {"mosaic", "photo", "hall_clock"}},
    {"parlor", {"tuning_card"}},
    {"kitchen", {"recipe", "cook_note", "scale_note"}},
    {"dining", {"games_box", "cardrack", "sideboard"}},
    {"landing", {"portrait"}},
    {"nursery", {"wall_clock", "drawing", "sampler"}},
    {"workshop", {"clock_rings"}},
    {"attic", {"mirror", "cl_star_chart_watch"}},
    {"cellar", {"symbol_wall"}},
};

// Pixels a picture may run into a control: its own soft edge.
constexpr float kSlack = 3.0f;
constexpr float kCameraStep = 0.1f;

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::min(a.xMin(), b.xMin()), y0 = std::min(a.yMin(), b.yMin());
    const float x1 = std::max(a.xMax(), b.xMax()), y1 = std::max(a.yMax(), b.yMax());
    return {x0, y0, x1 - x0, y1 - y0};
}

// The share of the smaller rectangle that lies on the other one.
float OverlapShare(const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
    const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
    if (w <= 0 || h <= 0) return 0.0f;
    const float smaller = std::min(a.width * a.height, b.width * b.height);
    return smaller > 0 ? w * h / smaller : 0.0f;
}

bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin()) > kSlack &&
           std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin()) > kSlack;
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.xMin() >= outer.xMin() - kSlack && inner.yMin() >= outer.yMin() - kSlack &&
           inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

// The world bounds of everything drawn by an object and its children, shown or not yet; of
// its hit area where it is painted on the room's picture.
// A close-up's pictures stand beside its camera, far from the room: what the room shows of the
// object is the rest.
bool InACloseUp(const engine::GameObject& drawn, const engine::GameObject& o) {
    for (const engine::GameObject* p = &drawn; p != nullptr && p != &o; p = p->parent()) {
        if (p->parent() == nullptr) break;
        for (const engine::GameObject* sibling : p->parent()->children())
            if (sibling->getComponent<engine::Camera>() != nullptr) return true;
    }
    return false;
}

std::optional<engine::Rect> Drawn(const engine::GameObject& o) {
    std::optional<engine::Rect> out;
    for (const engine::SpriteRenderer* s :
         o.getComponentsInChildren<engine::SpriteRenderer>(true)) {
        if (!s->sprite || InACloseUp(s->gameObject(), o)) continue;
        const engine::Rect b = s->bounds();
        out = out ? Union(*out, b) : b;
    }
    const engine::Collider2D* hit = o.getComponent<engine::Collider2D>();
    if (out || hit == nullptr) return out;
    const engine::WorldShape shape = hit->worldShape();
    if (shape.isCircle)
        return engine::Rect{shape.center.x - shape.radius, shape.center.y - shape.radius,
                            2 * shape.radius, 2 * shape.radius};
    engine::Rect r{shape.points.front().x, shape.points.front().y, 0, 0};
    for (const engine::Vec2 p : shape.points) r = Union(r, {p.x, p.y, 0, 0});
    return r;
}

// A turned piece (a ring, a dial) at its upright size: its corners are not drawn.
engine::Rect Upright(const engine::SpriteRenderer& s) {
    const engine::Rect turned = s.bounds();
    const engine::Vec3 scale = s.gameObject().transform().lossyScale();
    const engine::Vec2 size = s.localSize();
    const float w = std::min(turned.width, std::abs(size.x * scale.x));
    const float h = std::min(turned.height, std::abs(size.y * scale.y));
    const engine::Vec2 c = turned.center();
    return {c.x - w / 2, c.y - h / 2, w, h};
}

engine::Rect ToScreen(const engine::Camera& camera, const engine::Rect& w) {
    const engine::Vec2 lo = camera.worldToScreen({w.xMin(), w.yMin(), 0});
    const engine::Vec2 hi = camera.worldToScreen({w.xMax(), w.yMax(), 0});
    return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x),
            std::abs(hi.y - lo.y)};
}

struct Control {
    std::string name;
    engine::Rect rect;
    bool inBar = false;
};

class ClueLayout : public RoomWalk {
  protected:
    // The controls a screen shows: every button of the sets, and the item-name banner, which
    // takes no tap but covers what is under it.
    std::vector<Control> Controls(std::initializer_list<const char*> sets) {
        std::vector<Control> out;
        for (const char* path : sets) {
            engine::GameObject* root = World().findObject(path, true);
            EXPECT_NE(root, nullptr) << path;
            if (root == nullptr) continue;
            for (engine::Graphic* g : root->getComponentsInChildren<engine::Graphic>(true)) {
                const engine::GameObject& o = g->gameObject();
                if (!g->raycastTarget || !o.activeSelf()) continue;
                out.push_back({o.name(), engine::PlaceUi(o).screenRect(),
                               std::string_view(path) == "/GameplayUI/Bar"});
            }
        }
        if (engine::GameObject* banner = World().findObject("/GameplayUI/Board", true))
            out.push_back({"banner", engine::PlaceUi(*banner).screenRect()});
        out.push_back({"caption line", CaptionLine()});
        return out;
    }

    static std::string PathOf(const engine::GameObject& o, const engine::GameObject& room) {
        std::string path = o.name();
        for (const engine::GameObject* p = o.parent(); p != nullptr && p != &room; p = p->parent())
            path = p->name() + "/" + path;
        return path;
    }

    // Whether `item` is the reward of the puzzle that `entry` leads into: it comes out of the
    // entry itself (the hatch under the clock).
    static bool RewardOf(const engine::GameObject& entry, const engine::GameObject& item) {
        const auto* into = entry.getComponent<game::ItemToPuzzleUI>();
        const auto* drawer = item.getComponentInParent<game::ClosetWithPasswordTracking>(true);
        return into != nullptr && drawer != nullptr && into->thisPassword &&
               into->thisPassword.get() == drawer->thisPassword.get();
    }

    static bool UnderABackdrop(const engine::GameObject& o) {
        for (const engine::GameObject* p = &o; p != nullptr; p = p->parent())
            if (p->getComponent<game::CloseUpBackdrop>() != nullptr) return true;
        return false;
    }
};

// Who a room shows to be read: its clues and every item lying in it, with their bounds.
struct Seen {
    std::string path;
    const engine::GameObject* object;
    engine::Rect world;
    bool clue = true;  // else an item lying there
};

TEST_P(ClueLayout, EveryClueAndItemInARoomShowsWholeClearOfTheControlsAndOfEachOther) {
    LaunchAtScreen();
    const std::vector<Control> controls = Controls({"/GameplayUI/NormalSet", "/GameplayUI/Common",
                                                    "/GameplayUI/Bar", "/GameplayCanvas/SafeArea"});
    ASSERT_GE(controls.size(), 8u) << "the bar and the buttons are not there";
    const engine::Rect safe = World().screen().safeArea();

    std::ostringstream report;
    std::set<std::string> roomsWithClues;
    const int rooms = ForEachWalkableRoom([&](game::Room& room) {
        engine::GameObject& root = room.gameObject();
        const std::string name = root.name();
        std::vector<Seen> things;
        if (auto it = kClues.find(name); it != kClues.end()) {
            roomsWithClues.insert(name);
            for (const std::string& path : it->second) {
                const engine::GameObject* o = root.find(path);
                ASSERT_NE(o, nullptr) << name << "/" << path;
                const auto drawn = Drawn(*o);
                ASSERT_TRUE(drawn) << name << "/" << path << " draws nothing";
                things.push_back({path, o, *drawn});
            }
        }
        std::vector<const engine::GameObject*> open{&root};
        while (!open.empty()) {
            const engine::GameObject* o = open.back();
            open.pop_back();
            for (const engine::GameObject* c : o->children()) open.push_back(c);
            const std::string& n = o->name();
            if (n != "seal" && !n.ends_with("_seal")) continue;
            if (const auto drawn = Drawn(*o)) things.push_back({PathOf(*o, root), o, *drawn});
        }
        // What lies off the room's picture is seen in a close-up of its own.
        const engine::GameObject* picture = root.findChild("background");
        ASSERT_NE(picture, nullptr);
        const engine::Rect wall = picture->getComponent<engine::SpriteRenderer>()->bounds();
        for (const game::CollectionItem* item :
             root.getComponentsInChildren<game::CollectionItem>(true)) {
            const engine::GameObject& o = item->gameObject();
            if (UnderABackdrop(o)) continue;
            const auto drawn = Drawn(o);
            if (drawn && Inside(*drawn, wall))
                things.push_back({PathOf(o, root), &o, *drawn, false});
        }

        for (std::size_t i = 0; i < things.size(); ++i) {
            for (std::size_t j = i + 1; j < things.size(); ++j) {
                const Seen& a = things[i];
                const Seen& b = things[j];
                // Items side by side in a drawer may touch; an item kept in a clue (a drawer in
                // the games box) lies in it by design.
                if (!a.clue && !b.clue) continue;
                if (a.object->isChildOf(*b.object) || b.object->isChildOf(*a.object)) continue;
                if (RewardOf(*a.object, *b.object) || RewardOf(*b.object, *a.object)) continue;
                if (OverlapShare(a.world, b.world) > 0.1f)
                    report << "\n  " << name << ": " << a.path << " lies on " << b.path;
            }
        }

        engine::Camera* camera = room.thisRoomCamera.get();
        game::Character* mira = room.CHARACTER();
        ASSERT_TRUE(camera && mira && mira->thisLimiSpaceLeft && mira->thisLimiSpaceRight);

        // Where she first stands she hides nothing to read or tap (a way out she may).
        const auto body = Drawn(mira->gameObject());
        ASSERT_TRUE(body);
        std::vector<Seen> hidden = things;
        for (const game::Tappable* t : root.getComponentsInChildren<game::Tappable>(true)) {
            const engine::GameObject& o = t->gameObject();
            if (dynamic_cast<const game::Passage*>(t) != nullptr || UnderABackdrop(o)) continue;
            if (std::any_of(things.begin(), things.end(),
                            [&](const Seen& s) { return s.object == &o; }))
                continue;
            if (const auto drawn = Drawn(o)) hidden.push_back({PathOf(o, root), &o, *drawn});
        }
        for (const Seen& s : hidden)
            if (OverlapShare(*body, s.world) > 0.1f)
                report << "\n  " << name << ": Mira arrives in front of " << s.path;

        const game::MoveCamera* follow = camera->getComponent<game::MoveCamera>();
        ASSERT_NE(follow, nullptr);
        const float from = follow->FollowX(mira->thisLimiSpaceLeft->position().x);
        const float to = follow->FollowX(mira->thisLimiSpaceRight->position().x);
        const engine::Vec3 home = camera->transform().position();
        std::vector<std::string> blockers(things.size());
        std::vector<bool> shown(things.size(), false);
        for (float x = from;; x = std::min(x + kCameraStep, to)) {
            camera->transform().setPosition({x, home.y, home.z});
            for (std::size_t i = 0; i < things.size(); ++i) {
                if (shown[i]) continue;
                const engine::Rect r = ToScreen(*camera, things[i].world);
                if (!Inside(r, safe)) continue;
                const auto hit =
                    std::find_if(controls.begin(), controls.end(),
                                 [&](const Control& c) { return Overlaps(r, c.rect); });
                if (hit == controls.end())
                    shown[i] = true;
                else
                    blockers[i] = hit->name;
            }
            if (x >= to) break;
        }
        camera->transform().setPosition(home);
        for (std::size_t i = 0; i < things.size(); ++i) {
            if (shown[i]) continue;
            report << "\n  " << name << "/" << things[i].path << " never shows whole"
                   << (blockers[i].empty() ? " on the screen" : ": under " + blockers[i]);
        }
    });
    EXPECT_GE(rooms, 13);
    EXPECT_EQ(roomsWithClues.size(), kClues.size());
    EXPECT_EQ(report.str(), "") << "at " << GetParam().name << ":";
}

TEST_P(ClueLayout, EveryPieceOfAPuzzleViewLiesInsideTheSafeAreaClearOfItsControls) {
    LaunchAtScreen();
    game::TheRoomManager* rooms = game::TheRoomManager::GetInstance();
    ASSERT_NE(rooms, nullptr);
    const engine::Rect safe = World().screen().safeArea();
    const engine::Rect whole{0, 0, World().screen().size().x, World().screen().size().y};
    std::ostringstream report;
    int views = 0;
    for (const auto& handle : rooms->ListAllRoom) {
        game::Room* view = handle.get();
        if (view == nullptr || view->CHARACTER() != nullptr) continue;
        rooms->Load(view);
        for (int i = 0; i < 300 && (rooms->CURRENT_ROOM() != view || rooms->isLoading); ++i)
            Frames(1);
        ASSERT_EQ(rooms->CURRENT_ROOM(), view);
        Frames(3);
        ++views;
        const std::vector<Control> controls =
            Controls({"/GameplayUI/PuzzleSet", "/GameplayUI/Common", "/GameplayUI/Bar",
                      "/GameplayCanvas/SafeArea"});
        const engine::Camera* camera = view->thisRoomCamera.get();
        ASSERT_NE(camera, nullptr);
        engine::GameObject& root = view->gameObject();
        for (const engine::SpriteRenderer* s :
             root.getComponentsInChildren<engine::SpriteRenderer>(true)) {
            const engine::GameObject& o = s->gameObject();
            // A film's pictures only pass through.
            if (!s->sprite || UnderABackdrop(o) || o.getComponentInParent<engine::FilmPlayer>(true))
                continue;
            const engine::Rect r = ToScreen(*camera, Upright(*s));
            if (!Overlaps(r, whole)) continue;  // parked out of sight until it is wanted
            const std::string where = "\n  " + root.name() + "/" + PathOf(o, root);
            // The board the pieces lie on (drawn first) may pass under the buttons at the top
            // and the bottom, never under the bar; so may what spans the view from side to
            // side (a ceiling). Something hung from above may run off the top.
            const bool span = r.xMin() < safe.xMin() && r.xMax() > safe.xMax();
            const bool base = s->sortingOrder <= 0 || span;
            const engine::Rect room{safe.x, safe.y, safe.width, whole.yMax() - safe.y + 1e6f};
            if (!base && !Inside(r, room)) {
                report << where << " runs off the safe area";
                continue;
            }
            const bool hung = r.yMax() > whole.yMax();
            for (const Control& c : controls) {
                if (span || (base && !c.inBar)) continue;
                // A rope to the ceiling passes under the buttons at the top.
                if (hung && !c.inBar && c.rect.yMin() > whole.center().y) continue;
                if (Overlaps(r, c.rect)) report << where << " lies under " << c.name;
            }
        }
    }
    EXPECT_GE(views, 30);
    EXPECT_EQ(report.str(), "") << "at " << GetParam().name << ":";
}

// Whatever a room holds out of sight, a mark at that edge of the screen says it goes on; at
// the wall, the mark of that side is gone.
TEST_P(ClueLayout, AMarkAtTheEdgeSaysARoomGoesOnWhereItHoldsMoreThanTheView) {
    LaunchAtScreen();
    engine::GameObject* left = World().findObject("/GameplayUI/NormalSet/MoreLeft", true);
    engine::GameObject* right = World().findObject("/GameplayUI/NormalSet/MoreRight", true);
    ASSERT_TRUE(left && right);
    const engine::Rect safe = World().screen().safeArea();
    std::ostringstream report;
    int withMore = 0;
    ForEachWalkableRoom([&](game::Room& room) {
        engine::GameObject& root = room.gameObject();
        const engine::Camera* camera = room.thisRoomCamera.get();
        ASSERT_NE(camera, nullptr);
        bool beyondLeft = false, beyondRight = false;
        for (const game::Tappable* t : root.getComponentsInChildren<game::Tappable>()) {
            const auto drawn = Drawn(t->gameObject());
            if (!drawn) continue;
            const engine::Rect r = ToScreen(*camera, *drawn);
            beyondLeft = beyondLeft || r.xMax() < safe.xMin();
            beyondRight = beyondRight || r.xMin() > safe.xMax();
        }
        withMore += beyondLeft || beyondRight;
        if (beyondLeft && !left->activeInHierarchy())
            report << "\n  " << root.name() << " goes on to the left with no mark";
        if (beyondRight && !right->activeInHierarchy())
            report << "\n  " << root.name() << " goes on to the right with no mark";

        game::Character* mira = room.CHARACTER();
        const engine::Vec2 start = mira->vPOS();
        mira->vPOS({mira->thisLimiSpaceLeft->position().x, start.y});
        Frames(150);
        if (left->activeInHierarchy())
            report << "\n  " << root.name() << " still marks its left at the left wall";
        mira->vPOS(start);
        Frames(150);
    });
    EXPECT_GE(withMore, 2) << "the yard and the hall hold more than a screen";
    EXPECT_EQ(report.str(), "") << "at " << GetParam().name << ":";
}

INSTANTIATE_TEST_SUITE_P(Supported, ClueLayout, kSupportedScreens, ScreenName);

}  // namespace
}  // namespace exploretest
