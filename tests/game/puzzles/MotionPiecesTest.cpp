/*
 * Checks the small parts that puzzles are built from: gliding, dragging and turning objects, angle
 * helpers, a drawn line, linked slots and grid points. The tests put objects into a small world
 * and compare the resulting transforms and flags with values worked out by hand. Movers and dials
 * are plain objects driven by direct calls, so a test picks the time step or frame count itself.
 * Parts attached to game objects are created inside a BuildScope and then run by world.step(),
 * which has to come before the checks on what they do at start or per frame.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/camera.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/render/line_renderer.hpp"
#include "game/puzzles/DrawLineRenderder.hpp"
#include "game/puzzles/MovingObj.hpp"
#include "game/puzzles/MovingObjWithDrag.hpp"
#include "game/puzzles/Password.hpp"
#include "game/puzzles/Point.hpp"
#include "game/puzzles/PointPos.hpp"
#include "game/puzzles/PuzzleAngles.hpp"
#include "game/puzzles/RotateObj.hpp"
#include "game/puzzles/RotateObjWithDrag.hpp"

namespace {

using engine::Vec2;
using engine::Vec3;

// A world with a camera at the origin that shows 10 units of height on a 1000 x 1000 screen,
// so one unit is 100 pixels and the screen's centre is the world's origin.
class MotionTest : public ::testing::Test {
  protected:
    MotionTest() : world(std::make_unique<engine::FixedStepClock>(0.1)) {
        world.screen().setSize(1000, 1000);
        engine::World::BuildScope build(world);
        engine::GameObject& cam = world.createObject("cam");
        cam.transform().setPosition({0, 0, -10});
        camera = &cam.addComponent<engine::Camera>();
        // This is half the visible height, so y runs from -5 to 5 on screen; the pointer positions
        // used below stay inside that range or go past it on purpose.
        camera->orthographicSize = 5.0f;
    }
    // The world owns the object. Several tests ask for the same name again and again, so work
    // through the returned reference and not through a lookup by name.
    engine::Transform& Object(const char* name, Vec3 at) {
        engine::Transform& t = world.createObject(name).transform();
        t.setPosition(at);
        return t;
    }
    // Injects a move without a press, which is why the tests call BeginDrag or Grab themselves.
    // The point goes through the camera to screen pixels, so the dragging code must be given this
    // same camera to get the world point back.
    void PointerAtWorld(Vec2 point) {
        world.input().injectPointerMove(camera->worldToScreen({point.x, point.y, 0}));
    }

    engine::World world;
    engine::Camera* camera = nullptr;
};

TEST_F(MotionTest, MovingObjGlidesAndLandsExactlyOnItsTarget) {
    struct Case {
        Vec3 start;
        Vec2 target;
        float speed, dt;
        Vec2 after;
        bool moving;
    };
    // The step is speed times dt. From (0, 0) to (3, 4) at speed 10 and dt 0.1 it is 1 unit out of
    // 5, which gives (0.6, 0.8). Once the step equals or exceeds the distance left, the piece is
    // put on the target instead of passing it.
    const Case cases[] = {
        {{1, 1, 0}, {1, 1}, 5, 0.1f, {1, 1}, false},               // already there: stops at once
        {{0, 0, 0}, {0.3f, 0.4f}, 10, 0.1f, {0.3f, 0.4f}, false},  // step 1 > 0.5 left
        {{0, 0, 0}, {0.3f, 0.4f}, 5, 0.1f, {0.3f, 0.4f}, false},   // step equals distance
        {{0, 0, 0}, {3, 4}, 10, 0.1f, {0.6f, 0.8f}, true},         // one unit along the line
        {{0, 0, 0}, {3, 4}, -10, 0.1f, {-0.6f, -0.8f}, true},      // a negative speed backs off
        {{2, 0, 7}, {2, 0}, 1, 0.1f, {2, 0}, false},               // z is put to 0 whatever it was
    };
    for (const Case& c : cases) {
        engine::Transform& t = Object("piece", c.start);
        game::MovingObj m;
        m.fSpeed = c.speed;
        m.Init(&t);
        m.MoveTo(c.target);
        m.Advance(c.dt);
        EXPECT_NEAR(t.position().x, c.after.x, 1e-5f) << c.target.x << "," << c.target.y;
        EXPECT_NEAR(t.position().y, c.after.y, 1e-5f);
        EXPECT_EQ(t.position().z, 0.0f);
        EXPECT_EQ(m.isMoving, c.moving);
        // Arrival is compared exactly, without a tolerance: the last move has to assign the target
        // itself, not add a rounded step to the old position.
        if (!c.moving) {
            EXPECT_EQ(m.vCurrentPos(), c.target);
        }
    }
}

TEST_F(MotionTest, MovingObjKeepsGoingToANewTargetAndIdlesWhenNotMoving) {
    engine::Transform& t = Object("piece", {0, 0, 0});
    game::MovingObj m;
    m.fSpeed = 1;
    m.Init(&t);
    // No target has been set yet, so Advance must leave the piece where Init found it.
    m.Advance(1.0f);
    EXPECT_EQ(t.position(), Vec3(0, 0, 0));
    m.MoveTo({4, 0});
    m.Advance(1.0f);
    m.MoveTo({1, 3});  // changes course
    // The piece is at (1, 0) when the course changes, so 3 units remain and three calls of 1 unit
    // are enough. The cap of 10 ends the loop if the piece never arrives.
    for (int i = 0; i < 10 && m.isMoving; ++i) m.Advance(1.0f);
    EXPECT_FALSE(m.isMoving);
    EXPECT_EQ(m.vCurrentPos(), Vec2(1, 3));
}

TEST_F(MotionTest, DraggedObjectFollowsThePointerOnOneAxisBetweenItsMarkers) {
    struct Case {
        game::MovingObjWithDrag::DIRECTION axis;
        Vec2 grab, to;
        Vec3 expected;
    };
    using D = game::MovingObjWithDrag::DIRECTION;
    // The object stands at (0, 0, 2) with markers at -2 and 2 on both axes; grabbed a little
    // off its centre, the offset is kept.
    const Case cases[] = {
        {D::horizotal, {0.5f, 0.2f}, {1.5f, 3.0f}, {1.0f, 0, 2}},
        {D::horizotal, {0.5f, 0.2f}, {4.0f, -1.0f}, {2.0f, 0, 2}},   // past the right marker
        {D::horizotal, {0.5f, 0.2f}, {-9.0f, 0.2f}, {-2.0f, 0, 2}},  // past the left one
        {D::vertical, {0.5f, 0.2f}, {3.0f, 1.2f}, {0, 1.0f, 2}},
        {D::vertical, {0.5f, 0.2f}, {0.0f, -4.0f}, {0, -2.0f, 2}},
    };
    engine::Transform& low = Object("min", {-2, -2, 0});
    engine::Transform& high = Object("max", {2, 2, 0});
    for (const Case& c : cases) {
        engine::Transform& t = Object("sheet", {0, 0, 2});
        game::MovingObjWithDrag drag;
        drag.eDirction = c.axis;
        drag.thisTran = &t;
        drag.thisCamera = camera;
        drag.tranLimit_min = &low;
        drag.tranLimit_max = &high;
        drag.RememberStart();
        PointerAtWorld(c.grab);
        // BeginDrag keeps the pointer's distance from the object, so the object doesn't jump to
        // the pointer. Grabbed at x 0.5, a pointer at 1.5 gives 1.0, and one at 4.0 gives 3.5,
        // which the marker cuts to 2. The other axis stays at 0 however far the pointer strays.
        drag.BeginDrag();
        EXPECT_NEAR(drag.vOffset.x, c.grab.x, 1e-4f);
        EXPECT_EQ(drag.vInput, Vec2(0, 0));
        PointerAtWorld(c.to);
        drag.Drag();
        EXPECT_NEAR(t.position().x, c.expected.x, 1e-4f) << c.to.x << "," << c.to.y;
        EXPECT_NEAR(t.position().y, c.expected.y, 1e-4f) << c.to.x << "," << c.to.y;
        // Depth must survive the drag, although the markers and the pointer's point lie at z 0.
        EXPECT_EQ(t.position().z, 2.0f);
    }
    // A marker moved later bounds the next drag.
    engine::Transform& t = Object("sheet", {0, 0, 0});
    game::MovingObjWithDrag drag;
    drag.thisTran = &t;
    drag.thisCamera = camera;
    drag.tranLimit_min = &low;
    drag.tranLimit_max = &high;
    PointerAtWorld({0, 0});
    drag.BeginDrag();
    // The marker moves between BeginDrag and Drag, so the bound has to be read while dragging and
    // not copied at the grab. With no offset the pointer asks for x = 3 and gets 1. The axis is
    // left at its default, which this check needs to be the horizontal one.
    high.setPosition({1, 2, 0});
    PointerAtWorld({3, 0});
    drag.Drag();
    EXPECT_NEAR(t.position().x, 1.0f, 1e-4f);
}

TEST(PuzzleAngles, WholeDegreesRoundToEvenAndWrap) {
    // Rounding comes before wrapping: 359.6 becomes 360 and then 0, and 720.6 becomes 721 and then
    // 1. Halves go to the even neighbour, so 1.5 and 2.5 both give 2. Negative angles are brought
    // into 0 to 359, so -90 gives 270.
    const std::pair<float, int> cases[] = {{359.6f, 0},   {0.5f, 0},  {1.5f, 2},   {2.5f, 2},
                                           {-0.4f, 0},    {-90, 270}, {720.6f, 1}, {359.4f, 359},
                                           {180.5f, 180}, {45, 45}};
    for (auto [degrees, whole] : cases) EXPECT_EQ(game::AngleZ360(degrees), whole) << degrees;
}

TEST_F(MotionTest, ADialIsCorrectWithinItsToleranceEitherWay) {
    // The tolerance is exclusive and measured across the wrap at 0: 351 is 9 degrees away and
    // passes, while 10 and 350 are exactly 10 away and fail.
    const std::pair<float, bool> cases[] = {{0, true},      {9, true},    {351, true},
                                            {10, false},    {350, false}, {9.4f, true},
                                            {350.6f, true}, {180, false}};
    engine::Transform& t = Object("dial", {0, 0, 0});
    for (auto [degrees, correct] : cases) {
        t.setEulerZ(degrees);
        EXPECT_EQ(game::RotateObjWithDrag::IsCorrectAngle(&t, 10.0f), correct) << degrees;
    }
}

TEST_F(MotionTest, RotateObjTurnsOneStepAtATimeAndLandsExactly) {
    struct Case {
        float step, from;
        bool clockDir;
        float to;
    };
    // A true clockDir adds the step and false subtracts it, with the result wrapped: 300 + 60 ends
    // at 0, and 10 - 45 = -35 ends at 325.
    const Case cases[] = {{45, 0, true, 45},
                          {90, 0, false, 270},
                          {60, 300, true, 0},
                          {90, 270, true, 0},
                          {45, 10, false, 325}};
    for (const Case& c : cases) {
        engine::Transform& t = Object("ring", {0, 0, 0});
        t.setEulerZ(c.from);
        game::RotateObj rotate(c.step);
        rotate.fSpeed = 0.3f;
        rotate.Rotate(&t, c.clockDir);
        EXPECT_TRUE(rotate.isAllowRotate);
        // Asks for the opposite direction while the first turn is running. If this call were
        // accepted, a ring going from 0 to 270 would head for 90 and fail the checks against c.to.
        rotate.Rotate(&t, !c.clockDir);  // dropped: the turn in progress goes on
        int frames = 0;
        float last = c.from;
        // isAllowRotate stays true while a turn is running and ends the loop on arrival; the cap
        // of 200 frames stops a turn that never settles.
        while (rotate.isAllowRotate && frames < 200) {
            rotate.Advance();
            // Every frame goes the short way toward the target, never past it.
            EXPECT_LE(std::fabs(engine::deltaAngle(t.eulerZ(), c.to)),
                      std::fabs(engine::deltaAngle(last, c.to)) + 1e-3f);
            last = t.eulerZ();
            ++frames;
        }
        EXPECT_FALSE(rotate.isAllowRotate);
        // More than one frame proves that the ring turns gradually. The exact comparison after it
        // requires the last frame to set the wrapped target angle, so 360 has to read as 0.
        EXPECT_GT(frames, 1);
        EXPECT_EQ(t.eulerZ(), c.to) << c.from << " by " << c.step;
        EXPECT_EQ(game::RotateObj::GetAngleZ360(&t), static_cast<int>(c.to));
    }
}

TEST_F(MotionTest, RandomAnglesStayOnTheirGrid) {
    // The generator is shared, so seeding it makes the draws below repeatable.
    engine::random().seed(3);
    engine::Transform& t = Object("tile", {0, 0, 0});
    const game::RotateObj rotate(45);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        rotate.SetRandomZAngle(&t);
        // The remainder is taken on the rounded whole degree, so a small float error in the stored
        // angle can't upset it.
        const int a = game::AngleZ360(&t);
        EXPECT_EQ(a % 45, 0);
        seen.insert(a);
    }
    // k = 0..9 at 45 degrees: eight angles, 0 among them (k = 0 and 8).
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_TRUE(seen.count(0));
    for (int i = 0; i < 400; ++i) {
        // The dial's random angle has no grid, but it starts at 10, so a shuffled dial doesn't
        // land on 0 to 9.
        game::RotateObjWithDrag::SetRandomAngleZ(&t);
        const int a = game::AngleZ360(&t);
        EXPECT_GE(a, 10);
        EXPECT_LE(a, 359);
    }
}

TEST_F(MotionTest, ADialFollowsTheFingerAroundItsCentreKeepingTheGrabAngle) {
    engine::Transform& dial = Object("dial", {1, 1, 0});
    dial.setEulerZ(30);
    game::RotateObjWithDrag drag;
    // Grabbed straight to the right of its centre, then the finger goes a quarter turn round.
    PointerAtWorld({3, 1});
    drag.Grab(&dial, camera);
    EXPECT_EQ(drag.thisTran(), &dial);
    // The offset is the dial's angle minus the finger's angle around the centre. From (1, 1) the
    // point (3, 1) lies at 0 degrees, so the offset is 30 - 0.
    EXPECT_NEAR(drag.angleOffset, 30.0f, 1e-3f);
    PointerAtWorld({1, 3});
    drag.RotateObj(&dial);
    EXPECT_NEAR(dial.eulerZ(), 120.0f, 1e-3f);
    // Straight below the centre is 270 degrees, and 270 + 30 = 300. The finger is now 3 units away
    // instead of 2, which must not matter.
    PointerAtWorld({1, -2});
    drag.RotateObj(&dial);
    EXPECT_NEAR(dial.eulerZ(), 300.0f, 1e-3f);
}

TEST_F(MotionTest, TheLineRunsThroughItsCornersToTheLooseEnd) {
    engine::GameObject* object = nullptr;
    game::DrawLineRenderder* draw = nullptr;
    {
        engine::World::BuildScope build(world);
        object = &world.createObject("line");
        object->addComponent<engine::LineRenderer>();
        draw = &object->addComponent<game::DrawLineRenderder>();
    }
    engine::LineRenderer* line = object->getComponent<engine::LineRenderer>();
    // The renderer has to be found by the time the scope has closed, before the first step.
    ASSERT_EQ(draw->thisLineRender.get(), line);
    // Gives the renderer points of its own, so that the first step has something to clear.
    line->setPositionCount(4);
    world.step();  // it starts hidden
    EXPECT_EQ(line->positionCount(), 0);

    draw->AddPos({0, 0});
    draw->AddPos({1, 2});
    draw->vINPUT_POS({3, 1});
    world.step();
    // Two corners plus the loose end make three points, all drawn at z -1. iTotalPos counts the
    // corners alone and stays at 2.
    ASSERT_EQ(line->positionCount(), 3);
    EXPECT_EQ(line->getPosition(0), Vec3(0, 0, -1));
    EXPECT_EQ(line->getPosition(1), Vec3(1, 2, -1));
    EXPECT_EQ(line->getPosition(2), Vec3(3, 1, -1));
    EXPECT_EQ(draw->iTotalPos(), 2);

    // Hiding also forgets the corners, so the next line starts from nothing.
    draw->Hide();
    world.step();
    EXPECT_EQ(line->positionCount(), 0);
    EXPECT_EQ(draw->iTotalPos(), 0);
}

TEST_F(MotionTest, SlotsKnowTheirNeighboursAndPointsJoinTheirBoard) {
    using SIDE = game::PointPos::NEIBOUGHT;
    // A 2 x 2 board: a b over c d.
    std::map<std::string, game::PointPos*> slot;
    {
        engine::World::BuildScope build(world);
        // The slots stand in one row at x 0 to 3, although their links describe a square.
        // Neighbours must therefore come from the links set below and not from positions.
        float x = 0;
        for (const char* name : {"a", "b", "c", "d"}) {
            engine::GameObject& o = world.createObject(name);
            o.transform().setPosition({x, 0, 0});
            slot[name] = &o.addComponent<game::PointPos>();
            x += 1;
        }
    }
    slot["a"]->thisPointPos_Right = slot["b"];
    slot["a"]->thisPointPos_Bellow = slot["c"];
    slot["b"]->thisPointPos_Left = slot["a"];
    slot["b"]->thisPointPos_Bellow = slot["d"];
    slot["c"]->thisPointPos_Above = slot["a"];
    slot["c"]->thisPointPos_Right = slot["d"];
    slot["d"]->thisPointPos_Above = slot["b"];
    slot["d"]->thisPointPos_Left = slot["c"];
    struct Case {
        const char* from;
        SIDE side;
        const char* to;  // nullptr at the edge
    };
    const Case cases[] = {{"a", SIDE::right, "b"},     {"a", SIDE::bellow, "c"},
                          {"a", SIDE::left, nullptr},  {"a", SIDE::above, nullptr},
                          {"d", SIDE::above, "b"},     {"d", SIDE::left, "c"},
                          {"d", SIDE::right, nullptr}, {"c", SIDE::bellow, nullptr}};
    for (const Case& c : cases)
        EXPECT_EQ(slot[c.from]->GetNeighbour(c.side), c.to ? slot[c.to] : nullptr)
            << c.from << " " << static_cast<int>(c.side);
    // vPOS is checked after a step; d is the fourth slot made, so it stands at x 3.
    world.step();
    EXPECT_EQ(slot["d"]->vPOS(), Vec2(3, 0));
}

// A puzzle that collects its grid's points.
class GridPuzzle : public engine::ComponentT<GridPuzzle, game::Password>, public game::PointBoard {
  public:
    // Plain pointers to components that live in the world; the puzzle doesn't own them.
    std::vector<game::Point*> points;
    void AddPoint(game::Point* _point) override { points.push_back(_point); }
};

TEST_F(MotionTest, GridPointsRegisterWithTheirPuzzleWhenTheyStart) {
    GridPuzzle* puzzle = nullptr;
    game::Point* stone = nullptr;
    {
        engine::World::BuildScope build(world);
        puzzle = &world.createObject("p_grid").addComponent<GridPuzzle>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& o = world.createObject("pt" + std::to_string(i));
            o.transform().setPosition({static_cast<float>(i), 2, 0});
            auto& p = o.addComponent<game::Point>();
            // The point reports to this board when it starts, so the link has to be set before
            // world.step().
            p.thisPuzzle = puzzle;
            p.ix = i;
            p.iy = 1;
            p.isStone = i == 2;
            if (i == 2) stone = &p;
        }
    }
    world.step();
    // Exactly three entries means that no point registered twice. The stone's vPOS is its place in
    // the world, (2, 2), and is separate from its grid indices, 2 and 1.
    ASSERT_EQ(puzzle->points.size(), 3u);
    EXPECT_EQ(stone->vPOS(), Vec2(2, 2));
    EXPECT_TRUE(stone->IS_STONE());
    EXPECT_EQ(stone->iX(), 2);
}

}  // namespace
