#include "game/data/TheDataManager.hpp"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <regex>

#include "engine/core/world.hpp"
#include "engine/driver/state_keys.hpp"
#include "engine/platform/atomic_file.hpp"
#include "engine/platform/data_dir.hpp"
#include "engine/platform/preference_store.hpp"
#include "engine/ui/graphic.hpp"
#include "game/assets/CollectionItemData.hpp"
#include "game/data/PlayerDataXml.hpp"
#include "game/data/PlayerNeeds.hpp"
#include "game/registry/StateKeys.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/OldSaveFile.hpp"
#include "tests/support/ReadOnlyFolder.hpp"
#include "tests/support/ScopedEnv.hpp"
#include "tests/support/TempDir.hpp"

namespace {

using game::TheDataManager;
using game::TheEventManager;
using game::ThePlayerData;
using oldhouse_test::LogCapture;
using oldhouse_test::TempDataDir;
using GameEvent = TheEventManager::GAME_EVENTS;

// The search resumes one character after each hit, so overlapping matches would count too.
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Counts the game events posted while it lives.
class GameEventCounter {
  public:
    // The event list is static and keeps this object's address, so the counter must stay in place
    // while it lives, and the destructor must remove the same object and method pair.
    GameEventCounter() { TheEventManager::OnGameEvent.Add({this, &GameEventCounter::On}); }
    ~GameEventCounter() { TheEventManager::OnGameEvent.Remove({this, &GameEventCounter::On}); }
    void On(GameEvent e) { seen.push_back(e); }
    int count(GameEvent e) const {
        return static_cast<int>(std::count(seen.begin(), seen.end(), e));
    }
    // Kept in the order of posting, which the reset test compares.
    std::vector<GameEvent> seen;
};

// The file has to go through the store, since the manager expects it sealed. A failed ASSERT
// leaves only this helper, and the calling test runs on.
void WriteRecordFile(const ThePlayerData& d) {
    ASSERT_TRUE(engine::SecureFileStore(TheDataManager::kPlayerDataStore)
                    .writeAll(game::PlayerDataXml::Write(d)));
}

// Gives nothing both when the store cannot read the file and when its content is not a record.
std::optional<ThePlayerData> RecordInFile() {
    const auto read = engine::SecureFileStore(TheDataManager::kPlayerDataStore).readAll();
    if (!read.ok()) return std::nullopt;
    return game::PlayerDataXml::Read(read.bytes);
}

// Files in the data folder whose name starts with `prefix`.
std::vector<std::filesystem::path> FilesStartingWith(const TempDataDir& dir,
                                                     const std::string& prefix) {
    std::vector<std::filesystem::path> out;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        // Searching backwards from position 0 can match only at the start of the name.
        if (entry.path().filename().string().rfind(prefix, 0) == 0) out.push_back(entry.path());
    }
    return out;
}

// Runs an action in its Update, with the number of the frame: requests made inside a frame.
class FrameAction : public engine::ComponentT<FrameAction> {
  public:
    std::function<void(int)> action;
    void Update() override { action(frame++); }

  private:
    int frame = 0;
};

class DataManagerTest : public ::testing::Test {
  protected:
    // A manager in a fresh world, with its authored fields set before its creation step.
    TheDataManager& Make(const std::function<void(TheDataManager&)>& author = {}) {
        world_ = std::make_unique<engine::World>();
        engine::GameObject& object = world_->createObject("TheDataManager");
        engine::World::BuildScope build(*world_);
        TheDataManager& manager = object.addComponent<TheDataManager>();
        manager.bShowDebugLog = true;
        if (author) author(manager);
        return manager;
    }
    // Frames, each followed by the disk catching up with what they handed to the save thread.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world_->step();
            if (TheDataManager* m = TheDataManager::GetInstance()) m->AwaitWrites();
        }
    }
    int Saves() const { return Count(log_.text(), "Saved done!"); }

    // Members are destroyed in reverse order, so the world goes first, and a write it makes on the
    // way out still finds the folder and the log.
    TempDataDir dir_;
    LogCapture log_;
    std::unique_ptr<engine::World> world_;
};

TEST_F(DataManagerTest, FirstStartMakesANewRecordAndWritesItOneFrameLater) {
    GameEventCounter events;
    TheDataManager& m = Make();
    EXPECT_EQ(TheDataManager::GetInstance(), &m);
    EXPECT_TRUE(world_->app().keepingAwake());
    Step();  // Start: load
    const ThePlayerData& d = m.PLAYER_DATA;
    EXPECT_EQ(d.iGem, 6);
    EXPECT_EQ(m.iPLAYER_GEM(), 6);
    EXPECT_EQ(d.iPlayingTime, 0);
    EXPECT_EQ(d.strPLAYER_NAME, "PLAYER NAME");
    EXPECT_EQ(d.strPlayerCountry, "vietnam");
    EXPECT_EQ(events.count(GameEvent::player_gem), 1);
    EXPECT_TRUE(log_.contains("init player data"));
    // Loading alone writes nothing; the save it leads to waits for the next frame.
    EXPECT_FALSE(RecordInFile().has_value());

    Step();  // the record's player_gem handler asked for a save
    const auto stored = RecordInFile();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, d);
    EXPECT_EQ(Saves(), 1);
    // The path object names a plain PlayerData.xml, but that file must not exist: the record is
    // kept in the store's file.
    EXPECT_FALSE(m.thisPathOfData.isPlayerDataExits());
    EXPECT_EQ(m.thisPathOfData.PATH_OF_DATA(), dir_ / "PlayerData.xml");
}

TEST_F(DataManagerTest, LoadsTheStoredRecord) {
    ThePlayerData played;
    played.iPlayingTime = 3;
    played.iGem = 41;
    played.strPLAYER_NAME = "Ann";
    played.bMusicMuted = true;
    played.ListPlayerCollectionItem = {"key"};
    // Written before the manager exists, because its first step reads the file.
    WriteRecordFile(played);

    TheDataManager& m = Make();
    Step();
    EXPECT_EQ(m.PLAYER_DATA, played);
    // The record read from the file must be connected to the events, or later ones would not reach
    // it.
    EXPECT_TRUE(m.PLAYER_DATA.IsListening());
    EXPECT_TRUE(log_.contains("DATA: <?xml"));
    EXPECT_TRUE(log_.contains("Read player-data successful!"));

    // Never played: the first-start values come back at every load; the switches stay.
    ThePlayerData fresh;
    fresh.strPLAYER_NAME = "Ann";
    fresh.bSoundMuted = true;
    WriteRecordFile(fresh);
    // Loads a second time into the same manager, with no new world.
    m.LoadPlayerData();
    // fresh leaves iPlayingTime at 0, where played had 3, so the stored name Ann gives way to the
    // first-start name.
    EXPECT_EQ(m.PLAYER_DATA.strPLAYER_NAME, "PLAYER NAME");
    EXPECT_TRUE(m.PLAYER_DATA.bSoundMuted);
}

TEST_F(DataManagerTest, DecidesPhoneOrTabletFromTheScreen) {
    struct Case {
        int w, h;
        TheDataManager::PHONE expected;
    };
    // The longer side is divided by the shorter: 1920 / 1080 is about 1.78, a phone, and 2048 /
    // 1536 about 1.33, a tablet. The limit of 1.699 itself still counts as a tablet.
    const Case cases[] = {
        {1920, 1080, TheDataManager::PHONE::phone},
        {2048, 1536, TheDataManager::PHONE::tablet},
        {1699, 1000, TheDataManager::PHONE::tablet},  // exactly 1.699
        {1700, 1000, TheDataManager::PHONE::phone},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TheDataManager::PhoneOrTablet(c.w, c.h), c.expected) << c.w << "x" << c.h;
    }
    world_ = std::make_unique<engine::World>();
    // The size has to be set before the component is added, because ePhone is expected to be
    // decided at once, without a step.
    world_->screen().setSize(2048, 1536);
    auto& m = world_->createObject("TheDataManager").addComponent<TheDataManager>();
    EXPECT_EQ(m.ePhone, TheDataManager::PHONE::tablet);
    EXPECT_TRUE(m.gameObject().scene()->isPersistent());
}

TEST_F(DataManagerTest, GoldSetterSavesOnlyOnChange) {
    TheDataManager& m = Make();
    Step(2);
    ASSERT_EQ(Saves(), 1);
    // The gold is already 6, so this is no change and must not cause a write.
    m.iPLAYER_GEM(6);
    Step(2);
    EXPECT_EQ(Saves(), 1);
    GameEventCounter events;
    m.iPLAYER_GEM(m.iPLAYER_GEM() - 2);
    EXPECT_EQ(m.PLAYER_DATA.iGem, 4);
    Step();
    EXPECT_EQ(Saves(), 2);
    EXPECT_EQ(RecordInFile()->iGem, 4);
    // The setter saves by itself and does not post player_gem, so code that waits for that event
    // will not hear of this change.
    EXPECT_EQ(events.count(GameEvent::player_gem), 0);
}

// A start that changes nothing writes nothing: the load itself asks for a save (its gold event),
// and writing back what was just read would cost every start a durable write. A record the load
// changes, or a change after it, is written as before.
TEST_F(DataManagerTest, AStartThatChangesNothingWritesNothing) {
    ThePlayerData played;
    played.iPlayingTime = 3;
    played.iGem = 41;
    WriteRecordFile(played);
    const auto written = std::filesystem::last_write_time(dir_ / "playerdata1");
    TheDataManager& m = Make();
    Step(3);
    EXPECT_EQ(m.PLAYER_DATA, played);
    EXPECT_EQ(Saves(), 0);
    EXPECT_EQ(std::filesystem::last_write_time(dir_ / "playerdata1"), written);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "playerdata1.last-good")) << "nothing replaced";

    m.iPLAYER_GEM(40);
    Step(2);
    EXPECT_EQ(Saves(), 1);
    EXPECT_EQ(RecordInFile()->iGem, 40);
    // Back to a state already on the disk once: the disk holds 40 now, so 41 is written.
    m.iPLAYER_GEM(41);
    Step(2);
    EXPECT_EQ(Saves(), 2);
    EXPECT_EQ(RecordInFile()->iGem, 41);

    // Never played: the load puts the first-start values back, which the file must then hold.
    ThePlayerData fresh;
    fresh.strPLAYER_NAME = "Ann";
    WriteRecordFile(fresh);
    world_.reset();
    Make();
    Step(3);
    EXPECT_EQ(Saves(), 3);
    EXPECT_EQ(RecordInFile()->strPLAYER_NAME, "PLAYER NAME");
}

TEST_F(DataManagerTest, DebugModeGivesTenThousandGoldAtEveryStart) {
    ThePlayerData d;
    d.iGem = 37;
    WriteRecordFile(d);
    TheDataManager& m = Make([](TheDataManager& m) { m.eMode = TheDataManager::MODE::debug; });
    Step(2);
    EXPECT_EQ(m.eMODE(), TheDataManager::MODE::debug);
    EXPECT_EQ(m.iPLAYER_GEM(), 10000);
    // The debug gold is saved as well, replacing the stored 37.
    EXPECT_EQ(RecordInFile()->iGem, 10000);

    // A manager in its default mode loads the 10000 the debug run left behind. The first manager
    // is destroyed by this call.
    TheDataManager& release = Make();
    Step();
    EXPECT_EQ(release.iPLAYER_GEM(), 10000);
}

// The requests of one frame and the next make one write, of the state at the end of that next
// frame, on the save thread or, without one, in the frame itself.
TEST_F(DataManagerTest, RequestsOfAFrameAndTheNextMakeOneWriteOfTheLatestState) {
    for (const auto mode :
         {engine::WriteQueue::Mode::threaded, engine::WriteQueue::Mode::synchronous}) {
        SCOPED_TRACE(static_cast<int>(mode));
        TheDataManager::SetWriteMode(mode);
        TempDataDir dir;
        log_.clear();
        TheDataManager& m = Make();
        EXPECT_EQ(m.WriteMode(), mode);
        Step(2);
        const int before = Saves();
        game::CollectionItemData key;
        key.strId = "key";
        // Taking an item: the record changes and asks for a save, and the frame after asks
        // again (the hint it answers is marked shown, say).
        world_->createObject("player").addComponent<FrameAction>().action = [&](int frame) {
            if (frame == 0) {
                TheEventManager::PostCollectionItemEvent(
                    TheEventManager::COLLECTION_ITEM_EVENTS::collect_new_item, &key);
                m.PLAYER_DATA.thisTheStatusOfPuzzles.SetUnlock("clock", true);
                m.Save();
                m.PLAYER_DATA.iCurrentRoom = 5;  // after the requests, before the write
            } else if (frame == 1) {
                m.Save();
                m.PLAYER_DATA.iGem = 8;
            }
        };
        world_->step();
        EXPECT_EQ(Saves(), before);
        world_->step();
        if (mode == engine::WriteQueue::Mode::synchronous) {
            EXPECT_EQ(Saves(), before + 1) << "written in the frame, with no thread to wait for";
            EXPECT_FALSE(m.IsWritingData());
        }
        m.AwaitWrites();
        EXPECT_EQ(Saves(), before + 1);
        const auto stored = RecordInFile();
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->ListPlayerCollectionItem, std::vector<std::string>{"key"});
        EXPECT_EQ(stored->thisTheStatusOfPuzzles.ListUnlockedPuzzleID,
                  std::vector<std::string>{"clock"});
        EXPECT_EQ(stored->iCurrentRoom, 5);
        EXPECT_EQ(stored->iGem, 8);
        Step(3);
        EXPECT_EQ(Saves(), before + 1);
        world_.reset();
    }
    TheDataManager::SetWriteMode(std::nullopt);
}

TEST_F(DataManagerTest, ARequestOfTheLastFrameIsWrittenWhenTheWorldGoes) {
    const auto file = dir_ / TheDataManager::kPlayerDataStore;
    TheDataManager& m = Make();
    Step(2);
    m.PLAYER_DATA.iCurrentRoom = 7;
    m.Save();
    m.Save();
    const std::string before = oldhouse_test::readText(file);
    // The pending requests must not be lost when no further frame comes.
    world_.reset();  // a quit or a restart before the frame the writes wait for
    EXPECT_NE(oldhouse_test::readText(file), before) << "written once more as the world went";
    const auto stored = RecordInFile();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->iCurrentRoom, 7);

    Make();
    Step(2);
    // Two steps let the load and any save it asks for finish, so nothing is pending when this
    // world ends.
    const std::string settled = oldhouse_test::readText(file);
    world_.reset();  // nothing asked for: nothing written
    EXPECT_EQ(oldhouse_test::readText(file), settled);
}

// Holds the first atomic write that reaches `step` there until released, on the thread that
// writes; later writes pass.
class HeldWrite {
  public:
    explicit HeldWrite(engine::AtomicWriteStep step) {
        engine::test_hooks::pauseAtomicWriteBefore(step, [this] {
            std::unique_lock lock(mutex_);
            if (held_) return;
            held_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return released_; });
        });
    }
    ~HeldWrite() {
        release();
        engine::test_hooks::pauseAtomicWriteBefore(engine::AtomicWriteStep::open_temp, {});
    }
    void waitUntilHeld() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return held_; });
    }
    void release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false, released_ = false;
};

// Frames go on while a write runs; what is asked for meanwhile is written next, the newest state
// once, and a quit waits for both.
TEST_F(DataManagerTest, RequestsWhileAWriteRunsBecomeTheNextWrite) {
    TheDataManager::SetWriteMode(engine::WriteQueue::Mode::threaded);
    TheDataManager& m = Make();
    Step(2);
    const int before = Saves();
    {
        HeldWrite held(engine::AtomicWriteStep::rename);
        m.PLAYER_DATA.iGem = 10;
        m.Save();
        world_->step();
        world_->step();
        held.waitUntilHeld();
        EXPECT_TRUE(m.IsWritingData());
        for (const int gem : {11, 12}) {
            m.PLAYER_DATA.iGem = gem;
            m.Save();
            world_->step();
            world_->step();
        }
        EXPECT_EQ(RecordInFile()->iGem, 6) << "the held write is not in place yet";
        EXPECT_EQ(Saves(), before);
        held.release();
        m.AwaitWrites();
    }
    EXPECT_EQ(Saves(), before + 2) << "10, then 12 in place of 11";
    const auto backupGem = [] {
        const auto read = engine::SecureFileStore(TheDataManager::kPlayerDataStore).readBackup();
        return read.ok() ? game::PlayerDataXml::Read(read.bytes)->iGem : engine::SafeInt(-1);
    };
    EXPECT_EQ(RecordInFile()->iGem, 12);
    EXPECT_EQ(backupGem(), 10);

    HeldWrite held(engine::AtomicWriteStep::sync_file);
    m.PLAYER_DATA.iGem = 13;
    m.Save();
    world_->step();
    world_->step();
    held.waitUntilHeld();
    m.PLAYER_DATA.iGem = 14;
    m.Save();
    held.release();
    world_.reset();  // a quit: the write in flight ends, then the last request is written
    EXPECT_EQ(RecordInFile()->iGem, 14);
    EXPECT_EQ(backupGem(), 13);
    TheDataManager::SetWriteMode(std::nullopt);
}

TEST_F(DataManagerTest, ResetKeepsOnlyTheGoldAndTheSwitches) {
    TheDataManager& m = Make();
    Step(2);
    m.PLAYER_DATA.iGem = 37;
    m.PLAYER_DATA.iPlayingTime = 4;
    m.PLAYER_DATA.bMusicMuted = true;
    m.PLAYER_DATA.ListPlayerUsedItem = {"key"};
    m.PLAYER_DATA.thisUnlockedRoomManager.Add("Hall");
    engine::preferences().setInt("closet_cellar", 1);
    engine::preferences().setString("socket_1", "gem");
    engine::preferences().setInt(game::PlayerNeeds::kTextSizeKey, 2);
    engine::preferences().setInt(game::PlayerNeeds::kCaptionsKey, 1);
    m.Save();
    Step();
    ASSERT_EQ(RecordInFile()->iGem, 37);

    GameEventCounter events;
    const auto listeners = TheEventManager::OnCollectionItem.Count();
    m.ResetAllData();
    EXPECT_FALSE(RecordInFile().has_value());
    EXPECT_EQ(m.PLAYER_DATA.iGem, 37);
    EXPECT_EQ(m.PLAYER_DATA.iPlayingTime, 0);
    EXPECT_TRUE(m.PLAYER_DATA.bMusicMuted);  // the switches stay the player's
    EXPECT_TRUE(m.PLAYER_DATA.ListPlayerUsedItem.empty());
    EXPECT_TRUE(m.PLAYER_DATA.thisUnlockedRoomManager.ListUnlockedRoom.empty());
    EXPECT_EQ(events.seen, (std::vector<GameEvent>{GameEvent::player_gem, GameEvent::reset_game}));
    EXPECT_EQ(TheEventManager::OnCollectionItem.Count(), listeners);  // only the live record

    engine::PreferenceStore reread(dir_ / engine::PreferenceStore::kFileName);
    EXPECT_FALSE(reread.hasKey("closet_cellar"));
    EXPECT_FALSE(reread.hasKey("socket_1"));
    EXPECT_EQ(reread.getInt("player_gem"), 37);
    // The player's needs stay theirs, as the switches do.
    EXPECT_EQ(reread.getInt(game::PlayerNeeds::kTextSizeKey), 2);
    EXPECT_EQ(reread.getInt(game::PlayerNeeds::kCaptionsKey), 1);

    Step();
    const auto stored = RecordInFile();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->iGem, 37);
    EXPECT_TRUE(stored->bMusicMuted);
    EXPECT_EQ(stored->strPLAYER_NAME, "PLAYER NAME");
}

TEST_F(DataManagerTest, DebugLogIsSilentWhenSwitchedOff) {
    TheDataManager& m = Make([](TheDataManager& m) { m.bShowDebugLog = false; });
    Step(2);
    m.ResetAllData();
    Step();
    TheDataManager::DebugLog("anything");
    // Loading, saving, a reset and a direct call have all run by now, and none of them may log at
    // info level.
    EXPECT_EQ(log_.text().find("info:"), std::string::npos) << log_.text();
    EXPECT_TRUE(RecordInFile().has_value());
}

TEST_F(DataManagerTest, FailedWriteIsLoggedAndTheNextSaveTriesAgain) {
    TheDataManager& m = Make([](TheDataManager& m) { m.bShowDebugLog = false; });
    Step(2);
    m.PLAYER_DATA.iGem = 9;
    // A folder where the store's temporary file goes makes the write fail.
    std::filesystem::create_directory(engine::atomicTempPath(dir_ / "playerdata1"));
    m.Save();
    Step();
    EXPECT_TRUE(log_.contains("Something went wrong while writing data: "));
    // A failed write must not fall back to a plain file.
    EXPECT_FALSE(m.thisPathOfData.isPlayerDataExits());
    // The file still holds the first save with 6 gold, so the failed attempt left it untouched.
    EXPECT_EQ(RecordInFile()->iGem, 6);
    // The writing state must end on failure too. If it stayed set, later requests would be dropped
    // as if a write were still running.
    EXPECT_FALSE(m.IsWritingData());

    std::filesystem::remove(engine::atomicTempPath(dir_ / "playerdata1"));
    m.Save();
    Step();
    EXPECT_EQ(RecordInFile()->iGem, 9);
}

// An unreadable file is kept aside; the last good copy, else a new record, takes its place.
TEST_F(DataManagerTest, TamperedOrDamagedFileIsNeverLost) {
    struct Case {
        const char* what;
        std::function<void(const TempDataDir&)> spoil;
        bool spoil_copy_too;
        const char* aside_prefix;
    };
    const auto flip_last_byte = [](const TempDataDir& dir) {
        std::string bytes = oldhouse_test::readText(dir / "playerdata1");
        bytes.back() = static_cast<char>(bytes.back() ^ 1);
        ASSERT_TRUE(engine::writeFileAtomic(dir / "playerdata1", bytes));
    };
    const auto not_a_record = [](const TempDataDir&) {
        ASSERT_TRUE(engine::writeFileAtomic(
            engine::dataDir() / "playerdata1",
            engine::SecureFileStore::seal("playerdata1", "<NotARecord/>", 99)));
    };
    const auto garbage = [](const TempDataDir& dir) {
        ASSERT_TRUE(engine::writeFileAtomic(dir / "playerdata1", "plain garbage"));
    };
    const Case cases[] = {
        {"tampered", flip_last_byte, false, "playerdata1.tampered-"},
        {"not a record inside", not_a_record, false, "playerdata1.unreadable-"},
        {"not our format", garbage, false, "playerdata1.unreadable-"},
        {"tampered, no good copy", flip_last_byte, true, "playerdata1.tampered-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDataDir dir;
        LogCapture log;
        ThePlayerData played;
        played.iPlayingTime = 2;
        played.iGem = 55;
        // Two saves: the second keeps the first as the last good copy.
        WriteRecordFile(played);
        WriteRecordFile(played);
        c.spoil(dir);
        const std::string spoiled = oldhouse_test::readText(dir / "playerdata1");
        if (c.spoil_copy_too) {
            ASSERT_TRUE(engine::writeFileAtomic(dir / "playerdata1.last-good", "bad copy"));
        }

        TheDataManager& m = Make([](TheDataManager& m) { m.bShowDebugLog = false; });
        Step();
        const auto aside = FilesStartingWith(dir, c.aside_prefix);
        ASSERT_EQ(aside.size(), 1u) << dir.listing();
        EXPECT_EQ(oldhouse_test::readText(aside[0]), spoiled);
        EXPECT_TRUE(log.contains("kept aside as")) << log.text();
        if (c.spoil_copy_too) {
            EXPECT_EQ(m.PLAYER_DATA.iGem, 6);
            EXPECT_TRUE(log.contains("starting a new player record"));
            ASSERT_EQ(FilesStartingWith(dir, "playerdata1.last-good.unreadable-").size(), 1u)
                << dir.listing();
        } else {
            EXPECT_EQ(m.PLAYER_DATA, played);
            EXPECT_TRUE(log.contains("restored the player record"));
            EXPECT_EQ(RecordInFile(), played);
        }
        Step();
        EXPECT_EQ(RecordInFile(), m.PLAYER_DATA);
        world_.reset();
    }
}

// A record that opens but is not this installation's latest (an older save or the last good
// copy put back, another player's save) is kept aside and reported; the game goes on from the
// newest good save and tells the player once.
TEST_F(DataManagerTest, ARecordPutBackOrFromElsewhereIsKeptAsideAndTheSaveBeforeIsPlayed) {
    const auto record = [](int gem) {
        ThePlayerData d;
        d.iPlayingTime = 3;
        d.iGem = gem;
        return d;
    };
    struct Case {
        const char* what;
        // From the saves of gold 1, 2 and 3 (in that order), and another installation's.
        std::function<void(const std::vector<std::string>&, const std::string&)> put;
        const char* aside_prefix;
        int gem;
    };
    const auto file = [this] { return dir_ / "playerdata1"; };
    const auto copy = [this] { return dir_ / "playerdata1.last-good"; };
    const Case cases[] = {
        {"the first save put back",
         [&](const auto& saves, const auto&) {
             ASSERT_TRUE(engine::writeFileAtomic(file(), saves[0]));
         },
         "playerdata1.rolled-back-", 2},
        {"the record and its last good copy swapped",
         [&](const auto& saves, const auto&) {
             ASSERT_TRUE(engine::writeFileAtomic(file(), saves[1]));
             ASSERT_TRUE(engine::writeFileAtomic(copy(), saves[2]));
         },
         "playerdata1.rolled-back-", 3},
        {"another installation's save",
         [&](const auto&, const auto& other) {
             ASSERT_TRUE(engine::writeFileAtomic(file(), other));
         },
         "playerdata1.tampered-", 2},
    };
    std::string other;
    {
        TempDataDir elsewhere;
        WriteRecordFile(record(999));
        other = oldhouse_test::readText(elsewhere / "playerdata1");
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::setDataDir(dir_.path());
        std::filesystem::remove_all(dir_.path());
        std::filesystem::create_directories(dir_.path());
        engine::test_hooks::reloadSaveKey();
        std::vector<std::string> saves;
        for (const int gem : {1, 2, 3}) {
            WriteRecordFile(record(gem));
            saves.push_back(oldhouse_test::readText(file()));
        }
        c.put(saves, other);
        const std::string put = oldhouse_test::readText(file());
        LogCapture log;
        TheDataManager& m = Make([](TheDataManager& m) { m.bShowDebugLog = false; });
        Step();
        EXPECT_EQ(m.PLAYER_DATA.iGem, c.gem);
        const auto aside = FilesStartingWith(dir_, c.aside_prefix);
        ASSERT_EQ(aside.size(), 1u) << dir_.listing();
        EXPECT_EQ(oldhouse_test::readText(aside[0]), put);
        EXPECT_TRUE(log.contains("kept aside as")) << log.text();
        EXPECT_TRUE(m.IsRecoveryToTell());
        Step();
        ASSERT_TRUE(RecordInFile().has_value());
        EXPECT_EQ(RecordInFile()->iGem, c.gem);
        world_.reset();
    }
}

// A record sealed with the development key by an earlier version loads as it is, once, and is
// sealed again with the installation's key.
TEST_F(DataManagerTest, ARecordOfTheVersionBeforeLoadsAndIsSealedAgain) {
    ThePlayerData played;
    played.iPlayingTime = 9;
    played.iGem = 37;
    ASSERT_TRUE(engine::writeFileAtomic(dir_ / "playerdata1",
                                        oldhouse_test::SealedWithTheDevelopmentKey(
                                            "playerdata1", game::PlayerDataXml::Write(played))));
    TheDataManager& m = Make([](TheDataManager& m) { m.bShowDebugLog = false; });
    Step(2);
    EXPECT_EQ(m.PLAYER_DATA, played);
    EXPECT_FALSE(m.IsRecoveryToTell());
    const auto read = engine::SecureFileStore(TheDataManager::kPlayerDataStore).readAll();
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_FALSE(read.developmentKey);
    EXPECT_EQ(game::PlayerDataXml::Read(read.bytes), played);
    // Nothing kept aside, and no copy that would not open any more.
    EXPECT_TRUE(FilesStartingWith(dir_, "playerdata1.").empty()) << dir_.listing();
}

// Whatever stands where the file should be, the game starts at once on the last good copy.
TEST_F(DataManagerTest, AFileThatCannotBeReadGivesWayToTheLastGoodCopy) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> put;
    };
    // Opening a fifo for reading waits for a writer, and /dev/zero never ends, so a plain read of
    // either would hang the game at start. The third file is one byte over the store's limit.
    const Case cases[] = {
        {"fifo", [](const auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        {"link to /dev/zero",
         [](const auto& f) { std::filesystem::create_symlink("/dev/zero", f); }},
        {"too large",
         [](const auto& f) {
             ASSERT_TRUE(engine::writeFileAtomic(
                 f, std::string(engine::SecureFileStore::kMaxFileBytes + 1, 'x')));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDataDir dir;
        LogCapture log;
        ThePlayerData played;
        played.iPlayingTime = 4;
        played.iGem = 23;
        WriteRecordFile(played);
        // The second write keeps the first as the last good copy.
        WriteRecordFile(played);
        // The name has to be free first, because neither a fifo nor a link can be made over an
        // existing file.
        std::filesystem::remove(dir / "playerdata1");
        c.put(dir / "playerdata1");

        TheDataManager& m = Make([](TheDataManager& m) { m.bShowDebugLog = false; });
        Step();
        EXPECT_EQ(m.PLAYER_DATA, played);
        // The fifo, link or oversized file is itself moved aside, which frees the name for the
        // restored record.
        EXPECT_EQ(FilesStartingWith(dir, "playerdata1.unreadable-").size(), 1u) << dir.listing();
        EXPECT_EQ(RecordInFile(), played);
        world_.reset();
    }
}

// A read-only folder cannot take the bad file aside: the game plays on the last good copy,
// overwrites nothing, and saves as soon as the folder can be written again.
TEST_F(DataManagerTest, ReadOnlyFolderWithADamagedFilePlaysOnTheLastGoodCopy) {
    ThePlayerData played;
    played.iPlayingTime = 5;
    played.iGem = 77;
    played.ListPlayerUsedItem = {"key"};
    WriteRecordFile(played);
    // The second write keeps the first as the last good copy.
    WriteRecordFile(played);
    // One bit in the middle is flipped, and the spoiled bytes are kept to show later that the file
    // was neither changed nor lost.
    std::string bytes = oldhouse_test::readText(dir_ / "playerdata1");
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 1);
    ASSERT_TRUE(engine::writeFileAtomic(dir_ / "playerdata1", bytes));
    // Made read-only after all files are in place, as nothing could be prepared afterwards.
    oldhouse_test::ReadOnlyFolder readOnly(dir_.path());
    if (!readOnly.usable()) GTEST_SKIP() << "this machine cannot make a folder read-only";

    TheDataManager& m = Make([](TheDataManager& m) { m.bShowDebugLog = false; });
    Step();
    EXPECT_EQ(m.PLAYER_DATA, played);
    m.PLAYER_DATA.iGem = 78;
    m.Save();
    Step();
    // The bad file could not be moved aside, so the save has to fail rather than write over it.
    EXPECT_EQ(oldhouse_test::readText(dir_ / "playerdata1"), bytes) << "nothing overwritten";

    readOnly.makeWritable();
    // Now this save first sets the bad file aside and then writes the new one.
    m.Save();
    Step();
    ASSERT_EQ(FilesStartingWith(dir_, "playerdata1.tampered-").size(), 1u) << dir_.listing();
    EXPECT_EQ(oldhouse_test::readText(FilesStartingWith(dir_, "playerdata1.tampered-")[0]), bytes);
    ASSERT_TRUE(RecordInFile().has_value());
    // The 78 was set while saving was impossible, so it lived only in memory until now.
    EXPECT_EQ(RecordInFile()->iGem, 78);
}

// With a data folder that cannot hold a save the game plays on, tells once, and the run's
// caller can see it; saving resumes by itself once the folder works.
TEST_F(DataManagerTest, AnUnusableDataFolderIsToldOnceAndSavingResumes) {
    struct Case {
        const char* what;
        std::function<std::filesystem::path(const TempDataDir&)> folder;
        bool mendable;  // the test can make it usable again
    };
    // Puts an ordinary file where a folder is needed, and returns its path.
    const auto blocker = [](const TempDataDir& d) {
        EXPECT_TRUE(engine::writeFileAtomic(d / "blocker", "a file"));
        return d / "blocker";
    };
    const Case cases[] = {
        {"a file", blocker, true},
        {"under a file", [&](const TempDataDir& d) { return blocker(d) / "data"; }, true},
        {"under /proc", [](const TempDataDir&) { return std::filesystem::path("/proc/oldhouse"); },
         false},
        {"a 5000-character path",
         [](const TempDataDir& d) {
             std::filesystem::path p = d.path();
             // Twenty-five parts of 199 characters and a separator add 5000 to the path, beyond
             // the 4096 Linux allows, while each part alone stays within the usual 255.
             for (int i = 0; i < 25; ++i) p /= std::string(199, 'a');
             return p;
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDataDir dir;
        const std::filesystem::path folder = c.folder(dir);
        // Replaces the folder that dir had set, so the manager works on the unusable path.
        engine::setDataDir(folder);
        GameEventCounter events;
        TheDataManager& m = Make([](TheDataManager& m) { m.bShowDebugLog = false; });
        Step(2);  // load, then the first save
        m.Save();
        Step();
        m.iPLAYER_GEM(40);
        Step();
        EXPECT_TRUE(m.IsSaveFailing());
        // Three saves have failed by now: the first one, the direct request and the one from the
        // gold setter. The player hears of it once.
        EXPECT_EQ(events.count(GameEvent::save_failed), 1) << "told once";
        // The world's app also carries a text about the unsaved progress, which whoever started
        // the run can read.
        EXPECT_NE(world_->app().unsavedProgress(), "");

        if (c.mendable) {
            std::filesystem::remove(dir / "blocker");
            // The waiting time in frames at 60 a second, plus two to spare. No save is asked for
            // meanwhile, so only the manager's own retry can succeed.
            const int retry = static_cast<int>(TheDataManager::kSaveRetrySeconds * 60) + 2;
            Step(retry);
            EXPECT_FALSE(m.IsSaveFailing());
            EXPECT_EQ(world_->app().unsavedProgress(), "");
            const auto stored = RecordInFile();
            ASSERT_TRUE(stored.has_value());
            // The gold set while saving failed is in the first write that works.
            EXPECT_EQ(stored->iGem, 40);
            // Recovery is silent: it posts no further save_failed.
            EXPECT_EQ(events.count(GameEvent::save_failed), 1);
        }
        world_.reset();
    }
}

TEST_F(DataManagerTest, AReadOnlyDataFolderIsToldAndSavedToOnceWritable) {
    oldhouse_test::ReadOnlyFolder readOnly(dir_.path());
    if (!readOnly.usable()) GTEST_SKIP() << "this machine cannot make a folder read-only";
    GameEventCounter events;
    TheDataManager& m = Make([](TheDataManager& m) { m.bShowDebugLog = false; });
    // The first step loads from an empty folder; the second tries the first save and fails.
    Step(2);
    EXPECT_TRUE(m.IsSaveFailing());
    EXPECT_EQ(events.count(GameEvent::save_failed), 1);
    readOnly.makeWritable();
    Step(static_cast<int>(TheDataManager::kSaveRetrySeconds * 60) + 2);
    EXPECT_FALSE(m.IsSaveFailing());
    EXPECT_TRUE(RecordInFile().has_value());
}

TEST_F(DataManagerTest, WriteInterruptedAtAnyStepLeavesAReadableRecord) {
    // The write is stopped before each of its steps in turn, from opening the temporary file to
    // syncing the folder.
    for (const auto step : {engine::AtomicWriteStep::open_temp, engine::AtomicWriteStep::write,
                            engine::AtomicWriteStep::sync_file, engine::AtomicWriteStep::close,
                            engine::AtomicWriteStep::keep_previous, engine::AtomicWriteStep::rename,
                            engine::AtomicWriteStep::sync_dir}) {
        SCOPED_TRACE(static_cast<int>(step));
        TempDataDir dir;
        // A copy of the plain record that an earlier version left behind goes at the first save.
        ASSERT_TRUE(engine::writeFileAtomic(dir / "PlayerData.xml", "<ThePlayerData/>"));
        // The crash is not armed yet, so the first save completes and leaves a good record to fall
        // back on.
        TheDataManager& m = Make([](TheDataManager& m) { m.bShowDebugLog = false; });
        Step(2);
        EXPECT_FALSE(m.thisPathOfData.isPlayerDataExits());
        const ThePlayerData old_record = m.PLAYER_DATA;
        m.PLAYER_DATA.iGem = 99;
        m.PLAYER_DATA.ListPlayerCollectionItem = {"key"};
        const ThePlayerData new_record = m.PLAYER_DATA;
        m.Save();
        engine::test_hooks::crashAtomicWriteBefore(step);
        Step();
        // Disarmed before the world ends, so that neither its last writes nor the next run is
        // interrupted as well.
        engine::test_hooks::crashAtomicWriteBefore(std::nullopt);
        // Whatever the crash left, nothing on disk holds the record unencrypted.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            // The name of the root element would be readable in any file that held the XML in
            // plain form, whether temporary, previous or current.
            EXPECT_EQ(oldhouse_test::readText(entry.path()).find("ThePlayerData"),
                      std::string::npos)
                << entry.path();
        }
        world_.reset();

        // The next run.
        LogCapture log;
        TheDataManager& again = Make([](TheDataManager& m) { m.bShowDebugLog = false; });
        Step();
        // Either the whole old record or the whole new one is acceptable, depending on how far the
        // write got, but never a mixture or a fresh start.
        EXPECT_TRUE(again.PLAYER_DATA == old_record || again.PLAYER_DATA == new_record);
        // What an interrupted write leaves behind must not be mistaken for a damaged record.
        EXPECT_FALSE(log.contains("kept aside")) << log.text();
        world_.reset();
    }
}

// The process is killed while the save thread is in the middle of a write: the next run finds
// the old record or the new one, never a lost or unreadable one.
TEST_F(DataManagerTest, KilledMidWriteTheNextRunLoadsTheOldOrTheNewRecord) {
    TheDataManager::SetWriteMode(engine::WriteQueue::Mode::threaded);
    for (const auto step : {engine::AtomicWriteStep::write, engine::AtomicWriteStep::sync_file,
                            engine::AtomicWriteStep::close, engine::AtomicWriteStep::keep_previous,
                            engine::AtomicWriteStep::rename, engine::AtomicWriteStep::sync_dir}) {
        SCOPED_TRACE(static_cast<int>(step));
        TempDataDir dir;
        {
            TheDataManager& m = Make([](TheDataManager& m) { m.bShowDebugLog = false; });
            Step(2);
            m.PLAYER_DATA.iGem = 40;
            m.Save();
            Step(2);
            world_.reset();
        }
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            TheDataManager& m = Make([](TheDataManager& m) { m.bShowDebugLog = false; });
            Step(2);
            engine::test_hooks::pauseAtomicWriteBefore(step, [&] {
                (void)!::write(ready[1], "x", 1);
                for (;;) ::pause();  // killed here, on the save thread
            });
            m.PLAYER_DATA.iGem = 41;
            m.PLAYER_DATA.ListPlayerCollectionItem = {"key"};
            m.Save();
            for (;;) world_->step();  // frames go on while the write runs
        }
        ::close(ready[1]);
        pollfd wait{ready[0], POLLIN, 0};
        const bool reached = ::poll(&wait, 1, 20000) == 1;
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(ready[0]);
        ASSERT_TRUE(reached) << "the child never reached the step";
        ASSERT_TRUE(WIFSIGNALED(status));

        LogCapture log;
        TheDataManager& again = Make([](TheDataManager& m) { m.bShowDebugLog = false; });
        Step();
        EXPECT_TRUE(again.PLAYER_DATA.iGem == 40 || again.PLAYER_DATA.iGem == 41)
            << again.PLAYER_DATA.iGem;
        EXPECT_EQ(again.PLAYER_DATA.iGem == 41,
                  again.PLAYER_DATA.ListPlayerCollectionItem == std::vector<std::string>{"key"});
        EXPECT_FALSE(log.contains("kept aside")) << log.text();
        EXPECT_FALSE(again.IsRecoveryToTell());
        world_.reset();
    }
    TheDataManager::SetWriteMode(std::nullopt);
}

TEST_F(DataManagerTest, ScreenshotKeyCapturesWhenEnabled) {
    std::vector<std::string> taken;
    const auto capture = [&](const std::string& name) {
        taken.push_back(name);
        return true;
    };
    for (const bool enabled : {false, true}) {
        // The log is shared by both rounds, so lines from the first must not count in the second.
        log_.clear();
        Make([&](TheDataManager& m) { m.isScreenShotCap = enabled; });
        // Set again in each round, because Make creates a new world with a new app.
        world_->app().screenshot = capture;
        Step(2);
        // Pressed only after the load and the first save are over.
        world_->input().injectKey(engine::Key::Space, true);
        Step();
        EXPECT_EQ(log_.contains("ScreenshotCap"), enabled);
        // taken gathers over both rounds: still empty after the first, one name after the second.
        EXPECT_EQ(taken.size(), enabled ? 1u : 0u);
    }
    const std::regex name("[0-9]{1,6}\\.png");
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_TRUE(std::regex_match(taken[0], name)) << taken[0];
    // A single name would prove little, so twenty more are checked against the pattern of one to
    // six digits.
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(std::regex_match(TheDataManager::GetInstance()->ScreenshotCap(), name));
    }

    // A capture that returns false and a missing capture function must give different messages,
    // and neither may stop the game.
    world_->app().screenshot = [](const std::string&) { return false; };
    TheDataManager::GetInstance()->ScreenshotCap();
    EXPECT_TRUE(log_.contains("could not be captured"));
    world_->app().screenshot = nullptr;
    TheDataManager::GetInstance()->ScreenshotCap();
    EXPECT_TRUE(log_.contains("nothing can capture the screen"));
}

TEST(InfoGameDataManager, GivesTheFirstLiveRecordOfTheStore) {
    using game::InfoGame;
    using Platform = game::TheEnumManager::PLATFORM;
    // Added first and later destroyed, so it would be the first match if the list did not notice
    // that it is gone.
    auto gone = std::make_unique<InfoGame>();
    gone->ePlatform = Platform::amazon;
    InfoGame amazon, google, amazon_later;
    amazon.ePlatform = Platform::amazon;
    amazon.strPrimaryAds_Id_VideoReward = "unit-a";
    google.ePlatform = Platform::google_play;
    amazon_later.ePlatform = Platform::amazon;

    game::InfoGameDataManager infos;
    for (InfoGame* record : {gone.get(), &google, &amazon, &amazon_later}) infos.AddItem(record);
    gone.reset();

    // The search passes over the destroyed record and stops at the first live match, so
    // amazon_later is not reached.
    EXPECT_EQ(infos.Get(Platform::amazon).get(), &amazon);
    EXPECT_EQ(infos.Get(Platform::google_play).get(), &google);
    // No record has this store, so the result is empty.
    EXPECT_FALSE(infos.Get(Platform::appstore_ios));
    // CURRENT looks up the record for this field, so changing it is enough to switch stores.
    infos.eTargetStore = Platform::amazon;
    EXPECT_EQ(infos.CURRENT()->strPrimaryAds_Id_VideoReward.get(), "unit-a");
    EXPECT_EQ(infos.eTARGET_STORE(), Platform::amazon);
}

TEST_F(DataManagerTest, DriverStateLineReportsGoldAndMode) {
    engine::StateKeys keys;
    game::AddDataStateKeys(keys);
    world_ = std::make_unique<engine::World>();
    const nlohmann::json needs{{"text_scale", 1.0},
                               {"reduced_motion", false},
                               {"captions", false},
                               {"caption", nullptr},
                               {"lang", "en"}};
    nlohmann::json none{{"gold", nullptr}, {"mode", nullptr}};
    none.update(needs);
    EXPECT_EQ(keys.collect(*world_), none);
    TheDataManager& m = Make([](TheDataManager& m) { m.eMode = TheDataManager::MODE::debug; });
    Step();
    nlohmann::json debug{{"gold", 10000}, {"mode", "debug"}};
    debug.update(needs);
    EXPECT_EQ(keys.collect(*world_), debug);
    m.iPLAYER_GEM(12);
    m.eMode = TheDataManager::MODE::release;
    nlohmann::json later{{"gold", 12}, {"mode", "release"}};
    later.update(needs);
    EXPECT_EQ(keys.collect(*world_), later);

    // The needs are read from the preferences and the drawn text scale, with or without a
    // manager.
    game::PlayerNeeds::ReducedMotion(true);
    game::PlayerNeeds::Captions(true);
    engine::Text::setTextScale(1.5f);
    const nlohmann::json state = keys.collect(*world_);
    engine::Text::setTextScale(1.0f);
    EXPECT_EQ(state["text_scale"], 1.5);
    EXPECT_EQ(state["reduced_motion"], true);
    EXPECT_EQ(state["captions"], true);
}

}  // namespace
