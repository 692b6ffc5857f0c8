#include "game/data/TheDataManager.hpp"

#include "game/data/PlayerNeeds.hpp"

#include <spdlog/spdlog.h>

#include <cstdio>
#include <exception>
#include <system_error>

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/atomic_file.hpp"
#include "engine/platform/data_dir.hpp"
#include "engine/platform/preference_store.hpp"
#include "game/core/TheEventManager.hpp"
#include "game/data/PlayerDataXml.hpp"

namespace game {

namespace {

// Uses the non-throwing overload, so a locked file costs a warning and not the save that called
// this. A file that is already gone is no error and logs nothing.
void DeletePlainFile(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec) spdlog::warn("cannot delete {}: {}", path.string(), ec.message());
}

}  // namespace

// --- PathOfData ---

std::filesystem::path TheDataManager::PathOfData::PATH_OF_DATA() const {
    return engine::dataDir() / kPlainFileName;
}

// A path that cannot be examined counts as absent, because the error code is dropped and exists()
// then returns false.
bool TheDataManager::PathOfData::isPlayerDataExits() const {
    std::error_code ec;
    return std::filesystem::exists(PATH_OF_DATA(), ec);
}

// --- lifecycle ---

TheDataManager::PHONE TheDataManager::PhoneOrTablet(int _width, int _height) {
    // Guards the division below: a screen without a height counts as a phone.
    if (_height <= 0) return PHONE::phone;
    const float ratio = static_cast<float>(_width) / static_cast<float>(_height);
    // 1920x1080 gives 1.778, a phone; 1024x768 gives 1.333, a tablet. The limit sits just under
    // 1.7 so that a ratio of exactly 1.7 still counts as a phone despite float rounding.
    return ratio > 1.699f ? PHONE::phone : PHONE::tablet;
}

void TheDataManager::Awake() {
    world().app().KeepAwake(true);
    if (launchMode) eMode = *launchMode;
    ePhone = PhoneOrTablet(world().screen().width(), world().screen().height());
    MySingleton::Awake();
    if (isDestroyed()) return;
    gameObject().dontDestroyOnLoad();
    // A driver run ends only once the progress is on the disk (or known not to be).
    world().app().finishWrites = [this] { FinishSaves(); };
    isFinishHookSet = true;
}

void TheDataManager::Start() {
    // Skipped after LoadBeforeStart, since a second load would throw away whatever the scene's
    // objects had changed in the record by now.
    if (!isLoaded) LoadPlayerData();
    // Comes after the load, which would otherwise replace the debug balance. It goes through the
    // setter, so a record that already holds 10000 causes no extra save.
    if (eMode == MODE::debug) iPLAYER_GEM(kDebugGold);
}

void TheDataManager::Update() {
    if (isScreenShotCap && world().input().keyDown(engine::Key::Space)) ScreenshotCap();
    // A folder that could not be written may be usable again (space freed, a disk back).
    if (isSaveFailing && !IsWritingData() && world().time().unscaledTime() >= fNextSaveRetry) {
        fNextSaveRetry = world().time().unscaledTime() + kSaveRetrySeconds;
        Save();
    }
}

// --- gold ---

void TheDataManager::iPLAYER_GEM(engine::SafeInt _value) {
    if (_value == PLAYER_DATA.iGem) return;
    PLAYER_DATA.iGem = _value;
    Save();
}

// --- loading ---

void TheDataManager::LoadBeforeStart() {
    if (!isLoaded) LoadPlayerData();
}

void TheDataManager::LoadPlayerData() {
    // The store is replaced: a write still using it ends first.
    WaitForWrites();
    CollectSaveOutcomes(true);
    isLoaded = true;
    strRecordOnDisk.clear();
    savePlayerDataFile.emplace(kPlayerDataStore);
    isWritingBlocked = false;

    std::optional<ThePlayerData> loaded;
    if (savePlayerDataFile->exists()) {
        loaded = ReadPlayerData();
        if (!loaded) loaded = RecoverPlayerData();
    } else if (savePlayerDataFile->backupExists()) {
        // Only a crash between moving a bad file aside and restoring its copy leaves this.
        spdlog::warn("player-data file {} is missing but its last good copy is there",
                     savePlayerDataFile->filePath().string());
        loaded = RestoreLastGoodCopy();
    }

    PLAYER_DATA = loaded ? *loaded : ThePlayerData{};
    PLAYER_DATA.Init();
    TheEventManager::PostGameEvent(TheEventManager::GAME_EVENTS::player_gem);
}

std::optional<TheDataManager::ThePlayerData> TheDataManager::ReadPlayerData() {
    WaitForWrites();
    if (!savePlayerDataFile) savePlayerDataFile.emplace(kPlayerDataStore);
    const engine::SecureReadResult read = savePlayerDataFile->readAll();
    lastReadStatus = read.status;
    lastReadError = read.error;
    if (!read.ok()) {
        if (read.status == engine::SecureReadStatus::tampered) {
            DebugLog("readResult.CheatingDetected");
        } else {
            DebugLog("readResult.error: " + read.error);
        }
        return std::nullopt;
    }

    DebugLog("DATA: " + read.bytes);
    std::string error;
    std::optional<ThePlayerData> data = PlayerDataXml::Read(read.bytes, &error);
    if (!data) {
        lastReadStatus = engine::SecureReadStatus::damaged;
        lastReadError = "the document is not a player record: " + error;
        DebugLog("readResult.error: " + lastReadError);
        return std::nullopt;
    }
    DebugLog("Read player-data successful!");
    if (read.developmentKey) {
        // Sealed by an earlier version: written again at once with this installation's key.
        spdlog::info("the player record was sealed with the development key; sealing it again");
        Save();
    } else {
        strRecordOnDisk = PlayerDataXml::Write(*data);
    }
    return data;
}

// A file that is there but unreadable is never lost: it is moved aside, and the last good
// copy, if any, takes its place. Where it cannot be moved (a read-only folder), the game plays
// on the last good copy and saves nothing until the file can be moved aside.
std::optional<TheDataManager::ThePlayerData> TheDataManager::RecoverPlayerData() {
    engine::SecureFileStore& store = *savePlayerDataFile;
    const char* why = UnreadableWord();
    std::string error;
    const auto aside = store.keepAside(why, &error);
    if (!aside) {
        isWritingBlocked = true;
        spdlog::warn(
            "player-data file {} is {} ({}) and cannot be moved aside ({}); it is not "
            "overwritten, and saving waits until it can be moved",
            store.filePath().string(), why, lastReadError, error);
        if (auto copy = ReadLastGoodCopy()) {
            spdlog::warn("playing on the record of the last good copy {}",
                         store.backupPath().string());
            isRecoveryToTell = true;
            return copy;
        }
        spdlog::warn("playing on a new record");
        return std::nullopt;
    }
    spdlog::warn("player-data file {} is {} ({}); kept aside as {}", store.filePath().string(), why,
                 lastReadError, aside->string());
    if (auto restored = RestoreLastGoodCopy()) {
        isRecoveryToTell = true;
        return restored;
    }
    spdlog::warn("starting a new player record");
    return std::nullopt;
}

const char* TheDataManager::UnreadableWord() const {
    switch (lastReadStatus) {
        case engine::SecureReadStatus::tampered:
            return "tampered";
        case engine::SecureReadStatus::rolled_back:
            return "rolled-back";
        default:
            return "unreadable";
    }
}

// On failure the reason comes from the store if the copy could not be opened, or from the XML
// reader if it opened but did not parse. The caller's string is left alone on success.
std::optional<TheDataManager::ThePlayerData> TheDataManager::ReadLastGoodCopy(
    std::string* error) const {
    const engine::SecureFileStore& store = *savePlayerDataFile;
    if (!store.backupExists()) {
        if (error != nullptr) *error = "there is none";
        return std::nullopt;
    }
    const engine::SecureReadResult copy = store.readBackup();
    std::string why = copy.error;
    std::optional<ThePlayerData> data;
    if (copy.ok()) data = PlayerDataXml::Read(copy.bytes, &why);
    if (!data && error != nullptr) *error = why;
    return data;
}

std::optional<TheDataManager::ThePlayerData> TheDataManager::RestoreLastGoodCopy() {
    engine::SecureFileStore& store = *savePlayerDataFile;
    if (!store.backupExists()) return std::nullopt;

    std::string error;
    std::optional<ThePlayerData> data = ReadLastGoodCopy(&error);
    if (!data) {
        // Moved out of the way under its own name, so the bad copy is kept for inspection and no
        // longer found as a backup by the next load.
        const auto aside = store.keepBackupAside("unreadable");
        spdlog::warn("the last good copy {} cannot be read either ({}); {}",
                     store.backupPath().string(), error,
                     aside ? "kept aside as " + aside->string() : std::string("left in place"));
        return std::nullopt;
    }
    if (!store.restoreBackup(&error)) {
        // The record is still good in memory; the next save writes the file again.
        spdlog::warn("cannot put the last good copy back in place: {}", error);
    }
    spdlog::warn("restored the player record from its last good copy {}",
                 store.backupPath().string());
    return data;
}

void TheDataManager::DeletePlayerDataFile() {
    WaitForWrites();
    strRecordOnDisk.clear();
    if (!savePlayerDataFile) savePlayerDataFile.emplace(kPlayerDataStore);
    std::string error;
    if (!savePlayerDataFile->remove(&error)) {
        spdlog::warn("cannot delete the player-data file: {}", error);
    }
}

// --- saving ---

engine::WriteQueue::Mode TheDataManager::WriteMode() const {
    return writeQueue ? writeQueue->mode() : writeMode.value_or(engine::WriteQueue::defaultMode());
}

bool TheDataManager::IsWritingData() const {
    return writeQueue && writeQueue->busy();
}

void TheDataManager::Save() {
    if (isSaveAsked) return;  // the write asked for takes whatever changes until then
    isSaveAsked = true;
    // Asked between frames, it belongs to the frame before.
    iSaveAskedFrame = world().inFrame() ? iFrame : iFrame - 1;
}

void TheDataManager::LateUpdate() {
    CollectSaveOutcomes(true);
    // Late in the frame, so that a change made after the request in the same frame is in.
    if (isSaveAsked && iFrame > iSaveAskedFrame) {
        isSaveAsked = false;
        SubmitSave(true);
    }
    ++iFrame;
}

void TheDataManager::OnDestroy() {
    // The world is going (a quit or a restart): what was asked for is written now, and the
    // write in flight finishes before the record is let go.
    if (isFinishHookSet) world().app().finishWrites = nullptr;
    if (isSaveAsked) {
        isSaveAsked = false;
        SubmitSave(false);
    }
    WaitForWrites();
    CollectSaveOutcomes(false);
}

void TheDataManager::FinishSaves() {
    if (isSaveAsked) {
        isSaveAsked = false;
        SubmitSave(true);
    }
    WaitForWrites();
    CollectSaveOutcomes(true);
}

void TheDataManager::AwaitWrites() {
    WaitForWrites();
    CollectSaveOutcomes(true);
}

void TheDataManager::WaitForWrites() {
    if (writeQueue) writeQueue->wait();
}

bool TheDataManager::SubmitSave(bool _tellPlayer) {
    if (!savePlayerDataFile) {
        // A save asked for before the first load would overwrite the file with defaults.
        spdlog::warn("Something went wrong while writing data: the player record is not loaded");
        return false;
    }
    std::string failure;
    std::string xml;
    engine::SealedRecord record;
    try {
        if (isWritingBlocked) {
            WaitForWrites();
            std::string error;
            const auto aside = savePlayerDataFile->keepAside(UnreadableWord(), &error);
            if (!aside) {
                spdlog::warn(
                    "Something went wrong while writing data: {} is {} and still in place, so "
                    "it is not overwritten ({})",
                    savePlayerDataFile->filePath().string(), UnreadableWord(), error);
                SaveOutcome(
                    savePlayerDataFile->filePath().string() + " cannot be moved aside: " + error,
                    _tellPlayer);
                return false;
            }
            isWritingBlocked = false;
            spdlog::warn("player-data file {} kept aside as {}; saving again",
                         savePlayerDataFile->filePath().string(), aside->string());
        }
        // A folder that could not be made earlier (a file in its place, say) is made once
        // usable.
        engine::dataDir();
        // Serialised and sealed here, in memory: what is written is what the player has now,
        // and the record never reaches the disk unencrypted.
        xml = PlayerDataXml::Write(PLAYER_DATA);
        if (IsOnDisk(xml)) return true;
        record = savePlayerDataFile->sealNext(xml);
    } catch (const std::exception& e) {
        // Out of memory, say: the next request tries again.
        failure = e.what();
    }
    if (!failure.empty() || record.bytes.empty()) {
        if (failure.empty()) failure = record.error;
        spdlog::warn("Something went wrong while writing data: {}", failure);
        SaveOutcome(failure, _tellPlayer);
        return false;
    }
    strRecordOnDisk = std::move(xml);

    std::filesystem::path plainCopy;
    if (!isPlainCopyChecked) {
        isPlainCopyChecked = true;
        plainCopy = thisPathOfData.PATH_OF_DATA();
    }
    if (!writeQueue) {
        writeQueue.queue = std::make_unique<engine::WriteQueue>(
            writeMode.value_or(engine::WriteQueue::defaultMode()));
    }
    engine::SecureFileStore* store = &*savePlayerDataFile;
    writeQueue->submit([store, record = std::move(record), plainCopy]() -> std::string {
        std::string error;
        if (!store->writeSealed(record, &error)) return error.empty() ? "the write failed" : error;
        if (!plainCopy.empty()) {
            std::error_code ec;
            if (std::filesystem::exists(plainCopy, ec)) DeletePlainFile(plainCopy);
        }
        return {};
    });
    if (writeQueue->mode() == engine::WriteQueue::Mode::synchronous)
        CollectSaveOutcomes(_tellPlayer);
    return true;
}

bool TheDataManager::IsOnDisk(const std::string& _xml) const {
    if (strRecordOnDisk.empty() || _xml != strRecordOnDisk || isSaveFailing) return false;
    // The first write also removes a plain record of an old version.
    std::error_code ec;
    return isPlainCopyChecked || !std::filesystem::exists(thisPathOfData.PATH_OF_DATA(), ec);
}

void TheDataManager::CollectSaveOutcomes(bool _tellPlayer) {
    if (!writeQueue) return;
    for (const engine::WriteQueue::Outcome& outcome : writeQueue->takeOutcomes()) {
        if (outcome.failure.empty()) {
            DebugLog("Saved done!: " + savePlayerDataFile->filePath().string());
        } else {
            // What the file holds is not known now: the next save writes whatever it is.
            strRecordOnDisk.clear();
            spdlog::warn("Something went wrong while writing data: {}", outcome.failure);
        }
        SaveOutcome(outcome.failure, _tellPlayer);
    }
}

void TheDataManager::SaveOutcome(const std::string& _failure, bool _tellPlayer) {
    engine::App& app = world().app();
    if (_failure.empty()) {
        if (isSaveFailing) spdlog::info("the player record is saved again");
        isSaveFailing = false;
        app.SetUnsavedProgress({});
        return;
    }
    isSaveFailing = true;
    // Counted from the failure: one at 12.0 allows the next try at 17.0.
    fNextSaveRetry = world().time().unscaledTime() + kSaveRetrySeconds;
    app.SetUnsavedProgress(_failure);
    if (_tellPlayer && !isPlayerToldOfFailure) {
        // Stays set after a later success, so save_failed is posted once at most, while retries go
        // on silently.
        isPlayerToldOfFailure = true;
        TheEventManager::PostGameEvent(TheEventManager::GAME_EVENTS::save_failed);
    }
}

// --- reset ---

void TheDataManager::ResetAllData() {
    DebugLog("reset player data");
    engine::PreferenceStore& prefs = engine::preferences();
    // The player's needs are theirs, not the game's: a new game keeps them.
    const int textSize = prefs.getInt(PlayerNeeds::kTextSizeKey, 0);
    const int reducedMotion = prefs.getInt(PlayerNeeds::kReducedMotionKey, 0);
    const int captions = prefs.getInt(PlayerNeeds::kCaptionsKey, 0);
    prefs.deleteAll();
    prefs.setInt(kGemPreferenceKey, PLAYER_DATA.iGem);
    prefs.setInt(PlayerNeeds::kTextSizeKey, textSize);
    prefs.setInt(PlayerNeeds::kReducedMotionKey, reducedMotion);
    prefs.setInt(PlayerNeeds::kCaptionsKey, captions);
    prefs.save();
    // A new game keeps the player's sound and music switches, as it keeps the gold.
    const bool soundMuted = PLAYER_DATA.bSoundMuted;
    const bool musicMuted = PLAYER_DATA.bMusicMuted;
    DeletePlayerDataFile();
    LoadPlayerData();
    PLAYER_DATA.iGem = prefs.getInt(kGemPreferenceKey);
    PLAYER_DATA.bSoundMuted = soundMuted;
    PLAYER_DATA.bMusicMuted = musicMuted;
    TheEventManager::PostGameEvent(TheEventManager::GAME_EVENTS::reset_game);
}

// --- diagnostics ---

void TheDataManager::DebugLog(std::string_view _content) {
    const TheDataManager* manager = GetInstance();
    if (manager == nullptr || !manager->bShowDebugLog) return;
    try {
        // The text is passed as an argument and not as the format, so braces inside it are printed
        // as they are.
        spdlog::info("{}", _content);
    } catch (...) {
        // A failing log must never stop the game.
    }
}

std::string TheDataManager::ScreenshotCap() {
    std::string name = std::to_string(engine::random().range(0, 1000000)) + ".png";
    if (!world().app().screenshot) {
        spdlog::warn("screenshot {} not taken: nothing can capture the screen here", name);
    } else if (!world().app().Screenshot(name)) {
        spdlog::warn("screenshot {} not taken: the screen could not be captured", name);
    }
    DebugLog("ScreenshotCap");
    return name;
}

}  // namespace game
