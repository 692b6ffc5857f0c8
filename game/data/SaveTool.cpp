#include "game/data/SaveTool.hpp"

#include <ostream>

#include "engine/platform/data_dir.hpp"
#include "engine/platform/preference_store.hpp"
#include "engine/platform/secure_file_store.hpp"
#include "game/data/PlayerDataXml.hpp"
#include "game/data/TheDataManager.hpp"

namespace game {

namespace {

constexpr const char* kUsage =
    "usage: oldhouse-save show|check|prefs [--data-dir DIR]\n"
    "  show   print the XML document held in the player-data file\n"
    "  check  exit 0 if it reads, 2 if it was tampered with or an older save was put back,\n"
    "         3 if missing or unreadable\n"
    "  prefs  print the preference store as JSON\n";

// The reason is filled in for every outcome, the document only when exit is ok.
struct Loaded {
    int exit = SaveTool::ok;
    std::string reason;
    std::string xml;
};

Loaded LoadPlayerData(const std::filesystem::path& dir) {
    const engine::SecureFileStore store(TheDataManager::kPlayerDataStore, dir);
    const engine::SecureReadResult read = store.readAll();
    const std::string where = store.filePath().string();
    switch (read.status) {
        case engine::SecureReadStatus::ok:
            break;
        case engine::SecureReadStatus::tampered:
            return {SaveTool::tampered, where + ": tampered: " + read.error, {}};
        case engine::SecureReadStatus::rolled_back:
            return {SaveTool::tampered, where + ": rolled back: " + read.error, {}};
        case engine::SecureReadStatus::missing:
            return {SaveTool::unreadable, where + ": missing", {}};
        case engine::SecureReadStatus::damaged:
        case engine::SecureReadStatus::io_error:
            return {SaveTool::unreadable,
                    where + ": " + engine::to_string(read.status) + ": " + read.error,
                    {}};
    }
    std::string error;
    if (!PlayerDataXml::Read(read.bytes, &error)) {
        return {SaveTool::unreadable, where + ": not a player record: " + error, {}};
    }
    return {SaveTool::ok, where + ": ok", read.bytes};
}

}  // namespace

int SaveTool::Run(const std::vector<std::string>& _args, std::ostream& _out, std::ostream& _err) {
    std::string command;
    std::filesystem::path dir;
    for (std::size_t i = 0; i < _args.size(); ++i) {
        const std::string& arg = _args[i];
        if (arg == "--data-dir" && i + 1 < _args.size()) {
            dir = _args[++i];
        } else if (arg == "-h" || arg == "--help") {
            _out << kUsage;
            return ok;
        } else if (command.empty() && arg.rfind('-', 0) != 0) {
            command = arg;
        } else {
            _err << "oldhouse-save: unexpected argument \"" << arg << "\"\n" << kUsage;
            return usage;
        }
    }
    // Inspecting must not create the folder it looks at.
    if (dir.empty()) dir = engine::defaultDataDir();

    if (command == "show" || command == "check") {
        const Loaded loaded = LoadPlayerData(dir);
        if (loaded.exit != ok) {
            (command == "check" ? _out : _err) << loaded.reason << "\n";
            return loaded.exit;
        }
        if (command == "check") {
            _out << loaded.reason << "\n";
        } else {
            _out << loaded.xml;
        }
        return ok;
    }
    if (command == "prefs") {
        const engine::PreferenceStore prefs(dir / engine::PreferenceStore::kFileName, false);
        if (!prefs.loadError().empty()) {
            _err << prefs.filePath().string() << ": " << prefs.loadError() << "\n";
            return unreadable;
        }
        _out << prefs.toJson();
        return ok;
    }
    _err << (command.empty() ? "oldhouse-save: no command\n"
                             : "oldhouse-save: unknown command \"" + command + "\"\n")
         << kUsage;
    return usage;
}

}  // namespace game
