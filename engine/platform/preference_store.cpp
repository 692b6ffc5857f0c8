#include "engine/platform/preference_store.hpp"

#include <spdlog/spdlog.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/core/json_limits.hpp"
#include "engine/platform/atomic_file.hpp"
#include "engine/platform/data_dir.hpp"

namespace engine {

namespace {

using json = nlohmann::json;

constexpr int kFormatVersion = 1;

// Throws the library's own type_error so that the one catch in parse turns it into a message
// naming the key.
[[noreturn]] void bad_value(const std::string& key, const std::string& why) {
    throw json::type_error::create(302, "\"" + key + "\": " + why, nullptr);
}

// Values that do not fit are errors, never wrapped or clamped into something else.
int int_value(const std::string& key, const json& value) {
    if (!value.is_number_integer()) bad_value(key, "not a whole number");
    // The library stores unsigned and signed integers apart. A parsed 3000000000 is unsigned and
    // must be compared as such: a value above INT64_MAX read as signed would turn negative and
    // could slip past the range check.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX))
            bad_value(key, "out of the range of an integer");
    } else {
        const std::int64_t v = value.get<std::int64_t>();
        if (v < INT_MIN || v > INT_MAX) bad_value(key, "out of the range of an integer");
    }
    return static_cast<int>(value.get<std::int64_t>());
}

// JSON has no NaN or infinity; they are written as these words.
float float_value(const std::string& key, const json& value) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "nan") return std::numeric_limits<float>::quiet_NaN();
        if (text == "inf") return std::numeric_limits<float>::infinity();
        if (text == "-inf") return -std::numeric_limits<float>::infinity();
        bad_value(key, "unknown float word \"" + text + "\"");
    }
    if (!value.is_number()) bad_value(key, "not a number");
    const double v = value.get<double>();
    // 1e39 is a finite double but beyond the largest float, about 3.4e38, so it is refused before
    // the cast.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
        bad_value(key, "out of the range of a float");
    return static_cast<float>(v);
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file, bool keepDamagedAside)
    : path_(std::move(file)),
      store_(path_.filename().string(), path_.has_parent_path() ? path_.parent_path() : "."),
      keepDamagedAside_(keepDamagedAside) {
    reload();
}

void PreferenceStore::reload() {
    ints_.clear();
    floats_.clear();
    strings_.clear();
    loadError_.clear();

    const SecureReadResult read = store_.readAll();
    if (read.status == SecureReadStatus::missing) {
        // Only a crash between moving a bad file aside and restoring its copy leaves this.
        if (keepDamagedAside_ && store_.backupExists()) recover("missing");
        return;
    }
    std::string why;
    if (read.ok()) {
        why = parse(read.bytes);
        if (why.empty()) return;
        why = "damaged: " + why;
    } else if (read.status == SecureReadStatus::damaged &&
               !sealedBefore(store_.filePath().parent_path(), store_.name())) {
        // Earlier versions kept the store as plain JSON; read once, it is sealed at once.
        const FileReadResult plain = readFile(path_, kMaxFileBytes);
        why = plain.ok() ? parse(plain.bytes) : plain.error;
        if (why.empty()) {
            if (keepDamagedAside_) {
                spdlog::info("preference file {} is from an earlier version; sealing it",
                             path_.string());
                save();
            }
            return;
        }
        why = "damaged: " + why;
    } else {
        why = std::string(to_string(read.status)) + ": " + read.error;
    }
    loadError_ = why;
    if (keepDamagedAside_) recover(why);
}

void PreferenceStore::recover(std::string_view why) {
    std::string error;
    if (store_.exists()) {
        const auto aside = store_.keepAside("damaged", &error);
        if (!aside) {
            // It stays; save() would replace it, but nothing better can be done here.
            spdlog::warn("preference file {} is unusable ({}) and cannot be moved aside: {}",
                         path_.string(), why, error);
        } else {
            spdlog::warn("preference file {} is unusable ({}); kept as {}", path_.string(), why,
                         aside->string());
        }
    }
    if (!store_.backupExists()) {
        spdlog::warn("starting with empty preferences");
        return;
    }
    const SecureReadResult copy = store_.readBackup();
    std::string copyWhy = copy.ok() ? parse(copy.bytes) : copy.error;
    if (!copy.ok() || !copyWhy.empty()) {
        const auto aside = store_.keepBackupAside("damaged");
        spdlog::warn(
            "the last good copy {} cannot be read either ({}); {}; starting with empty "
            "preferences",
            store_.backupPath().string(), copyWhy,
            aside ? "kept aside as " + aside->string() : std::string("left in place"));
        return;
    }
    if (!store_.restoreBackup(&error)) {
        // The values are good in memory; the next save writes the file again.
        spdlog::warn("cannot put the last good copy of the preferences back: {}", error);
    }
    spdlog::warn("preferences restored from their last good copy {}", store_.backupPath().string());
}

std::string PreferenceStore::parse(const std::string& text) {
    if (std::string deep = jsonDepthProblem(text); !deep.empty()) return "JSON " + deep;
    try {
        const json doc = json::parse(text);
        // `value` yields 0 when the version is absent, which does not match. The object test comes
        // first because `value` throws on other types.
        if (!doc.is_object() || doc.value("version", 0) != kFormatVersion)
            return "not a preference file of this version";
        // Filled locally and moved in at the end, so an exception halfway leaves the members
        // untouched. A missing section makes at() throw and fails the whole file.
        decltype(ints_) ints;
        decltype(floats_) floats;
        decltype(strings_) strings;
        for (const auto& [key, value] : doc.at("ints").items()) {
            ints.emplace(key, int_value(key, value));
        }
        for (const auto& [key, value] : doc.at("floats").items()) {
            floats.emplace(key, float_value(key, value));
        }
        for (const auto& [key, value] : doc.at("strings").items()) {
            if (!value.is_string()) bad_value(key, "not a string");
            strings.emplace(key, value.get<std::string>());
        }
        ints_ = std::move(ints);
        floats_ = std::move(floats);
        strings_ = std::move(strings);
        return {};
    } catch (const json::exception& e) {
        return e.what();
    }
}

int PreferenceStore::getInt(std::string_view key, int fallback) const {
    // The map's std::less<> comparison lets find take the string_view without building a string. A
    // key held only as another kind gives the fallback; nothing is converted.
    const auto it = ints_.find(key);
    return it == ints_.end() ? fallback : it->second;
}

float PreferenceStore::getFloat(std::string_view key, float fallback) const {
    const auto it = floats_.find(key);
    return it == floats_.end() ? fallback : it->second;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view fallback) const {
    const auto it = strings_.find(key);
    return it == strings_.end() ? std::string(fallback) : it->second;
}

// The three maps share one key space: setInt("a", 1) after setFloat("a", 2) leaves just the int.
// The setters also need this call for a key of the same kind, because emplace does not replace an
// existing entry.
void PreferenceStore::eraseEverywhere(std::string_view key) {
    if (auto it = ints_.find(key); it != ints_.end()) ints_.erase(it);
    if (auto it = floats_.find(key); it != floats_.end()) floats_.erase(it);
    if (auto it = strings_.find(key); it != strings_.end()) strings_.erase(it);
}

void PreferenceStore::setInt(std::string_view key, int value) {
    eraseEverywhere(key);
    ints_.emplace(std::string(key), value);
}

void PreferenceStore::setFloat(std::string_view key, float value) {
    eraseEverywhere(key);
    floats_.emplace(std::string(key), value);
}

void PreferenceStore::setString(std::string_view key, std::string_view value) {
    eraseEverywhere(key);
    strings_.emplace(std::string(key), std::string(value));
}

bool PreferenceStore::hasKey(std::string_view key) const {
    return ints_.contains(key) || floats_.contains(key) || strings_.contains(key);
}

void PreferenceStore::deleteKey(std::string_view key) {
    eraseEverywhere(key);
}

void PreferenceStore::deleteAll() {
    ints_.clear();
    floats_.clear();
    strings_.clear();
}

std::string PreferenceStore::toJson() const {
    json doc = {{"version", kFormatVersion},
                {"ints", json::object()},
                {"floats", json::object()},
                {"strings", json::object()}};
    for (const auto& [key, value] : ints_) doc["ints"][key] = value;
    for (const auto& [key, value] : floats_) {
        // Non-finite floats become the words float_value reads back; the library would dump them
        // as null, which float_value refuses.
        if (std::isfinite(value)) {
            doc["floats"][key] = value;
        } else {
            doc["floats"][key] = std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
        }
    }
    // Strings need not be valid UTF-8; replacing bad bytes beats failing the whole save.
    for (const auto& [key, value] : strings_) doc["strings"][key] = value;
    return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

bool PreferenceStore::save(std::string* error) {
    std::string why;
    const std::string text = toJson();
    bool ok = false;
    if (text.size() > kMaxFileBytes)
        why = "the preferences would be larger than " + std::to_string(kMaxFileBytes) +
              " bytes and could not be read back";
    else
        ok = store_.writeAll(text, &why);
    if (!ok) {
        spdlog::warn("cannot save preferences: {}", why);
        if (error != nullptr) *error = why;
    }
    return ok;
}

PreferenceStore& preferences() {
    static std::unique_ptr<PreferenceStore> store;
    const std::filesystem::path file = dataDir() / PreferenceStore::kFileName;
    // A changed data folder destroys the previous store along with its unsaved changes, and
    // references from earlier calls dangle. Callers should fetch the store anew rather than keep
    // the reference.
    if (!store || store->filePath() != file) store = std::make_unique<PreferenceStore>(file);
    return *store;
}

}  // namespace engine
