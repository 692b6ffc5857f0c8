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

bool TheDataManager::PathOfData::isPlayerDataExits() const {
    std::error_code ec;
    return std::filesystem::exists(PATH_OF_DATA(), ec);
}

// --- lifecycle ---

TheDataManager::PHONE TheDataManager::PhoneOrTablet(int _width, int _height) {
    if (_height <= 0) return PHONE::phone;
    const float ratio = static_cast<float>(_width) / static_cast<float>(_height);
    return ratio > 1.699f ? PHONE::phone : PHONE::tablet;
}

void TheDataManager::Awake() {
    world().app().KeepAwake(true);
    if (launchMode) eMode = *launchMode;
    ePhone = PhoneOrTablet(world().screen().width(), world().screen().height());
    MySingleton::Awake();
    if (!isDestroyed()) gameObject().dontDestroyOnLoad();
}

void TheDataManager::Start() {
    if (!isLoaded) LoadPlayerData();
    if (eMode == MODE::debug) iPLAYER_GEM(kDebugGold);
}

void TheDataManager::Update() {
    if (isScreenShotCap && world().input().keyDown(engine::Key::Space)) ScreenshotCap();
    // A folder that could not be written may be usable again (space freed, a disk back).
    if (isSaveFailing && !isWrittingData && world().time().unscaledTime() >= fNextSaveRetry) {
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
    isLoaded = true;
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
            return copy;
        }
        spdlog::warn("playing on a new record");
        return std::nullopt;
    }
    spdlog::warn("player-data file {} is {} ({}); kept aside as {}", store.filePath().string(), why,
                 lastReadError, aside->string());
    if (auto restored = RestoreLastGoodCopy()) return restored;
    spdlog::warn("starting a new player record");
    return std::nullopt;
}

const char* TheDataManager::UnreadableWord() const {
    return lastReadStatus == engine::SecureReadStatus::tampered ? "tampered" : "unreadable";
}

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
    if (!savePlayerDataFile) savePlayerDataFile.emplace(kPlayerDataStore);
    std::string error;
    if (!savePlayerDataFile->remove(&error)) {
        spdlog::warn("cannot delete the player-data file: {}", error);
    }
}

// --- saving ---

void TheDataManager::Save() {
    StartRoutine(WriteRoutine());
}

engine::Routine TheDataManager::WriteRoutine() {
    if (isWrittingData) co_return;
    ++iPendingSaves;
    co_await engine::NextFrame{};
    --iPendingSaves;
    WritePendingSave(true);
}

void TheDataManager::OnDestroy() {
    // The world is going (a quit or a restart) before the frame the writes wait for: their
    // routines go with it, so what they would have written is written now, once.
    if (iPendingSaves == 0) return;
    iPendingSaves = 0;
    WritePendingSave(false);
}

void TheDataManager::WritePendingSave(bool _tellPlayer) {
    isWrittingData = true;
    std::string failure;
    try {
        failure = WritePlayerData();
    } catch (const std::exception& e) {
        // Out of memory, say: the next request tries again.
        failure = e.what();
        spdlog::warn("Something went wrong while writing data: {}", failure);
    }
    isWrittingData = false;
    SaveOutcome(failure, _tellPlayer);
}

std::string TheDataManager::WritePlayerData() {
    if (!savePlayerDataFile) {
        // A save asked for before the first load would overwrite the file with defaults.
        spdlog::warn("Something went wrong while writing data: the player record is not loaded");
        return {};
    }
    if (isWritingBlocked) {
        std::string error;
        const auto aside = savePlayerDataFile->keepAside(UnreadableWord(), &error);
        if (!aside) {
            spdlog::warn(
                "Something went wrong while writing data: {} is {} and still in place, so it "
                "is not overwritten ({})",
                savePlayerDataFile->filePath().string(), UnreadableWord(), error);
            return savePlayerDataFile->filePath().string() + " cannot be moved aside: " + error;
        }
        isWritingBlocked = false;
        spdlog::warn("player-data file {} kept aside as {}; saving again",
                     savePlayerDataFile->filePath().string(), aside->string());
    }

    // A folder that could not be made earlier (a file in its place, say) is made once usable.
    engine::dataDir();
    // Serialised and sealed in memory: the record never reaches the disk unencrypted.
    std::string error;
    const bool ok = savePlayerDataFile->writeAll(PlayerDataXml::Write(PLAYER_DATA), &error);
    if (ok) {
        DebugLog("Saved done!: " + savePlayerDataFile->filePath().string());
    } else {
        spdlog::warn("Something went wrong while writing data: {}", error);
    }
    if (!isPlainCopyChecked) {
        isPlainCopyChecked = true;
        if (thisPathOfData.isPlayerDataExits()) DeletePlainFile(thisPathOfData.PATH_OF_DATA());
    }
    return ok ? std::string() : error;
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
    fNextSaveRetry = world().time().unscaledTime() + kSaveRetrySeconds;
    app.SetUnsavedProgress(_failure);
    if (_tellPlayer && !isPlayerToldOfFailure) {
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
        spdlog::info("{}", _content);
    } catch (...) {
        // A failing log must never stop the game.
    }
}

std::string TheDataManager::ScreenshotCap() {
    const std::string name = std::to_string(engine::random().range(0, 1000000)) + ".png";
    if (!world().app().screenshot) {
        spdlog::warn("screenshot {} not taken: nothing can capture the screen here", name);
    } else if (!world().app().Screenshot(name)) {
        spdlog::warn("screenshot {} not taken: the screen could not be captured", name);
    }
    DebugLog("ScreenshotCap");
    return name;
}

}  // namespace game
