#include "game/promotion/TheTrivokPromotionManager.hpp"

#include <spdlog/spdlog.h>

#include <cctype>
#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/json_limits.hpp"
#include "engine/core/off_frame.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/atomic_file.hpp"
#include "engine/platform/data_dir.hpp"
#include "engine/platform/link_opener.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/media_decode.hpp"
#include "game/shell/Internet.hpp"
#include "game/shell/ShellServices.hpp"

namespace game {

namespace {

// Names longer than this are cut; no game needs more for its file.
constexpr std::size_t kMaxIconNameLength = 64;

// Appends one platform's games to `_out`. Null counts as an empty list, and a missing or null text
// leaves its string empty, but a value of the wrong type fails the whole read. Entries before the
// bad one are already in `_out` by then, so the caller must pass a list it can throw away.
bool ReadGames(const nlohmann::json& _list, std::vector<TheTrivokPromotionManager::GameInfo>& _out,
               std::string& _error) {
    if (_list.is_null()) return true;
    if (!_list.is_array()) {
        _error = "a platform's games are not a list";
        return false;
    }
    for (const nlohmann::json& entry : _list) {
        if (!entry.is_object()) {
            _error = "a game entry is not an object";
            return false;
        }
        TheTrivokPromotionManager::GameInfo game;
        // Each key is paired with the member it fills, so the four texts share one set of checks.
        for (auto [key, field] :
             {std::pair{"name", &game.name}, std::pair{"icon", &game.icon},
              std::pair{"download", &game.download}, std::pair{"des", &game.des}}) {
            const auto it = entry.find(key);
            if (it == entry.end() || it->is_null()) continue;
            if (!it->is_string()) {
                _error = std::string("a game's \"") + key + "\" is not text";
                return false;
            }
            *field = it->get<std::string>();
        }
        _out.push_back(std::move(game));
    }
    return true;
}

// The sprite of a decoded picture, kept among the assets under a path of its own.
engine::Handle<engine::Sprite> AddIcon(const std::string& _file, int _width, int _height,
                                       engine::PixelBuffer _rgba) {
    engine::Assets* assets = Shell().assets;
    // Without an asset store the result is an empty handle, which the caller assigns to the image
    // as it is.
    if (assets == nullptr) return {};
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->path = "promotion/" + _file;
    sprite->setPixels(_width, _height, std::move(_rgba));
    sprite->pivot = {0.0f, 0.0f};
    return assets->add(sprite->path, sprite);
}

// What a worker thread makes of an icon's bytes: the picture, and for a downloaded one the
// JPEG to keep.
struct DecodedIcon {
    bool ok = false;
    int width = 0;
    int height = 0;
    engine::PixelBuffer rgba;
    std::vector<std::uint8_t> jpeg;
    std::string error;
};

// Refuses from the header alone a picture larger than an icon may be: a small file can
// claim a huge picture, and decoding it first would cost the memory it claims.
bool DecodeIcon(const std::string& _bytes, int& _width, int& _height, engine::PixelBuffer& _rgba,
                std::string& _error) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(_bytes.data()),
                                              _bytes.size());
    if (!engine::readImageSize(bytes, _width, _height, _error)) return false;
    if (_width > TheTrivokPromotionManager::kMaxIconSide ||
        _height > TheTrivokPromotionManager::kMaxIconSide) {
        _error = "the icon is " + std::to_string(_width) + "x" + std::to_string(_height) +
                 ", larger than an icon may be";
        return false;
    }
    return engine::decodeImage(bytes, _width, _height, _rgba, _error);
}

// Decodes (and for a download encodes the copy to keep) on a thread of its own, so a slow
// picture never holds a frame; in a page without threads, at once (an icon is small).
std::shared_ptr<std::future<DecodedIcon>> DecodeIconAsync(std::string _bytes, bool _encode) {
    return std::make_shared<std::future<DecodedIcon>>(
        engine::RunOffFrame([bytes = std::move(_bytes), _encode] {
            DecodedIcon icon;
            icon.ok = DecodeIcon(bytes, icon.width, icon.height, icon.rgba, icon.error);
            if (icon.ok && _encode)
                icon.jpeg = engine::encodeJpeg(icon.width, icon.height, icon.rgba.span());
            return icon;
        }));
}

// Counts an icon as being decoded for as long as the routine that waits for it lives.
struct Decoding {
    Decoding() { ++TheTrivokPromotionManager::iconsDecoding; }
    ~Decoding() { --TheTrivokPromotionManager::iconsDecoding; }
    Decoding(const Decoding&) = delete;
    Decoding& operator=(const Decoding&) = delete;
};

bool Ready(const std::future<DecodedIcon>& _future) {
    return _future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// A short stable hash, so names that keep the same safe letters still get files of their own.
std::string NameHash(std::string_view _name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : _name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(8, '0');
    for (int i = 7; i >= 0; --i, hash >>= 4) out[static_cast<std::size_t>(i)] = kHex[hash & 0xfu];
    return out;
}

}  // namespace

// --- GameInfo ---

std::string TheTrivokPromotionManager::GameInfo::IconFileName(std::string_view _name) {
    std::string file;
    for (const char c : _name) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) != 0 && u < 0x80) {
            file += static_cast<char>(std::tolower(u));
        } else if (c == '-' || c == '_') {
            file += c;
        }
        if (file.size() == kMaxIconNameLength) break;
    }
    // A name with nothing safe in it still gets a file of its own kind, inside the folder.
    if (file.empty()) file = "game";
    return file + "-" + NameHash(_name) + ".png";
}

std::filesystem::path TheTrivokPromotionManager::GameInfo::GetSavePath() const {
    return engine::dataDir() / IconFileName(name);
}

engine::Routine TheTrivokPromotionManager::GameInfo::IeLoadSprite(
    engine::Handle<engine::Image> _image) const {
    // Copies: the game this was started on may be replaced while the download runs.
    const std::filesystem::path path = GetSavePath();
    const std::string file = path.filename().string();
    const std::string address = icon;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        const engine::FileReadResult read = engine::readFile(path, kMaxIconBytes);
        if (!read.ok()) {
            spdlog::error("Error reading cached icon {}: {}", file, read.error);
            co_return;
        }
        const Decoding busy;
        const auto decoding = DecodeIconAsync(read.bytes, false);
        const engine::WaitUntil decoded{[decoding] { return Ready(*decoding); }};
        co_await decoded;
        DecodedIcon icon = decoding->get();
        if (!icon.ok) {
            spdlog::error("Error reading cached icon {}: {}", file, icon.error);
            co_return;
        }
        if (engine::Image* image = _image.get())
            image->sprite = AddIcon(file, icon.width, icon.height, std::move(icon.rgba));
        co_return;
    }
    TheTrivokPromotionManager* manager = Instance();
    if (manager == nullptr) co_return;
    engine::HttpRequest request;
    request.url = address;
    request.maxBodyBytes = kMaxIconBytes;
    const engine::HttpCall call = engine::HttpCall::Start(manager->Http(), std::move(request));
    // Named: g++ 12 frees a capturing awaiter that is a temporary of co_await twice.
    const engine::WaitUntil answered{[call] { return call.done(); }};
    co_await answered;
    if (!call.response().ok) {
        spdlog::error("Error downloading image: {}", call.response().error);
        co_return;
    }
    const Decoding busy;
    const auto decoding = DecodeIconAsync(call.response().body, true);
    const engine::WaitUntil decoded{[decoding] { return Ready(*decoding); }};
    co_await decoded;
    DecodedIcon icon = decoding->get();
    if (!icon.ok) {
        spdlog::error("Error downloading image: {} is not a usable picture: {}", address,
                      icon.error);
        co_return;
    }
    if (engine::Image* image = _image.get())
        image->sprite = AddIcon(file, icon.width, icon.height, std::move(icon.rgba));
    std::string why;
    if (icon.jpeg.empty() ||
        !engine::writeFileAtomic(
            path,
            std::string_view(reinterpret_cast<const char*>(icon.jpeg.data()), icon.jpeg.size()),
            &why))
        spdlog::error("Error saving icon {}: {}", file, icon.jpeg.empty() ? "cannot encode" : why);
}

void TheTrivokPromotionManager::GameInfo::OpenDownloadLink() const {
    if (download.empty()) return;
    engine::OpenLink(download);
}

std::filesystem::path TheTrivokPromotionManager::JsonToFile::GetSavePath() const {
    return engine::dataDir() / kFeedFileName;
}

// --- the manager ---

void TheTrivokPromotionManager::Awake() {
    // A second manager removes its own object and leaves the first in charge. It returns before
    // touching the shared handle or resolving an address.
    if (Instance() != nullptr && Instance() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = handleOf<TheTrivokPromotionManager>();
    gameObject().dontDestroyOnLoad();
    // Must be settled here, because Init hands url to the download as soon as Start runs.
    url = engine::ServiceUrl("OLDHOUSE_PROMOTION_URL",
                             strJsonURL.empty() ? kDefaultFeedUrl : strJsonURL);
}

void TheTrivokPromotionManager::Start() {
    // Keeps a duplicate rejected by Awake from loading the feed a second time, should its Start
    // still run.
    if (Instance() == this) Init();
}

void TheTrivokPromotionManager::Update() {
    http.Poll();
}

// Listeners can be notified twice: once for the cached feed and again when the download arrives. A
// cache that cannot be read or parsed is only logged, so the download still goes ahead.
void TheTrivokPromotionManager::Init() {
    const std::filesystem::path cache = thisJsonToFile.GetSavePath();
    std::error_code ec;
    if (std::filesystem::exists(cache, ec)) {
        const engine::FileReadResult read = engine::readFile(cache, kMaxFeedBytes);
        if (read.ok()) {
            GetDataFromJson(read.bytes);
        } else {
            spdlog::error("Cannot read the promotion feed cache: {}", read.error);
        }
    }
    if (Internet::isAvailable(world())) StartRoutine(GetDataFromJsonUrl(url));
}

bool TheTrivokPromotionManager::ReadFeed(std::string_view _jsonText, PlatformInfo& _out,
                                         std::string& _error) {
    const std::optional<nlohmann::json> json = engine::parseJsonBounded(_jsonText, &_error);
    if (!json) return false;
    if (!json->is_object()) {
        _error = "the feed is not an object";
        return false;
    }
    // Both platforms are read into a local and moved out together, so a bad "ios" list cannot
    // leave `_out` with new android games beside old ios ones. A missing platform key reads as
    // null and therefore as an empty list.
    PlatformInfo read;
    if (!ReadGames(json->value("android", nlohmann::json()), read.android, _error) ||
        !ReadGames(json->value("ios", nlohmann::json()), read.ios, _error))
        return false;
    _out = std::move(read);
    return true;
}

bool TheTrivokPromotionManager::GetDataFromJson(std::string_view _jsonText) {
    if (_jsonText.empty()) {
        spdlog::error("JSON file is missing!");
        return false;
    }
    std::string error;
    if (!ReadFeed(_jsonText, thisPlatformInfo, error)) {
        spdlog::error("The promotion feed is not usable: {}", error);
        return false;
    }
    spdlog::info("PROCESS JSON DONE!!!!");
    PostEvent();
    return true;
}

// The address is taken by value, so the text lives in the routine's own frame until the request
// takes it over.
engine::Routine TheTrivokPromotionManager::GetDataFromJsonUrl(std::string _url) {
    spdlog::info("Read and save json from url");
    engine::HttpRequest request;
    request.url = std::move(_url);
    request.maxBodyBytes = kMaxFeedBytes;
    const engine::HttpCall call = engine::HttpCall::Start(http.get(), std::move(request));
    // Named: g++ 12 frees a capturing awaiter that is a temporary of co_await twice.
    const engine::WaitUntil answered{[call] { return call.done(); }};
    co_await answered;
    const engine::HttpResponse& answer = call.response();
    if (!answer.ok) {
        spdlog::error("Failed to download JSON: {}", answer.error);
        co_return;
    }
    // Only a usable feed replaces the cached one: a broken answer must not cost the last
    // good list.
    if (!GetDataFromJson(answer.body)) co_return;
    std::string why;
    // The answer is stored as received, so the next Init parses the same text that was accepted
    // here. A failed write costs only the cache, since the list in memory is already the new one.
    if (!engine::writeFileAtomic(thisJsonToFile.GetSavePath(), answer.body, &why))
        spdlog::error("Cannot keep the promotion feed: {}", why);
}

// With no subscriber the post is skipped. A panel that subscribes later loses nothing by it,
// because its Start reads the current list directly.
void TheTrivokPromotionManager::PostEvent() {
    if (OnUpdateGameinfoList.Count() > 0) OnUpdateGameinfoList.Post();
}

}  // namespace game
