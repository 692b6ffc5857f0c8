#include "game/data/PlayerDataXml.hpp"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <pugixml.hpp>
#include <sstream>

namespace game {

namespace {

constexpr const char* kRoot = "ThePlayerData";

std::string_view trim(std::string_view text) {
    const auto is_space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
    return text;
}

// --- writing ---

void add_text(pugi::xml_node parent, const char* name, std::string_view text) {
    pugi::xml_node node = parent.append_child(name);
    if (!text.empty()) node.append_child(pugi::node_pcdata).set_value(std::string(text).c_str());
}

void add_int(pugi::xml_node parent, const char* name, int value) {
    add_text(parent, name, std::to_string(value));
}

void add_bool(pugi::xml_node parent, const char* name, bool value) {
    add_text(parent, name, value ? "true" : "false");
}

template <class Strings>
void add_strings(pugi::xml_node parent, const char* name, const Strings& list) {
    pugi::xml_node node = parent.append_child(name);
    for (const std::string& entry : list) add_text(node, "string", entry);
}

// --- reading ---

class Reader {
  public:
    explicit Reader(std::string* error) : error_(error) {}

    bool failed() const { return failed_; }

    void fail(const std::string& what) {
        if (!failed_ && error_ != nullptr) *error_ = what;
        failed_ = true;
    }

    static std::string_view text_of(pugi::xml_node node) { return node.text().get(); }

    static bool is_nil(pugi::xml_node node) {
        const char* nil = node.attribute("xsi:nil").value();
        return std::strcmp(nil, "true") == 0 || std::strcmp(nil, "1") == 0;
    }

    void read_int(pugi::xml_node parent, const char* name, int& out) {
        const pugi::xml_node node = parent.child(name);
        if (!node) return;
        std::string_view text = trim(text_of(node));
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        int value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
            fail(std::string(name) + ": not an integer: \"" + std::string(text_of(node)) + "\"");
            return;
        }
        out = value;
    }

    void read_int(pugi::xml_node parent, const char* name, engine::SafeInt& out) {
        int value = out;
        read_int(parent, name, value);
        out = value;
    }

    void read_bool(pugi::xml_node parent, const char* name, bool& out) {
        const pugi::xml_node node = parent.child(name);
        if (!node) return;
        const std::string_view text = trim(text_of(node));
        if (text == "true" || text == "1") {
            out = true;
        } else if (text == "false" || text == "0") {
            out = false;
        } else {
            fail(std::string(name) + ": not a boolean: \"" + std::string(text_of(node)) + "\"");
        }
    }

    void read_float(pugi::xml_node parent, const char* name, float& out) {
        const pugi::xml_node node = parent.child(name);
        if (!node) return;
        if (const auto value = PlayerDataXml::ParseFloat(text_of(node))) {
            out = *value;
        } else {
            fail(std::string(name) + ": not a number: \"" + std::string(text_of(node)) + "\"");
        }
    }

    static void read_string(pugi::xml_node parent, const char* name, std::string& out) {
        const pugi::xml_node node = parent.child(name);
        if (node) out = is_nil(node) ? std::string() : std::string(text_of(node));
    }

    static void read_string(pugi::xml_node parent, const char* name,
                            std::optional<std::string>& out) {
        const pugi::xml_node node = parent.child(name);
        if (!node) return;
        if (is_nil(node)) {
            out.reset();
        } else {
            out = std::string(text_of(node));
        }
    }

    static void read_strings(pugi::xml_node parent, const char* name,
                             std::vector<std::string>& out) {
        const pugi::xml_node node = parent.child(name);
        if (!node) return;
        out.clear();
        for (const pugi::xml_node entry : node.children("string")) {
            out.emplace_back(is_nil(entry) ? std::string_view() : text_of(entry));
        }
    }

    template <std::size_t N>
    static void read_strings(pugi::xml_node parent, const char* name,
                             std::array<std::string, N>& out) {
        const pugi::xml_node node = parent.child(name);
        if (!node) return;
        out = {};
        std::size_t i = 0;
        for (const pugi::xml_node entry : node.children("string")) {
            if (i == N) break;
            out[i++] = is_nil(entry) ? std::string() : std::string(text_of(entry));
        }
    }

  private:
    std::string* error_;
    bool failed_ = false;
};

}  // namespace

std::string PlayerDataXml::FormatFloat(float _value) {
    if (std::isnan(_value)) return "NaN";
    if (std::isinf(_value)) return _value > 0 ? "INF" : "-INF";
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, _value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::optional<float> PlayerDataXml::ParseFloat(std::string_view _text) {
    std::string_view text = trim(_text);
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (text == "INF" || text == "+INF") return std::numeric_limits<float>::infinity();
    if (text == "-INF") return -std::numeric_limits<float>::infinity();
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    // from_chars would take "nan" and "inf" too; the schema spells them only as above.
    const char first = text.front() == '-' && text.size() > 1 ? text[1] : text.front();
    if (first != '.' && (first < '0' || first > '9')) return std::nullopt;
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string PlayerDataXml::Write(const ThePlayerData& _data) {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";

    pugi::xml_node root = doc.append_child(kRoot);
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";

    add_int(root, "iPlayingTime", _data.iPlayingTime);
    add_bool(root, "isAutoSave", _data.isAutoSave);
    add_bool(root, "bSoundMuted", _data.bSoundMuted);
    add_bool(root, "bMusicMuted", _data.bMusicMuted);
    add_bool(root, "isVibration", _data.isVibration);
    add_bool(root, "isStatingGameGift", _data.isStatingGameGift);
    add_text(root, "strPLAYER_NAME", _data.strPLAYER_NAME);
    if (_data.strPlayerCountry) add_text(root, "strPlayerCountry", *_data.strPlayerCountry);
    add_int(root, "iGem", _data.iGem);
    add_int(root, "iCurrentRoom", _data.iCurrentRoom);
    add_int(root, "iPlayerScore", _data.iPlayerScore);
    add_bool(root, "isCompletedGame", _data.isCompletedGame);
    add_int(root, "iCurrentLevel", _data.iCurrentLevel);
    add_strings(root, "ListPlayerCollectionItem", _data.ListPlayerCollectionItem);
    add_strings(root, "ListPlayerUsedItem", _data.ListPlayerUsedItem);

    pugi::xml_node puzzles = root.append_child("thisTheStatusOfPuzzles");
    add_strings(puzzles, "ListUnlockedPuzzleID", _data.thisTheStatusOfPuzzles.ListUnlockedPuzzleID);

    pugi::xml_node positions = root.append_child("thisRoomChacterPos").append_child("LIST_POS");
    for (const auto& entry : _data.thisRoomChacterPos.LIST_POS) {
        pugi::xml_node pos = positions.append_child("CharacterPos");
        add_int(pos, "iRoomIndex", entry.iRoomIndex);
        pugi::xml_node v = pos.append_child("vCharacterPos");
        add_text(v, "x", FormatFloat(entry.vCharacterPos.x));
        add_text(v, "y", FormatFloat(entry.vCharacterPos.y));
    }

    pugi::xml_node hints = root.append_child("thisTheShowedHint");
    add_strings(hints, "LIST_SHOWED_HINT", _data.thisTheShowedHint.LIST_SHOWED_HINT);
    add_strings(hints, "LIST_SKIP_HINT", _data.thisTheShowedHint.LIST_SKIP_HINT);

    add_strings(root.append_child("thisStringData"), "ListPuzzle24GemID",
                _data.thisStringData.ListPuzzle24GemID);
    add_strings(root.append_child("thisUnlockedRoomManager"), "ListUnlockedRoom",
                _data.thisUnlockedRoomManager.ListUnlockedRoom);

    std::ostringstream out;
    doc.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

std::optional<ThePlayerData> PlayerDataXml::Read(std::string_view _xml, std::string* _error) {
    pugi::xml_document doc;
    // Keep a string that is only blanks: it is a value, not layout.
    const pugi::xml_parse_result parsed =
        doc.load_buffer(_xml.data(), _xml.size(),
                        pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_auto);
    if (!parsed) {
        if (_error != nullptr) {
            *_error = std::string("not XML: ") + parsed.description() + " at byte " +
                      std::to_string(parsed.offset);
        }
        return std::nullopt;
    }
    const pugi::xml_node root = doc.document_element();
    if (std::strcmp(root.name(), kRoot) != 0) {
        if (_error != nullptr) *_error = "root element is <" + std::string(root.name()) + ">";
        return std::nullopt;
    }

    ThePlayerData data;
    Reader r(_error);
    r.read_int(root, "iPlayingTime", data.iPlayingTime);
    r.read_bool(root, "isAutoSave", data.isAutoSave);
    r.read_bool(root, "bSoundMuted", data.bSoundMuted);
    r.read_bool(root, "bMusicMuted", data.bMusicMuted);
    r.read_bool(root, "isVibration", data.isVibration);
    r.read_bool(root, "isStatingGameGift", data.isStatingGameGift);
    Reader::read_string(root, "strPLAYER_NAME", data.strPLAYER_NAME);
    Reader::read_string(root, "strPlayerCountry", data.strPlayerCountry);
    r.read_int(root, "iGem", data.iGem);
    r.read_int(root, "iCurrentRoom", data.iCurrentRoom);
    r.read_int(root, "iPlayerScore", data.iPlayerScore);
    r.read_bool(root, "isCompletedGame", data.isCompletedGame);
    r.read_int(root, "iCurrentLevel", data.iCurrentLevel);
    Reader::read_strings(root, "ListPlayerCollectionItem", data.ListPlayerCollectionItem);
    Reader::read_strings(root, "ListPlayerUsedItem", data.ListPlayerUsedItem);

    if (const pugi::xml_node puzzles = root.child("thisTheStatusOfPuzzles")) {
        Reader::read_strings(puzzles, "ListUnlockedPuzzleID",
                             data.thisTheStatusOfPuzzles.ListUnlockedPuzzleID);
    }
    if (const pugi::xml_node list = root.child("thisRoomChacterPos").child("LIST_POS")) {
        for (const pugi::xml_node node : list.children("CharacterPos")) {
            ThePlayerData::TheRoomCharacterPos::CharacterPos entry;
            r.read_int(node, "iRoomIndex", entry.iRoomIndex);
            const pugi::xml_node v = node.child("vCharacterPos");
            r.read_float(v, "x", entry.vCharacterPos.x);
            r.read_float(v, "y", entry.vCharacterPos.y);
            data.thisRoomChacterPos.LIST_POS.push_back(entry);
        }
    }
    if (const pugi::xml_node hints = root.child("thisTheShowedHint")) {
        Reader::read_strings(hints, "LIST_SHOWED_HINT", data.thisTheShowedHint.LIST_SHOWED_HINT);
        Reader::read_strings(hints, "LIST_SKIP_HINT", data.thisTheShowedHint.LIST_SKIP_HINT);
    }
    if (const pugi::xml_node strings = root.child("thisStringData")) {
        Reader::read_strings(strings, "ListPuzzle24GemID", data.thisStringData.ListPuzzle24GemID);
    }
    if (const pugi::xml_node rooms = root.child("thisUnlockedRoomManager")) {
        Reader::read_strings(rooms, "ListUnlockedRoom",
                             data.thisUnlockedRoomManager.ListUnlockedRoom);
    }

    if (r.failed()) return std::nullopt;
    return data;
}

}  // namespace game
