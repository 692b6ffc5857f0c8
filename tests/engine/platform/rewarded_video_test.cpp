#include "engine/platform/rewarded_video.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempDir.hpp"

namespace {

using engine::RewardedVideoService;
using namespace std::chrono_literals;

constexpr const char* kFilm = R"({"title": "The yard at dusk", "seconds": 4,
                                  "frames": ["art/ads/a.png", "art/ads/b.png"]})";

// What a service answered, and on which thread.
struct Answers {
    // Guards seen, which the callbacks fill while the test reads it.
    std::mutex mutex;
    std::vector<std::string> seen;
    // Starts true and can only turn false: a single answer on the thread that made this object
    // clears it for good.
    std::atomic<bool> offThread{true};
    std::thread::id caller = std::this_thread::get_id();

    void note(std::string what) {
        if (std::this_thread::get_id() == caller) offThread = false;
        std::lock_guard lock(mutex);
        seen.push_back(std::move(what));
    }
    // Returns a copy made under the lock, so a test can compare it while further answers arrive.
    std::vector<std::string> list() {
        std::lock_guard lock(mutex);
        return seen;
    }
    // Counts the answers since the object was made, not since the last wait: after "loaded" and
    // "opened", the next one is waitFor(3). Gives up after 5000 sleeps of at least 1 ms and
    // returns false.
    bool waitFor(std::size_t n) {
        for (int i = 0; i < 5000; ++i) {
            if (list().size() >= n) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }
};

struct Service {
    // Members are destroyed in reverse order, so the service ends before its film's folder is
    // removed.
    oldhouse_test::TempDir dir;
    std::unique_ptr<RewardedVideoService> service;
    explicit Service(RewardedVideoService::Settings s) {
        dir.write("film.json", kFilm);
        // Settings that bring their own films keep them, which is how the tests of bad film files
        // reach the service. The load time is overwritten in either case to keep the tests quick.
        if (s.films.empty()) s.films = {(dir / "film.json").string()};
        s.loadTime = 1ms;
        service = std::make_unique<RewardedVideoService>(std::move(s));
    }
};

// Returns 0 when the load failed. The answers must be empty on entry, since waitFor(1) would
// otherwise return at once on an older entry.
RewardedVideoService::Handle LoadOne(RewardedVideoService& service, Answers& answers) {
    std::atomic<RewardedVideoService::Handle> handle{0};
    service.Load([&](RewardedVideoService::Handle h, const std::string& error) {
        // Stored before the answer is noted, so once the waiting thread sees the answer the handle
        // is there to read.
        handle = h;
        answers.note(h != 0 ? "loaded" : "load failed: " + error);
    });
    EXPECT_TRUE(answers.waitFor(1));
    return handle.load();
}

// The callbacks keep a reference to the given Answers, which therefore has to outlive the show
// they are passed to.
RewardedVideoService::ShowListener Listen(Answers& a) {
    return {[&a] { a.note("opened"); }, [&a] { a.note("earned"); }, [&a] { a.note("closed"); },
            [&a](const std::string& e) { a.note("failed: " + e); }};
}

TEST(RewardedVideoTest, AFilmWatchedToItsEndEarnsItsRewardOnTheServiceThread) {
    RewardedVideoService::Settings s;
    s.name = "house";
    s.seconds = 0.02;
    Service svc(s);
    Answers answers;
    const auto handle = LoadOne(*svc.service, answers);
    ASSERT_NE(handle, 0u);
    EXPECT_TRUE(svc.service->CanShow(handle));
    EXPECT_EQ(svc.service->FilmOf(handle)->frames.size(), 2u);
    svc.service->Show(handle, Listen(answers));
    // "closed" is the fourth answer after "loaded", "opened" and "earned", so the list is complete
    // when this returns.
    ASSERT_TRUE(answers.waitFor(4));
    EXPECT_EQ(answers.list(), (std::vector<std::string>{"loaded", "opened", "earned", "closed"}));
    EXPECT_TRUE(answers.offThread.load());
    // A film is shown once.
    EXPECT_FALSE(svc.service->CanShow(handle));
}

// The page has no threads: the same answers, on the caller's thread, from Poll() and only once
// their time has come; a film closed early earns nothing there either.
TEST(RewardedVideoTest, WithoutAThreadPollsGiveTheAnswersWhenDue) {
    for (const bool closedEarly : {false, true}) {
        RewardedVideoService::Settings s;
        s.withoutThread = true;
        s.seconds = closedEarly ? 60 : 0.05;
        Service svc(s);
        Answers answers;
        auto& service = *svc.service;
        std::atomic<RewardedVideoService::Handle> handle{0};
        service.Load([&](RewardedVideoService::Handle h, const std::string&) {
            handle = h;
            answers.note(h != 0 ? "loaded" : "load failed");
        });
        // Nothing answers until a poll.
        std::this_thread::sleep_for(20ms);
        EXPECT_TRUE(answers.list().empty());
        service.Poll();
        ASSERT_EQ(answers.list(), std::vector<std::string>{"loaded"});
        service.Show(handle, Listen(answers));
        EXPECT_EQ(answers.list().size(), 1u);
        service.Poll();
        EXPECT_EQ(answers.list().size(), 2u) << "opened at the next poll";
        EXPECT_TRUE(service.Showing());
        if (closedEarly) service.Close();
        for (int i = 0; i < 500 && service.Showing(); ++i) {
            std::this_thread::sleep_for(1ms);
            service.Poll();
        }
        const std::vector<std::string> want =
            closedEarly ? std::vector<std::string>{"loaded", "opened", "closed"}
                        : std::vector<std::string>{"loaded", "opened", "earned", "closed"};
        EXPECT_EQ(answers.list(), want) << closedEarly;
        EXPECT_FALSE(answers.offThread.load());
    }
}

TEST(RewardedVideoTest, AFilmClosedEarlyEarnsNothing) {
    RewardedVideoService::Settings s;
    // Far longer than the waits below, so the film is still running when Close is called and
    // cannot earn its reward by reaching its end.
    s.seconds = 60;
    Service svc(s);
    Answers answers;
    const auto handle = LoadOne(*svc.service, answers);
    svc.service->Show(handle, Listen(answers));
    ASSERT_TRUE(answers.waitFor(2));
    EXPECT_TRUE(svc.service->Showing());
    svc.service->Close();
    ASSERT_TRUE(answers.waitFor(3));
    EXPECT_EQ(answers.list(), (std::vector<std::string>{"loaded", "opened", "closed"}));
}

TEST(RewardedVideoTest, SettingsMakeLoadsAndShowsFail) {
    struct Case {
        const char* name;
        bool enabled, failLoad, failShow;
        std::vector<std::string> answers;
    };
    const Case cases[] = {
        {"switched off", false, false, false, {"load failed: the service is switched off"}},
        {"failing loads",
         true,
         true,
         false,
         {"load failed: no film to show (the service is set to fail its loads)"}},
        {"failing shows",
         true,
         false,
         true,
         {"loaded", "failed: the film did not open (the service is set to fail its shows)"}},
    };
    for (const Case& c : cases) {
        RewardedVideoService::Settings s;
        s.enabled = c.enabled;
        s.failLoad = c.failLoad;
        s.failShow = c.failShow;
        Service svc(s);
        Answers answers;
        const auto handle = LoadOne(*svc.service, answers);
        // Only the row with failing shows gets a handle. The other two end with the single answer
        // of their load.
        if (handle != 0) {
            svc.service->Show(handle, Listen(answers));
            // The result is not checked here because the comparison below shows a missing answer
            // together with the name of the case.
            answers.waitFor(2);
        }
        EXPECT_EQ(answers.list(), c.answers) << c.name;
    }
}

TEST(RewardedVideoTest, FilmFilesThatAreNotFilmsFailTheLoadWithAReason) {
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {"not JSON", "film", "not JSON"},
        {"not an object", "[]", "not an object"},
        {"no length", R"({"frames":["a.png"]})", "no \"seconds\""},
        {"endless", R"({"seconds":9999,"frames":["a.png"]})", "between 0 and 120"},
        {"no frames", R"({"seconds":3,"frames":[]})", "no \"frames\""},
        {"frame not a path", R"({"seconds":3,"frames":[7]})", "not a path"},
    };
    for (const Case& c : cases) {
        oldhouse_test::TempDir dir;
        dir.write("bad.json", c.text);
        RewardedVideoService::Settings s;
        s.films = {(dir / "bad.json").string()};
        Service svc(s);
        Answers answers;
        EXPECT_EQ(LoadOne(*svc.service, answers), 0u) << c.name;
        // An assertion, because the next line reads the first entry and would index an empty list
        // if no answer had come.
        ASSERT_EQ(answers.list().size(), 1u) << c.name;
        EXPECT_NE(answers.list()[0].find(c.reason), std::string::npos) << answers.list()[0];
    }
    // A path with no file behind it fails like a malformed film: the load answers with handle 0.
    RewardedVideoService::Settings missing;
    missing.films = {"/nonexistent/film.json"};
    Service svc(missing);
    Answers answers;
    EXPECT_EQ(LoadOne(*svc.service, answers), 0u);
}

TEST(RewardedVideoTest, EndingTheServiceMidFilmAnswersNothingMore) {
    // Lives outside the block so that it outlasts the service. An answer given while the service
    // shuts down would land here as a third entry and fail the comparison.
    Answers answers;
    {
        RewardedVideoService::Settings s;
        s.seconds = 60;
        Service svc(s);
        const auto handle = LoadOne(*svc.service, answers);
        svc.service->Show(handle, Listen(answers));
        ASSERT_TRUE(answers.waitFor(2));
    }
    EXPECT_EQ(answers.list(), (std::vector<std::string>{"loaded", "opened"}));
}

}  // namespace
