#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/routine.hpp"
#include "engine/platform/safe_value.hpp"
#include "engine/platform/secure_file_store.hpp"
#include "engine/platform/write_queue.hpp"
#include "game/core/MySingleton.hpp"
#include "game/data/InfoGameDataManager.hpp"
#include "game/data/ThePlayerData.hpp"

namespace game {

// Owns the live player record: loads it at start, writes it after each save request (the
// requests of one frame and the next make one write, serialised and sealed at the end of that
// next frame and written on a thread of its own), wipes it on a reset (keeping the gold). Also the
// phone/tablet decision, the release/debug mode, the per-store records and the switchable debug
// log.
class TheDataManager : public MySingleton<TheDataManager> {
  public:
    using ThePlayerData = game::ThePlayerData;
    using InfoGameDataManager = game::InfoGameDataManager;

    enum class MODE : int { release = 0, debug = 1 };
    enum class PHONE : int { phone = 0, tablet = 1 };

    // Where earlier versions kept a plain copy of the record while a save ran. Saves now seal
    // from memory; a copy left behind by one of those versions is deleted at the first save.
    class PathOfData {
      public:
        std::filesystem::path PATH_OF_DATA() const;
        bool isPlayerDataExits() const;
    };

    static constexpr const char* kPlayerDataStore = "playerdata1";
    static constexpr const char* kPlainFileName = "PlayerData.xml";
    static constexpr const char* kGemPreferenceKey = "player_gem";
    static constexpr int kDebugGold = 10000;
    // After a failed save, the next try comes this many real seconds later, until one works.
    static constexpr double kSaveRetrySeconds = 5.0;

    // Authored.
    MODE eMode = MODE::release;
    bool bShowDebugLog = false;
    bool isScreenShotCap = false;
    InfoGameDataManager INFO_GAME_MANAGER;

    PHONE ePhone = PHONE::phone;
    PathOfData thisPathOfData;
    ThePlayerData PLAYER_DATA;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    engine::Handle<InfoGame> CURRENT() const { return INFO_GAME_MANAGER.CURRENT(); }
    MODE eMODE() const { return eMode; }
    // The mode the program was started in; it replaces the authored one at creation.
    static void SetLaunchMode(std::optional<MODE> _mode) { launchMode = _mode; }
    // How managers made from now on write: on their own thread, or at once in the frame
    // (builds without threads). None goes back to WriteQueue::defaultMode().
    static void SetWriteMode(std::optional<engine::WriteQueue::Mode> _mode) { writeMode = _mode; }
    engine::WriteQueue::Mode WriteMode() const;

    engine::SafeInt iPLAYER_GEM() const { return PLAYER_DATA.iGem; }
    // A different balance is stored and saved; the same one does nothing. Posts nothing.
    void iPLAYER_GEM(engine::SafeInt _value);

    // Asks for a write of the whole record at the end of the next frame (or at teardown, if
    // that comes first). Returns at once.
    void Save();
    // Writes what is asked for now and waits until every write is on the disk, with its
    // outcome handled: a quit, a restart, a reset, a load.
    void FinishSaves();
    // Waits for the writes already handed to the save thread and handles their outcomes;
    // asks for nothing more.
    void AwaitWrites();
    // Wipes all progress and preferences, keeping only the gold balance and the mute
    // switches.
    void ResetAllData();
    void LoadPlayerData();
    // Loads the record now unless it is loaded: for a run that builds a later scene in the
    // frame this manager is made (--scene), whose objects read the record as they wake.
    // Start then loads nothing more.
    void LoadBeforeStart();
    // The record in the player-data file, or none when it cannot be read.
    std::optional<ThePlayerData> ReadPlayerData();
    void DeletePlayerDataFile();
    // Written only when the live manager's bShowDebugLog is on.
    static void DebugLog(std::string_view _content);
    // Captures through the world's app services; returns the file name it used.
    std::string ScreenshotCap();

    // > 1.699 is a phone, anything squarer a tablet.
    static PHONE PhoneOrTablet(int _width, int _height);

    // A write runs or waits on the save thread.
    bool IsWritingData() const;
    // The last load found the record unreadable and went back to the save before; the player
    // is to be told once.
    bool IsRecoveryToTell() const { return isRecoveryToTell; }
    void RecoveryTold() { isRecoveryToTell = false; }
    // The last save failed; saving is tried again every kSaveRetrySeconds.
    bool IsSaveFailing() const { return isSaveFailing; }
    // The store of the last load; none before the first.
    const std::optional<engine::SecureFileStore>& PlayerDataStore() const {
        return savePlayerDataFile;
    }

  private:
    static inline std::optional<MODE> launchMode;
    static inline std::optional<engine::WriteQueue::Mode> writeMode;

    // Seals the record and hands it to the save thread; false when it went nowhere (with the
    // outcome handled).
    bool SubmitSave(bool _tellPlayer);
    // Whether the file already holds this record, so that writing it would change nothing.
    bool IsOnDisk(const std::string& _xml) const;
    // Handles the outcomes of the writes finished so far.
    void CollectSaveOutcomes(bool _tellPlayer);
    // Waits for the writes handed in; the store may then be used on this thread.
    void WaitForWrites();
    // Keeps retrying until a save works; with `_tellPlayer`, the first failure is told.
    void SaveOutcome(const std::string& _failure, bool _tellPlayer);
    std::optional<ThePlayerData> RecoverPlayerData();
    std::optional<ThePlayerData> RestoreLastGoodCopy();
    // The record in the last good copy, without touching any file.
    std::optional<ThePlayerData> ReadLastGoodCopy(std::string* error = nullptr) const;
    // How the file that did not read is named when kept aside.
    const char* UnreadableWord() const;

    std::optional<engine::SecureFileStore> savePlayerDataFile;
    bool isLoaded = false;
    // A write is asked for; it is made at the end of a frame after iSaveAskedFrame.
    bool isSaveAsked = false;
    long iSaveAskedFrame = 0;
    long iFrame = 0;
    bool isRecoveryToTell = false;
    // Why the last ReadPlayerData gave none.
    engine::SecureReadStatus lastReadStatus = engine::SecureReadStatus::ok;
    std::string lastReadError;
    // Set when an unreadable file could not be moved aside: writing would destroy it, so each
    // save tries to move it first.
    bool isWritingBlocked = false;
    // Whether this run has looked for a plain copy left by an earlier version.
    bool isPlainCopyChecked = false;
    // The record as the file holds it (read, or handed to a write that has not failed);
    // empty when unknown. A save of the same record is not written again.
    std::string strRecordOnDisk;
    bool isSaveFailing = false;
    bool isPlayerToldOfFailure = false;
    double fNextSaveRetry = 0.0;
    // The save thread of this manager; a copy of the manager starts without one.
    struct OwnWriteQueue {
        std::unique_ptr<engine::WriteQueue> queue;
        OwnWriteQueue() = default;
        OwnWriteQueue(const OwnWriteQueue&) {}
        OwnWriteQueue& operator=(const OwnWriteQueue&) { return *this; }
        engine::WriteQueue* operator->() const { return queue.get(); }
        explicit operator bool() const { return queue != nullptr; }
    };
    // Last: it goes first, waiting for a write that uses the store above.
    OwnWriteQueue writeQueue;
    bool isFinishHookSet = false;
};

}  // namespace game
