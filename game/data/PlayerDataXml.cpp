#include "game/data/PlayerDataXml.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <pugixml.hpp>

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

// Writes the document straight into one string, as pugixml lays it out with two-space indents
// (a test holds the two to the same bytes): building a node tree first and copying it out
// through a stream cost several times more, and more per byte as records grew past the
// caches.
class XmlOut {
  public:
    explicit XmlOut(std::size_t size_hint) { out_.reserve(size_hint); }

    void declaration() { out_ += "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"; }

    // An element whose children follow; `attributes` is written as it is.
    void open(std::string_view name, std::string_view attributes = {}) {
        start(name);
        out_ += attributes;
        open_ = true;
        ++depth_;
    }

    void close(std::string_view name) {
        --depth_;
        if (open_) {
            out_ += " />\n";
            open_ = false;
            return;
        }
        indent();
        out_ += "</";
        out_ += name;
        out_ += ">\n";
    }

    void text(std::string_view name, std::string_view value) {
        // pugixml keeps a value as a C string: it ends at the first NUL.
        const std::size_t end = plain_run(value, 0);
        if (end < value.size() && value[end] == '\0') value = value.substr(0, end);
        start(name);
        if (value.empty()) {
            out_ += " />\n";
            return;
        }
        out_ += '>';
        escape(value, end);
        out_ += "</";
        out_ += name;
        out_ += ">\n";
    }

    void number(std::string_view name, int value) {
        char buffer[16];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
        text(name, std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
    }

    void boolean(std::string_view name, bool value) { text(name, value ? "true" : "false"); }

    template <class Strings>
    void strings(std::string_view name, const Strings& list) {
        open(name);
        for (const std::string& entry : list) text("string", entry);
        close(name);
    }

    std::string take() { return std::move(out_); }

  private:
    void start(std::string_view name) {
        if (open_) {
            out_ += ">\n";
            open_ = false;
        }
        indent();
        out_ += '<';
        out_ += name;
    }

    void indent() { out_.append(static_cast<std::size_t>(depth_) * 2, ' '); }

    // As pugixml escapes character data: &, < and >, and control characters other than tab,
    // line feed and carriage return as two-digit character references.
    static bool special(unsigned char c) {
        static const auto table = [] {
            std::array<bool, 256> t{};
            for (int c = 0; c < 32; ++c) t[c] = c != '\t' && c != '\n' && c != '\r';
            t['&'] = t['<'] = t['>'] = true;
            return t;
        }();
        return table[c];
    }

    // The end of the run from `from` that needs no escaping.
    static std::size_t plain_run(std::string_view value, std::size_t from) {
        while (from < value.size() && !special(static_cast<unsigned char>(value[from]))) ++from;
        return from;
    }

    // `value` holds no NUL; its first `run` bytes need no escaping.
    void escape(std::string_view value, std::size_t run) {
        std::size_t from = 0;
        for (;;) {
            out_.append(value.data() + from, run - from);
            if (run == value.size()) return;
            const auto c = static_cast<unsigned char>(value[run]);
            if (c == '&') {
                out_ += "&amp;";
            } else if (c == '<') {
                out_ += "&lt;";
            } else if (c == '>') {
                out_ += "&gt;";
            } else {
                const char ref[] = {'&', '#', static_cast<char>('0' + c / 10),
                                    static_cast<char>('0' + c % 10), ';'};
                out_.append(ref, sizeof ref);
            }
            from = run + 1;
            run = plain_run(value, from);
        }
    }

    std::string out_;
    int depth_ = 0;
    bool open_ = false;
};

// Enough room for the whole document in one allocation, for records of any size.
template <class Strings>
std::size_t text_size(const Strings& list) {
    std::size_t size = 0;
    for (const std::string& entry : list) size += entry.size() + 32;
    return size;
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
    const auto& puzzles = _data.thisTheStatusOfPuzzles.ListUnlockedPuzzleID;
    const auto& positions = _data.thisRoomChacterPos.LIST_POS;
    const auto& hints = _data.thisTheShowedHint;
    const auto& gems = _data.thisStringData.ListPuzzle24GemID;
    const auto& rooms = _data.thisUnlockedRoomManager.ListUnlockedRoom;
    XmlOut x(2048 + _data.strPLAYER_NAME.size() + _data.strPlayerCountry.value_or("").size() +
             text_size(_data.ListPlayerCollectionItem) + text_size(_data.ListPlayerUsedItem) +
             text_size(puzzles) + positions.size() * 160 + text_size(hints.LIST_SHOWED_HINT) +
             text_size(hints.LIST_SKIP_HINT) + text_size(gems) + text_size(rooms));

    x.declaration();
    x.open(kRoot,
           " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
           " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"");
    x.number("iPlayingTime", _data.iPlayingTime);
    x.boolean("isAutoSave", _data.isAutoSave);
    x.boolean("bSoundMuted", _data.bSoundMuted);
    x.boolean("bMusicMuted", _data.bMusicMuted);
    x.boolean("isVibration", _data.isVibration);
    x.boolean("isStatingGameGift", _data.isStatingGameGift);
    x.text("strPLAYER_NAME", _data.strPLAYER_NAME);
    if (_data.strPlayerCountry) x.text("strPlayerCountry", *_data.strPlayerCountry);
    x.number("iGem", _data.iGem);
    x.number("iCurrentRoom", _data.iCurrentRoom);
    x.number("iPlayerScore", _data.iPlayerScore);
    x.boolean("isCompletedGame", _data.isCompletedGame);
    x.number("iCurrentLevel", _data.iCurrentLevel);
    x.strings("ListPlayerCollectionItem", _data.ListPlayerCollectionItem);
    x.strings("ListPlayerUsedItem", _data.ListPlayerUsedItem);

    x.open("thisTheStatusOfPuzzles");
    x.strings("ListUnlockedPuzzleID", puzzles);
    x.close("thisTheStatusOfPuzzles");

    x.open("thisRoomChacterPos");
    x.open("LIST_POS");
    for (const auto& entry : positions) {
        x.open("CharacterPos");
        x.number("iRoomIndex", entry.iRoomIndex);
        x.open("vCharacterPos");
        x.text("x", FormatFloat(entry.vCharacterPos.x));
        x.text("y", FormatFloat(entry.vCharacterPos.y));
        x.close("vCharacterPos");
        x.close("CharacterPos");
    }
    x.close("LIST_POS");
    x.close("thisRoomChacterPos");

    x.open("thisTheShowedHint");
    x.strings("LIST_SHOWED_HINT", hints.LIST_SHOWED_HINT);
    x.strings("LIST_SKIP_HINT", hints.LIST_SKIP_HINT);
    x.close("thisTheShowedHint");

    x.open("thisStringData");
    x.strings("ListPuzzle24GemID", gems);
    x.close("thisStringData");
    x.open("thisUnlockedRoomManager");
    x.strings("ListUnlockedRoom", rooms);
    x.close("thisUnlockedRoomManager");
    x.close(kRoot);
    return x.take();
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
        data.thisUnlockedRoomManager.RemoveRepeats();
    }

    if (r.failed()) return std::nullopt;
    return data;
}

}  // namespace game
