/*
 * Keeps three typed maps in memory and moves them to and from one JSON document. Loading runs from
 * the constructor through reload, which clears everything, reads the file and hands the text to
 * parse; a failure of either step lands in loadError_ and may rename the file. Getters and setters
 * touch just the maps, and save serialises them through toJson in the form parse accepts. The
 * store does no locking, so use from several threads needs a lock outside it.
 */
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

std::string aside_name(const std::filesystem::path& path) {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
    return path.filename().string() + ".damaged-" + stamp;
}

void keepAside(const std::filesystem::path& path, std::string_view why) {
    std::filesystem::path target = path.parent_path() / aside_name(path);
    std::error_code ec;
    // Two damaged files within one second would share a name, and the rename would overwrite the
    // first; the loop tries -2, -3 and so on. An error from exists() reads as false and ends the
    // loop.
    for (int n = 2; std::filesystem::exists(target, ec); ++n) {
        target = path.parent_path() / (aside_name(path) + "-" + std::to_string(n));
    }
    std::filesystem::rename(path, target, ec);
    if (ec) {
        spdlog::warn(
            "preference file {} is damaged ({}) and cannot be moved aside: {}; "
            "starting with empty preferences",
            path.string(), why, ec.message());
    } else {
        spdlog::warn(
            "preference file {} is damaged ({}); kept as {}, starting with empty "
            "preferences",
            path.string(), why, target.string());
    }
}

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
    : path_(std::move(file)), keepDamagedAside_(keepDamagedAside) {
    reload();
}

void PreferenceStore::reload() {
    // Cleared before reading, so a missing or unusable file leaves an empty store instead of stale
    // values.
    ints_.clear();
    floats_.clear();
    strings_.clear();
    loadError_.clear();

    const FileReadResult file = readFile(path_, kMaxFileBytes);
    if (file.status == FileReadStatus::missing) return;
    // A file that cannot be read is kept aside like a damaged one, so that the next save
    // does not replace it.
    const std::string why = file.ok() ? parse(file.bytes) : file.error;
    if (why.empty()) return;
    loadError_ = "damaged: " + why;
    if (keepDamagedAside_) keepAside(path_, why);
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
    // A text over the limit would be refused by the next reload, so the save fails here and the
    // old file stays as it was.
    if (text.size() > kMaxFileBytes)
        why = "the preferences would be larger than " + std::to_string(kMaxFileBytes) +
              " bytes and could not be read back";
    else
        ok = writeFileAtomic(path_, text, &why);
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
