#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/platform/http_client.hpp"
#include "engine/ui/graphic.hpp"
#include "game/core/Delegate.hpp"
#include "game/core/EventChannel.hpp"

namespace game {

// The maker's other games, from a small feed on the maker's server. The last feed read is kept
// in the data folder, so the list shows at once on the next start and without a network;
// each game's icon is downloaded once and kept beside it.
class TheTrivokPromotionManager : public engine::ComponentT<TheTrivokPromotionManager> {
  public:
    // The feed's address when the scene names none; OLDHOUSE_PROMOTION_URL overrides both.
    static constexpr const char* kDefaultFeedUrl = "https://games.oldhouse.example/promotion.json";
    static constexpr const char* kFeedFileName = "trivok-promotion.json";
    // A feed is a few lines per game; an icon a small picture.
    static constexpr std::size_t kMaxFeedBytes = 256u << 10;
    static constexpr std::size_t kMaxIconBytes = 4u << 20;
    static constexpr int kMaxIconSide = 1024;

    struct GameInfo {
        std::string name;
        std::string icon;
        std::string download;
        std::string des;

        // The icon's cache file: the name without blanks, lower-cased, then a short hash of the
        // whole name and ".png" (the bytes are JPEG). Only letters, digits, '-' and '_' are
        // kept, so it never leaves the data folder; the hash keeps names that differ apart.
        std::filesystem::path GetSavePath() const;
        static std::string IconFileName(std::string_view _name);
        // Puts the icon into `_image`: from its cache file, else downloaded and then cached.
        engine::Routine IeLoadSprite(engine::Handle<engine::Image> _image) const;
        // Opens the store page; nothing when there is none (or it is not a web or mail link).
        void OpenDownloadLink() const;

        bool operator==(const GameInfo&) const = default;
    };

    struct PlatformInfo {
        std::vector<GameInfo> android;
        std::vector<GameInfo> ios;
        // The desktop lists what an Android device lists.
        const std::vector<GameInfo>& GetList() const { return android; }
    };

    struct JsonToFile {
        std::filesystem::path GetSavePath() const;
    };

    using PromotionEvent = Delegate<void()>;
    // Raised each time a feed has been read.
    static constinit inline EventChannel<PromotionEvent> OnUpdateGameinfoList{
        "OnUpdateGameinfoList"};

    // Authored; empty takes the default.
    std::string strJsonURL;
    JsonToFile thisJsonToFile;
    PlatformInfo thisPlatformInfo;

    static TheTrivokPromotionManager* Instance() {
        return static_cast<TheTrivokPromotionManager*>(instance.get());
    }

    void Awake() override;
    void Start() override;
    void Update() override;

    // Reads the cache, then refreshes from the network when there is one.
    void Init();
    // Parses a feed into thisPlatformInfo and raises OnUpdateGameinfoList; false (with a log
    // line) for text that is not a feed, which leaves the list as it was.
    bool GetDataFromJson(std::string_view _jsonText);
    engine::Routine GetDataFromJsonUrl(std::string _url);
    static void PostEvent();
    // Reads a feed; false with the reason when it is not one.
    static bool ReadFeed(std::string_view _jsonText, PlatformInfo& _out, std::string& _error);

    const std::string& Url() const { return url; }
    engine::HttpClient& Http() { return http.get(); }
    // Also while an icon is still being decoded.
    bool IsFetching() const { return http.Pending() > 0 || iconsDecoding > 0; }
    // Icons being decoded off the frame now; kept by the loading routines.
    static inline int iconsDecoding = 0;

  private:
    static inline engine::Handle<engine::Component> instance;
    std::string url;
    engine::OwnHttpClient http;
};

}  // namespace game
