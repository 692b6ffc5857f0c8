#include "game/core/TheEventManager.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace game {
// The hub only passes these along; tests need complete types only to take their address.
class Room {};
class Password {};
struct CollectionItemData {};
class ItemPartManager {};
class ItemCameraControl {};
}  // namespace game

namespace {

using game::TheEventManager;
using GE = TheEventManager::GAME_EVENTS;

// Shared by all listeners and cleared before each test. It has no lock, so nothing may post while
// the threads of the concurrency test are running.
std::vector<std::string> gLog;

struct Listener {
    std::string name;

    // Logs the name and the event's number: listener a hearing reset_game writes "a:5".
    void OnGame(GE e) { gLog.push_back(name + ":" + std::to_string(static_cast<int>(e))); }
    void OnGameOther(GE) { gLog.push_back(name + ":other"); }
    // The handler keeps the address of this listener, so the listener must neither move nor end
    // while it is registered.
    TheEventManager::GameEvent Handler() { return {this, &Listener::OnGame}; }
};

class EventHubTest : public ::testing::Test {
  protected:
    void SetUp() override { gLog.clear(); }
    // Every test takes out what it put in; a leftover means Remove missed something.
    void TearDown() override {
        // The channels are static, so a handler left behind would point at a dead local and be
        // called by a later test.
        EXPECT_EQ(TheEventManager::OnGameEvent.Count(), 0u);
        EXPECT_EQ(TheEventManager::OnRoomEvent.Count(), 0u);
        EXPECT_EQ(TheEventManager::OnPasswordEvent.Count(), 0u);
        EXPECT_EQ(TheEventManager::OnCollectionItem.Count(), 0u);
        EXPECT_EQ(TheEventManager::OnItemPartManager.Count(), 0u);
        EXPECT_EQ(TheEventManager::OnItemCameraEvent.Count(), 0u);
    }
};

TEST_F(EventHubTest, HandlersRunOnceEachInRegistrationOrder) {
    Listener a{"a"}, b{"b"}, c{"c"};
    // The order b, a, c differs from both the names and the declarations, so the log can match
    // only if registration order is kept.
    for (Listener* l : {&b, &a, &c}) TheEventManager::OnGameEvent.Add(l->Handler());

    TheEventManager::PostGameEvent(GE::reset_game);
    EXPECT_EQ(gLog, (std::vector<std::string>{"b:5", "a:5", "c:5"}));

    for (Listener* l : {&a, &b, &c}) TheEventManager::OnGameEvent.Remove(l->Handler());
    gLog.clear();
    TheEventManager::PostGameEvent(GE::reset_game);
    EXPECT_TRUE(gLog.empty());
}

TEST_F(EventHubTest, RemoveTakesOutTheLastRegistrationOnly) {
    Listener a{"a"}, b{"b"};
    auto& channel = TheEventManager::OnGameEvent;
    channel.Add(a.Handler());
    channel.Add(b.Handler());
    channel.Add(a.Handler());

    struct Step {
        std::vector<std::string> expected;
    };
    // Each removal of a, then a post: the later copy goes first, the extra removal is a no-op.
    const std::vector<Step> steps = {
        {{"a:0", "b:0"}},
        {{"b:0"}},
        {{"b:0"}},
    };
    // The channel starts as a, b, a. The first removal leaves a, b and the second leaves b. The
    // third finds no a and must not touch b.
    for (const Step& step : steps) {
        channel.Remove(a.Handler());
        gLog.clear();
        TheEventManager::PostGameEvent(GE::show_popup);
        EXPECT_EQ(gLog, step.expected);
    }
    channel.Remove(b.Handler());
}

struct Base {
    virtual ~Base() = default;
    virtual void OnGame(GE) { gLog.push_back("base"); }
};
struct Padding {
    virtual ~Padding() = default;
    int filler = 0;
};
// Base is not the first base, so a Base* differs from a Derived* to the same object.
struct Derived : Padding, Base {
    void OnGame(GE) override { gLog.push_back("derived"); }
    void OnConst(GE) const { gLog.push_back("const"); }
};

TEST_F(EventHubTest, HandlersAreEqualBySameObjectAndSameMethod) {
    using H = TheEventManager::GameEvent;
    Listener a{"a"}, b{"b"};
    Derived d;
    const Derived& cd = d;

    EXPECT_EQ(H(&a, &Listener::OnGame), H(&a, &Listener::OnGame));
    EXPECT_NE(H(&a, &Listener::OnGame), H(&b, &Listener::OnGame));
    EXPECT_NE(H(&a, &Listener::OnGame), H(&a, &Listener::OnGameOther));
    // &d and the cast pointer hold different addresses, so they compare equal only if the object
    // is converted to the method's own class first.
    EXPECT_EQ(H(&d, &Base::OnGame), H(static_cast<Base*>(&d), &Base::OnGame));
    // Constness of the pointer plays no part: a handler made through a const object matches one
    // made through the plain object.
    EXPECT_EQ(H(&cd, &Derived::OnConst), H(&d, &Derived::OnConst));
    EXPECT_NE(H(&cd, &Derived::OnConst), H(&d, &Derived::OnGame));
    EXPECT_FALSE(H());

    // Registered through one pointer, removed through another; virtual calls reach the override.
    TheEventManager::OnGameEvent.Add(H(&d, &Base::OnGame));
    TheEventManager::OnGameEvent.Add(H(&cd, &Derived::OnConst));
    TheEventManager::PostGameEvent(GE::start_scene);
    EXPECT_EQ(gLog, (std::vector<std::string>{"derived", "const"}));
    // Both removals use another form of pointer than the registration did; if either failed to
    // match, the count in TearDown would not be 0.
    TheEventManager::OnGameEvent.Remove(H(static_cast<Base*>(&d), &Base::OnGame));
    TheEventManager::OnGameEvent.Remove(H(&d, &Derived::OnConst));
}

// A listener that changes the channel from inside its own handler.
struct Mutator {
    std::string name;
    std::vector<TheEventManager::GameEvent> toRemove{};
    std::vector<TheEventManager::GameEvent> toAdd{};

    void OnGame(GE) {
        gLog.push_back(name);
        // Handlers may remove themselves here while the channel is in the middle of calling them.
        // The lists are emptied afterwards, so a later call would change nothing more.
        for (auto& h : toRemove) TheEventManager::OnGameEvent.Remove(h);
        for (auto& h : toAdd) TheEventManager::OnGameEvent.Add(h);
        toRemove.clear();
        toAdd.clear();
    }
    TheEventManager::GameEvent Handler() { return {this, &Mutator::OnGame}; }
};

TEST_F(EventHubTest, ChangesDuringAPostTakeEffectFromTheNextPost) {
    Mutator self{"self"};
    Listener later{"later"}, added{"added"};
    self.toRemove = {self.Handler(), later.Handler()};
    self.toAdd = {added.Handler()};
    auto& channel = TheEventManager::OnGameEvent;
    channel.Add(self.Handler());
    channel.Add(later.Handler());

    // self removes later before its turn, yet later still runs, and added stays silent although it
    // is already registered: a post works through the handlers present when it began.
    TheEventManager::PostGameEvent(GE::hide_popup);
    EXPECT_EQ(gLog, (std::vector<std::string>{"self", "later:1"}));

    gLog.clear();
    TheEventManager::PostGameEvent(GE::hide_popup);
    EXPECT_EQ(gLog, (std::vector<std::string>{"added:1"}));
    channel.Remove(added.Handler());
}

struct NestedPoster {
    game::Room* room = nullptr;
    void OnGame(GE e) {
        gLog.push_back("outer-begin");
        // The inner post sends player_gem, which fails this test, so the nesting stops at the
        // second level instead of recursing forever.
        if (e == GE::start_scene) {
            TheEventManager::PostRoomEvent(TheEventManager::ROOM_EVENTS::loaded, room);
            TheEventManager::PostGameEvent(GE::player_gem);
        }
        gLog.push_back("outer-end");
    }
    void OnRoom(TheEventManager::ROOM_EVENTS, game::Room* r) {
        gLog.push_back(r == room ? "room" : "wrong room");
    }
};

TEST_F(EventHubTest, NestedPostsRunToCompletionBeforeTheOuterPostGoesOn) {
    game::Room room;
    NestedPoster poster{&room};
    Listener next{"next"};
    TheEventManager::OnGameEvent.Add({&poster, &NestedPoster::OnGame});
    TheEventManager::OnGameEvent.Add(next.Handler());
    TheEventManager::OnRoomEvent.Add({&poster, &NestedPoster::OnRoom});

    // The inner player_gem post reaches next as 6 before the outer start_scene post reaches it as
    // 4, because the outer loop waits inside poster's handler. The room post in between also
    // finishes first.
    TheEventManager::PostGameEvent(GE::start_scene);
    EXPECT_EQ(gLog, (std::vector<std::string>{"outer-begin", "room", "outer-begin", "outer-end",
                                              "next:6", "outer-end", "next:4"}));

    TheEventManager::OnGameEvent.Remove({&poster, &NestedPoster::OnGame});
    TheEventManager::OnGameEvent.Remove(next.Handler());
    TheEventManager::OnRoomEvent.Remove({&poster, &NestedPoster::OnRoom});
}

// One listener on every channel: each post reaches its own channel only, arguments in order.
struct Everywhere {
    void OnGame(GE e) { gLog.push_back("game " + std::to_string(static_cast<int>(e))); }
    void OnRoom(TheEventManager::ROOM_EVENTS e, game::Room* r) { Note("room", e, r); }
    void OnPassword(TheEventManager::PASSWORD_EVENTS e, game::Password* p) {
        Note("password", e, p);
    }
    void OnItem(TheEventManager::COLLECTION_ITEM_EVENTS e, game::CollectionItemData* d) {
        Note("item", e, d);
    }
    // This channel carries no event value, so 0 stands in its place in the log.
    void OnParts(game::ItemPartManager* m) { Note("parts", 0, m); }
    void OnCamera(game::ItemCameraControl* c, TheEventManager::ITEM_CAMERA_EVENT e) {
        Note("camera", e, c);
    }

    // Set before each post to the address that should arrive; a different pointer adds " wrong
    // argument" to the entry and fails the comparison.
    const void* expected = nullptr;
    template <class E>
    void Note(const std::string& channel, E e, const void* arg) {
        gLog.push_back(channel + " " + std::to_string(static_cast<int>(e)) +
                       (arg == expected ? "" : " wrong argument"));
    }
};

TEST_F(EventHubTest, EachPostReachesOnlyItsOwnChannel) {
    using TEM = TheEventManager;
    Everywhere l;
    game::Room room;
    game::Password pass;
    game::CollectionItemData item;
    game::ItemPartManager parts;
    game::ItemCameraControl camera;

    // Nothing registered yet: every post is a no-op.
    TEM::PostGameEvent(GE::closed_ads);
    TEM::PostRoomEvent(TEM::ROOM_EVENTS::loaded, &room);
    EXPECT_TRUE(gLog.empty());

    TEM::OnGameEvent.Add({&l, &Everywhere::OnGame});
    TEM::OnRoomEvent.Add({&l, &Everywhere::OnRoom});
    TEM::OnPasswordEvent.Add({&l, &Everywhere::OnPassword});
    TEM::OnCollectionItem.Add({&l, &Everywhere::OnItem});
    TEM::OnItemPartManager.Add({&l, &Everywhere::OnParts});
    TEM::OnItemCameraEvent.Add({&l, &Everywhere::OnCamera});

    struct Case {
        std::function<void()> post;
        const void* arg;
        std::string expected;
    };
    // The lambdas refer to the locals above, and each case pairs its post with the pointer and the
    // log entry it must cause.
    const std::vector<Case> cases = {
        {[] { TEM::PostGameEvent(GE::closed_ads); }, nullptr, "game 10"},
        {[&] { TEM::PostRoomEvent(TEM::ROOM_EVENTS::exited, &room); }, &room, "room 1"},
        {[&] { TEM::PostOnPasswordEvent(TEM::PASSWORD_EVENTS::unlocked, &pass); }, &pass,
         "password 0"},
        {[&] { TEM::PostCollectionItemEvent(TEM::COLLECTION_ITEM_EVENTS::use_item, &item); }, &item,
         "item 1"},
        {[&] { TEM::PostItemPartManagerEvent(&parts); }, &parts, "parts 0"},
        {[&] { TEM::PostItemEvent(&camera, TEM::ITEM_CAMERA_EVENT::zoom_out); }, &camera,
         "camera 1"},
    };
    // The listener is on all six channels, so a log of exactly one entry shows that no other
    // channel was reached.
    for (const Case& c : cases) {
        gLog.clear();
        l.expected = c.arg;
        c.post();
        EXPECT_EQ(gLog, std::vector<std::string>{c.expected});
    }

    TEM::OnGameEvent.Remove({&l, &Everywhere::OnGame});
    TEM::OnRoomEvent.Remove({&l, &Everywhere::OnRoom});
    TEM::OnPasswordEvent.Remove({&l, &Everywhere::OnPassword});
    TEM::OnCollectionItem.Remove({&l, &Everywhere::OnItem});
    TEM::OnItemPartManager.Remove({&l, &Everywhere::OnParts});
    TEM::OnItemCameraEvent.Remove({&l, &Everywhere::OnCamera});
}

struct Thrower {
    void OnGame(GE) { throw std::runtime_error("broken handler"); }
};

TEST_F(EventHubTest, AThrowingHandlerDoesNotStopTheOthers) {
    Thrower t;
    Listener after{"after"};
    // The thrower is registered first, so after can be reached only if the post catches the
    // exception and carries on.
    TheEventManager::OnGameEvent.Add({&t, &Thrower::OnGame});
    TheEventManager::OnGameEvent.Add(after.Handler());

    EXPECT_NO_THROW(TheEventManager::PostGameEvent(GE::opened_ads));
    EXPECT_EQ(gLog, std::vector<std::string>{"after:9"});

    TheEventManager::OnGameEvent.Remove({&t, &Thrower::OnGame});
    TheEventManager::OnGameEvent.Remove(after.Handler());
}

TEST_F(EventHubTest, ConcurrentAddsAndRemovesAreNeverLost) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 200;
    // Created at full size and never grown, because handlers hold the listeners' addresses and a
    // reallocation would leave them dangling.
    std::vector<Listener> listeners(kThreads * kPerThread);
    auto& channel = TheEventManager::OnGameEvent;

    auto runAll = [&](bool add) {
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            // t is captured by value because the loop changes it while earlier threads are still
            // starting; everything else is shared by reference.
            threads.emplace_back([&, t] {
                for (int i = 0; i < kPerThread; ++i) {
                    // Each thread works on its own block of 200, so thread 2 takes listeners 400
                    // to 599 and no handler is added or removed twice.
                    auto h = listeners[static_cast<std::size_t>(t * kPerThread + i)].Handler();
                    add ? channel.Add(h) : channel.Remove(h);
                }
            });
        }
        // Joining here makes the count after runAll final and keeps the captured references alive
        // for as long as the threads use them.
        for (auto& th : threads) th.join();
    };

    runAll(true);
    EXPECT_EQ(channel.Count(), listeners.size());
    runAll(false);
    EXPECT_EQ(channel.Count(), 0u);
}

// A subscriber that holds its subscriptions the way components do.
struct Subscriber {
    explicit Subscriber(std::string n) : name(std::move(n)) {}
    std::string name;
    // Declared after name and so destroyed before it: the subscriptions end while the rest of the
    // object is still whole.
    game::Subscriptions subscriptions;

    void OnGame(GE e) { gLog.push_back(name + ":" + std::to_string(static_cast<int>(e))); }
    void Subscribe() {
        // The handler holds this object's address, which is why a copy must not take the
        // subscriptions along.
        subscriptions.Add(TheEventManager::OnGameEvent.Subscribe({this, &Subscriber::OnGame}));
    }
};

TEST_F(EventHubTest, ADestroyedSubscriberIsNeverCalled) {
    auto& channel = TheEventManager::OnGameEvent;
    Subscriber kept("kept");
    kept.Subscribe();
    {
        // Leaving the block destroys the subscriber, and nothing calls Remove: ending the
        // subscription is left to its member.
        auto gone = std::make_unique<Subscriber>("gone");
        gone->Subscribe();
        TheEventManager::PostGameEvent(GE::reset_game);
        EXPECT_EQ(gLog, (std::vector<std::string>{"kept:5", "gone:5"}));
    }
    gLog.clear();
    TheEventManager::PostGameEvent(GE::reset_game);
    EXPECT_EQ(gLog, (std::vector<std::string>{"kept:5"}));

    // A copy holds nothing: destroying it leaves the original subscribed, and it is not called.
    {
        Subscriber copy = kept;
        copy.name = "copy";
        EXPECT_TRUE(copy.subscriptions.Empty());
    }
    // Assigning values keeps the subscriptions the target holds.
    Subscriber other("other");
    // other held nothing before, so being empty afterwards shows that it took nothing from kept,
    // and the next post logs kept just once.
    other = kept;
    EXPECT_TRUE(other.subscriptions.Empty());
    gLog.clear();
    TheEventManager::PostGameEvent(GE::show_popup);
    EXPECT_EQ(gLog, (std::vector<std::string>{"kept:0"}));

    // Ended by hand so that the count can be checked while kept is still alive.
    kept.subscriptions.Clear();
    EXPECT_EQ(channel.Count(), 0u);
}

TEST_F(EventHubTest, ASubscriptionEndsOnceWhereverItIsMoved) {
    auto& channel = TheEventManager::OnGameEvent;
    Listener a{"a"};
    // The same handler is subscribed twice on purpose: each subscription stands for one
    // registration of its own, so ending one must leave the other.
    game::Subscription first = channel.Subscribe(a.Handler());
    game::Subscription second = channel.Subscribe(a.Handler());
    EXPECT_EQ(channel.Count(), 2u);

    game::Subscription moved = std::move(first);
    // NOLINTNEXTLINE(bugprone-use-after-move): what a moved-from subscription holds is the test
    EXPECT_FALSE(first);
    first.Reset();  // an empty subscription ends nothing
    EXPECT_EQ(channel.Count(), 2u);

    // The count falls from 2 to 1, not to 0: only the registration moved held before is ended, and
    // second's lives on under its new owner.
    moved = std::move(second);  // ends what moved held, takes over second's
    EXPECT_EQ(channel.Count(), 1u);
    EXPECT_TRUE(moved);
    moved.Reset();
    EXPECT_EQ(channel.Count(), 0u);

    // An empty handler is not registered, and the subscription returned for it is empty too.
    EXPECT_FALSE(channel.Subscribe({}));
    EXPECT_EQ(channel.Count(), 0u);
}

}  // namespace
