#pragma once

#include <string>
#include <string_view>

#include "engine/core/app.hpp"
#include "game/assets/InfoGame.hpp"

namespace game {

// The open operations of a store record: each hands one of its links to the system's link
// opener, and does nothing when that link is empty.
class InfoGameLinks {
  public:
    InfoGameLinks() = delete;

    static void OpenStoreLink(const InfoGame& _info);
    static void OpenTrivokWeb(const InfoGame& _info);
    static void OpenGameLink(const InfoGame& _info);
    static void OpenFacebook(const InfoGame& _info);
    static void OpenPrivacypolicy(const InfoGame& _info);
    // Entry partIndex (clamped) of LINK_GAME, or the maker's games page when it is empty.
    static void OpenTheWrenhollowGame(const InfoGame& _info, int partIndex);
    // The subject names the device and the version the app reports.
    static void SentContactMail(const InfoGame& _info, const engine::App& _app);

    // The mail link: address, subject "<platform> - <name> -v<version>", a short greeting.
    static std::string ContactMailLink(const InfoGame& _info, std::string_view _platform,
                                       std::string_view _version);
    // Percent-encodes text for a link; blanks arrive as "%20".
    static std::string MyEscapeURL(std::string_view url);

  private:
    static void Open(const std::string& _link);
};

// The same operations on the record of the target store, if there is one.
const InfoGame* CurrentInfoGame();

}  // namespace game
