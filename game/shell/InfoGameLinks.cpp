/*
 * Turns fields of a store record into links for the system's opener. The public open functions and
 * SentContactMail all end in the private Open, the one place where an empty link is dropped.
 * ContactMailLink only builds text, passing subject and body through MyEscapeURL. CurrentInfoGame
 * supplies the record and can return null, so a caller must test it before passing it on as a
 * reference.
 */
#include "game/shell/InfoGameLinks.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/platform/link_opener.hpp"
#include "game/data/TheDataManager.hpp"

namespace game {

void InfoGameLinks::Open(const std::string& _link) {
    if (_link.empty()) return;
    engine::OpenLink(_link);
}

void InfoGameLinks::OpenStoreLink(const InfoGame& _info) {
    Open(_info.strLinkMoreGame);
}
void InfoGameLinks::OpenTrivokWeb(const InfoGame& _info) {
    Open(_info.strWebsite);
}
void InfoGameLinks::OpenGameLink(const InfoGame& _info) {
    Open(_info.strLinkLike);
}
void InfoGameLinks::OpenFacebook(const InfoGame& _info) {
    Open(_info.strFacebook);
}
void InfoGameLinks::OpenPrivacypolicy(const InfoGame& _info) {
    Open(_info.strPrivacyPolicyLink);
}

void InfoGameLinks::OpenTheWrenhollowGame(const InfoGame& _info, int partIndex) {
    const auto& games = _info.LINK_GAME;
    // Must come before the clamp: with no entries last would be -1, and std::clamp needs a low
    // bound that is not above the high one.
    if (games.empty()) {
        Open(_info.strLinkMoreGame);
        return;
    }
    const int last = static_cast<int>(games.size()) - 1;
    // With three links, index -1 opens the first and index 7 the third.
    const std::string& link = games[static_cast<std::size_t>(std::clamp(partIndex, 0, last))];
    Open(link.empty() ? _info.strLinkMoreGame : link);
}

std::string InfoGameLinks::ContactMailLink(const InfoGame& _info, std::string_view _platform,
                                           std::string_view _version) {
    std::string subject(_platform);
    subject += " - " + _info.NAME_GAME + " -v";
    subject += _version;
    // The address goes in unescaped, since MyEscapeURL would turn its "@" into "%40".
    return "mailto:" + _info.strEmailReport + "?subject=" + MyEscapeURL(subject) +
           "&body=" + MyEscapeURL("Hi Trivok, \n");
}

void InfoGameLinks::SentContactMail(const InfoGame& _info, const engine::App& _app) {
    Open(ContactMailLink(_info, _app.platformName, _app.version));
}

std::string InfoGameLinks::MyEscapeURL(std::string_view url) {
    spdlog::info("{}", url);
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (const char c : url) {
        // Made unsigned because plain char may be signed, and a byte above 127 would then give a
        // negative index into hex.
        const auto u = static_cast<unsigned char>(c);
        const bool unreserved = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
                                (u >= '0' && u <= '9') || u == '-' || u == '_' || u == '.' ||
                                u == '~';
        if (unreserved) {
            out += c;
        } else if (u == ' ') {
            // A blank becomes "+" first and then "%20", as mail programs expect.
            out += "%20";
        } else {
            out += '%';
            // High half first: a line feed, 0x0A, becomes "%0A". Text is encoded byte by byte, so
            // a two-byte UTF-8 letter gives two such groups.
            out += hex[u >> 4];
            out += hex[u & 0xF];
        }
    }
    return out;
}

const InfoGame* CurrentInfoGame() {
    const TheDataManager* data = TheDataManager::GetInstance();
    return data != nullptr ? data->CURRENT().get() : nullptr;
}

}  // namespace game
