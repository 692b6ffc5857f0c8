/*
 * Turns a player record into XML text and back. One description of the fields, Sync, runs over
 * interchangeable archives: Write runs it with the Sizer to reserve memory, then with the Writer,
 * which passes elements on to XmlOut; Read runs it with the Reader over a tree parsed by pugixml.
 * A field added in Sync is therefore written and read under the same name. A bad value does not
 * stop the reading: the Reader notes the first reason, goes on, and Read then gives up the whole
 * record.
 */
#include "game/data/PlayerDataXml.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <pugixml.hpp>
#include <utility>

namespace game {

namespace {

// Write opens and closes the document with this name, and Read refuses a root called anything
// else.
constexpr const char* kRoot = "ThePlayerData";

// The result is a view into the caller's text, so that text has to outlive it. Text of blanks only
// comes back empty. The four characters are what XML counts as white space.
std::string_view trim(std::string_view text) {
    const auto is_space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
    return text;
}

// Writes the document straight into one string, as pugixml lays it out with two-space indents
// (a test holds the two to the same bytes): building a node tree first and copying it out
// through a stream cost several times more, and more per byte as records grew past the
// caches.
class XmlOut {
  public:
    // Only a reservation: a hint that is too small costs a reallocation, not a wrong document.
    explicit XmlOut(std::size_t size_hint) { out_.reserve(size_hint); }

    void declaration() { out_ += "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"; }

    // An element whose children follow; `attributes` is written as it is.
    void open(std::string_view name, std::string_view attributes = {}) {
        // The order matters: start must see the parent's open_ flag before it is set for this
        // element, and it indents at the parent's depth, so depth_ goes up only afterwards.
        start(name);
        out_ += attributes;
        // The start tag is left without its closing bracket, because only the next call shows
        // whether the element has children.
        open_ = true;
        ++depth_;
    }

    void close(std::string_view name) {
        --depth_;
        // Still set means nothing was written since the matching open, so the element is empty and
        // becomes a single self-closed tag. Clearing the flag lets the parent, whose own start tag
        // ended earlier, get a full end tag.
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
        // An empty string still leaves an element behind. That keeps a present but empty optional
        // string apart from an absent one, which the Writer leaves out.
        if (value.empty()) {
            out_ += " />\n";
            return;
        }
        out_ += '>';
        // The scan above already covered the first end bytes, so escape copies them without
        // looking at them again.
        escape(value, end);
        out_ += "</";
        out_ += name;
        out_ += ">\n";
    }

    void number(std::string_view name, int value) {
        // Sixteen bytes hold any 32-bit int, the longest being -2147483648 with 11 characters, so
        // the conversion cannot run out of room and ec is left unchecked.
        char buffer[16];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
        text(name, std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
    }

    void boolean(std::string_view name, bool value) { text(name, value ? "true" : "false"); }

    template <class Strings>
    void strings(std::string_view name, const Strings& list) {
        open(name);
        // The entry name must match the one Reader::strings looks for.
        for (const std::string& entry : list) text("string", entry);
        close(name);
    }

    // Moves the text out, so it comes last, after the root is closed.
    std::string take() { return std::move(out_); }

  private:
    void start(std::string_view name) {
        // The first child ends its parent's pending start tag and line. Later siblings find the
        // flag cleared and only indent.
        if (open_) {
            out_ += ">\n";
            open_ = false;
        }
        indent();
        out_ += '<';
        out_ += name;
    }

    // Two spaces per open ancestor: the root gets none, an element at depth 2 gets four.
    void indent() { out_.append(static_cast<std::size_t>(depth_) * 2, ' '); }

    // As pugixml escapes character data: &, < and >, and control characters other than tab,
    // line feed and carriage return as two-digit character references.
    static bool special(unsigned char c) {
        // Built once, at the first call. Callers cast to unsigned char, since a UTF-8 byte of 128
        // or more in a signed char would give a negative index; such bytes are not special and
        // pass through unchanged.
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
        // Equals value.size() when nothing from here on needs escaping, which is how escape knows
        // it is done.
        return from;
    }

    // `value` holds no NUL; its first `run` bytes need no escaping.
    void escape(std::string_view value, std::size_t run) {
        std::size_t from = 0;
        // Each round copies a plain run and then one escaped character. For a, &, b with run 1: a
        // is copied, the ampersand is replaced, from becomes 2 and run 3, b is copied and the loop
        // returns.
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
                // Only control characters below 32 get here, so two digits are enough: 27 gives 2
                // and 7, and 5 gives 0 and 5.
                const char ref[] = {'&', '#', static_cast<char>('0' + c / 10),
                                    static_cast<char>('0' + c % 10), ';'};
                out_.append(ref, sizeof ref);
            }
            from = run + 1;
            run = plain_run(value, from);
        }
    }

    std::string out_;
    // Elements opened and not yet closed; each open needs its close for the indentation to stay
    // right.
    int depth_ = 0;
    // True while the last opened element's start tag lacks its closing bracket.
    bool open_ = false;
};

// The document is described once, by Sync below, over three archives with the same
// operations: the Sizer adds up how long the document may get, the Writer appends elements
// from a const record, and the Reader fills a record from the elements present (what is
// missing keeps its default, what is unknown is skipped).

// Room for the whole document in one allocation, for records of any size.
class Sizer {
  public:
    std::size_t total() const { return total_; }

    // Takes the numbers and booleans, for which 32 characters are ample. Strings pick the
    // non-template overloads below, which count their real length.
    template <class Value>
    void value(const char* name, const Value&) {
        element(name, 32);
    }
    void value(const char* name, const std::string& value) { element(name, value.size()); }
    void value(const char* name, const std::optional<std::string>& value) {
        if (value) element(name, value->size());
    }
    template <class Strings>
    void strings(const char* name, const Strings& list) {
        element(name, 0);
        // The string tags, the line feed and one further indent level take 20 characters, so 32
        // leaves some to spare.
        for (const std::string& entry : list) total_ += entry.size() + 32 + depth_ * 2;
    }
    template <class Body>
    void child(const char* name, Body body) {
        element(name, 0);
        ++depth_;
        body();
        --depth_;
    }
    template <class List, class Body>
    void list(const char* name, const char* item, const List& list, Body body) {
        child(name, [&] {
            for (const auto& entry : list) child(item, [&] { body(entry); });
        });
    }

  private:
    void element(const char* name, std::size_t text) {
        // Name twice, five characters of tag punctuation, a line feed and the indent, rounded up.
        // A number under a four-letter name at depth 1 counts 8 + 32 + 8 + 2 = 50.
        total_ += 2 * std::strlen(name) + text + 8 + depth_ * 2;
    }

    std::size_t total_ = 0;
    // Starts at 1 because everything Sync visits lies inside the root, which the Sizer itself does
    // not see.
    std::size_t depth_ = 1;
};

// Keeps a reference to the XmlOut, which must outlive it.
class Writer {
  public:
    explicit Writer(XmlOut& out) : out_(out) {}

    void value(const char* name, int value) { out_.number(name, value); }
    void value(const char* name, const engine::SafeInt& value) {
        out_.number(name, static_cast<int>(value));
    }
    void value(const char* name, bool value) { out_.boolean(name, value); }
    void value(const char* name, float value) {
        out_.text(name, PlayerDataXml::FormatFloat(value));
    }
    void value(const char* name, const std::string& value) { out_.text(name, value); }
    // An absent string is left out of the document.
    void value(const char* name, const std::optional<std::string>& value) {
        if (value) out_.text(name, *value);
    }
    template <class Strings>
    void strings(const char* name, const Strings& list) {
        out_.strings(name, list);
    }
    template <class Body>
    void child(const char* name, Body body) {
        out_.open(name);
        body();
        out_.close(name);
    }
    // One element `item` per entry of `list`, inside the element `name`.
    template <class List, class Body>
    void list(const char* name, const char* item, const List& list, Body body) {
        child(name, [&] {
            for (const auto& entry : list) child(item, [&] { body(entry); });
        });
    }

  private:
    XmlOut& out_;
};

// Looks elements up by name, so their order in the file does not matter, and of several with the
// same name a single value takes the first. A value that does not parse leaves its field untouched
// and marks the whole reading as failed.
class Reader {
  public:
    Reader(pugi::xml_node root, std::string* error) : node_(root), error_(error) {}

    bool failed() const { return failed_; }

    void value(const char* name, int& out) {
        const pugi::xml_node node = node_.child(name);
        if (!node) return;
        std::string_view text = trim(text_of(node));
        // from_chars does not accept a leading plus sign, so it is dropped here.
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        int value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be used up: 12 passes, 12a stops early and fails, and 2147483648
        // fails as out of range for a 32-bit int.
        if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
            fail(std::string(name) + ": not an integer: \"" + std::string(text_of(node)) + "\"");
            return;
        }
        out = value;
    }

    void value(const char* name, engine::SafeInt& out) {
        // Starting from the current value means that a missing or malformed element just writes
        // the same number back.
        int value = out;
        // The local variable hides the member functions of that name, hence the explicit this.
        this->value(name, value);
        out = value;
    }

    void value(const char* name, bool& out) {
        const pugi::xml_node node = node_.child(name);
        if (!node) return;
        const std::string_view text = trim(text_of(node));
        // Matching is exact after trimming, so True with a capital is an error.
        if (text == "true" || text == "1") {
            out = true;
        } else if (text == "false" || text == "0") {
            out = false;
        } else {
            fail(std::string(name) + ": not a boolean: \"" + std::string(text_of(node)) + "\"");
        }
    }

    void value(const char* name, float& out) {
        const pugi::xml_node node = node_.child(name);
        if (!node) return;
        // ParseFloat trims for itself, so it gets the raw text.
        if (const auto value = PlayerDataXml::ParseFloat(text_of(node))) {
            out = *value;
        } else {
            fail(std::string(name) + ": not a number: \"" + std::string(text_of(node)) + "\"");
        }
    }

    void value(const char* name, std::string& out) {
        const pugi::xml_node node = node_.child(name);
        // A plain string cannot be absent, so a nil element gives an empty one; the optional
        // overload below resets instead.
        if (node) out = is_nil(node) ? std::string() : std::string(text_of(node));
    }

    void value(const char* name, std::optional<std::string>& out) {
        const pugi::xml_node node = node_.child(name);
        if (!node) return;
        if (is_nil(node)) {
            out.reset();
        } else {
            out = std::string(text_of(node));
        }
    }

    void strings(const char* name, std::vector<std::string>& out) {
        const pugi::xml_node node = node_.child(name);
        if (!node) return;
        // Cleared only once the element is found: a missing element keeps the default entries,
        // while a present but empty one empties the list.
        out.clear();
        for (const pugi::xml_node entry : node.children("string")) {
            out.emplace_back(is_nil(entry) ? std::string_view() : text_of(entry));
        }
    }

    template <std::size_t N>
    void strings(const char* name, std::array<std::string, N>& out) {
        const pugi::xml_node node = node_.child(name);
        if (!node) return;
        // Every slot is emptied first, so a file with fewer entries than N leaves the remaining
        // slots blank rather than at their defaults.
        out = {};
        std::size_t i = 0;
        for (const pugi::xml_node entry : node.children("string")) {
            // Entries beyond the fixed size are dropped without an error.
            if (i == N) break;
            out[i++] = is_nil(entry) ? std::string() : std::string(text_of(entry));
        }
    }

    template <class Body>
    void child(const char* name, Body body) {
        const pugi::xml_node node = node_.child(name);
        if (!node) return;
        // The body looks its names up in node_, so node_ points at the child for the duration and
        // must be put back, or the fields that follow would be searched for inside the child.
        const pugi::xml_node outer = std::exchange(node_, node);
        body();
        node_ = outer;
    }

    // Appends an entry for each element `item` inside the element `name`.
    template <class List, class Body>
    void list(const char* name, const char* item, List& list, Body body) {
        const pugi::xml_node node = node_.child(name);
        if (!node) return;
        const pugi::xml_node outer = node_;
        for (const pugi::xml_node element : node.children(item)) {
            // A new entry for each element, so a field missing from one does not inherit the value
            // of the one before.
            typename List::value_type entry;
            node_ = element;
            body(entry);
            list.push_back(std::move(entry));
        }
        node_ = outer;
    }

  private:
    // pugixml gives an empty string, not null, when there is no text. The view points into the
    // parsed document and holds only while that document lives.
    static std::string_view text_of(pugi::xml_node node) { return node.text().get(); }

    static bool is_nil(pugi::xml_node node) {
        // A missing attribute reads as an empty string, so the comparisons below need no null
        // check. The prefix is matched literally.
        const char* nil = node.attribute("xsi:nil").value();
        return std::strcmp(nil, "true") == 0 || std::strcmp(nil, "1") == 0;
    }

    void fail(const std::string& what) {
        // Keeps the first reason only; the caller may have passed no place for it.
        if (!failed_ && error_ != nullptr) *error_ = what;
        failed_ = true;
    }

    pugi::xml_node node_;  // the element whose children are read
    std::string* error_;
    bool failed_ = false;
};

// The document: one element per field, in field order. `Data` is ThePlayerData for reading
// and const ThePlayerData for sizing and writing.
template <class Archive, class Data>
void Sync(Archive& a, Data& d) {
    // These names are the stored format: after renaming one, the value in an existing file is
    // skipped and the field keeps its default. Reordering does not affect the Reader but changes
    // the text written.
    a.value("iPlayingTime", d.iPlayingTime);
    a.value("isAutoSave", d.isAutoSave);
    a.value("bSoundMuted", d.bSoundMuted);
    a.value("bMusicMuted", d.bMusicMuted);
    a.value("isVibration", d.isVibration);
    a.value("isStatingGameGift", d.isStatingGameGift);
    a.value("strPLAYER_NAME", d.strPLAYER_NAME);
    a.value("strPlayerCountry", d.strPlayerCountry);
    a.value("iGem", d.iGem);
    a.value("iCurrentRoom", d.iCurrentRoom);
    a.value("iPlayerScore", d.iPlayerScore);
    a.value("isCompletedGame", d.isCompletedGame);
    a.value("iCurrentLevel", d.iCurrentLevel);
    a.strings("ListPlayerCollectionItem", d.ListPlayerCollectionItem);
    a.strings("ListPlayerUsedItem", d.ListPlayerUsedItem);
    a.child("thisTheStatusOfPuzzles", [&] {
        a.strings("ListUnlockedPuzzleID", d.thisTheStatusOfPuzzles.ListUnlockedPuzzleID);
    });
    a.child("thisRoomChacterPos", [&] {
        // The generic parameter lets one body serve both directions: the entry is const when
        // sizing or writing and a fresh modifiable one when reading.
        a.list("LIST_POS", "CharacterPos", d.thisRoomChacterPos.LIST_POS, [&](auto& entry) {
            a.value("iRoomIndex", entry.iRoomIndex);
            a.child("vCharacterPos", [&] {
                a.value("x", entry.vCharacterPos.x);
                a.value("y", entry.vCharacterPos.y);
            });
        });
    });
    a.child("thisTheShowedHint", [&] {
        a.strings("LIST_SHOWED_HINT", d.thisTheShowedHint.LIST_SHOWED_HINT);
        a.strings("LIST_SKIP_HINT", d.thisTheShowedHint.LIST_SKIP_HINT);
    });
    a.child("thisStringData",
            [&] { a.strings("ListPuzzle24GemID", d.thisStringData.ListPuzzle24GemID); });
    a.child("thisUnlockedRoomManager",
            [&] { a.strings("ListUnlockedRoom", d.thisUnlockedRoomManager.ListUnlockedRoom); });
}

}  // namespace

std::string PlayerDataXml::FormatFloat(float _value) {
    if (std::isnan(_value)) return "NaN";
    if (std::isinf(_value)) return _value > 0 ? "INF" : "-INF";
    char buffer[32];
    // to_chars ignores the locale, so the decimal point is a dot everywhere, and it picks the
    // shortest exact form: 0.1f gives 0.1.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, _value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::optional<float> PlayerDataXml::ParseFloat(std::string_view _text) {
    std::string_view text = trim(_text);
    // The special spellings are compared before the digit check below, which would turn them away.
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (text == "INF" || text == "+INF") return std::numeric_limits<float>::infinity();
    if (text == "-INF") return -std::numeric_limits<float>::infinity();
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    // from_chars would take "nan" and "inf" too; the schema spells them only as above.
    const char first = text.front() == '-' && text.size() > 1 ? text[1] : text.front();
    // The character after a minus sign is the one tested: -.5 passes on its dot, -inf fails on its
    // i, and a lone minus fails as itself.
    if (first != '.' && (first < '0' || first > '9')) return std::nullopt;
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters and values outside the range of float, such as 1e50, give none.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string PlayerDataXml::Write(const ThePlayerData& _data) {
    Sizer size;
    Sync(size, _data);
    // The 256 covers what the Sizer does not count: the declaration and the root's tags with their
    // attributes, 171 characters together.
    XmlOut x(256 + size.total());
    x.declaration();
    x.open(kRoot,
           " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
           " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"");
    Writer writer(x);
    // Must describe the same record as the sizing pass, and must come between open and close so
    // that the fields land inside the root.
    Sync(writer, _data);
    x.close(kRoot);
    return x.take();
}

std::optional<ThePlayerData> PlayerDataXml::Read(std::string_view _xml, std::string* _error) {
    pugi::xml_document doc;
    // Keep a string that is only blanks: it is a value, not layout.
    const pugi::xml_parse_result parsed =
        doc.load_buffer(_xml.data(), _xml.size(),
                        pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_auto);
    // Empty text ends up here too, as a document without a root element.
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

    // Starts from the defaults, which is what elements missing from the file leave in place.
    ThePlayerData data;
    // The Reader's nodes belong to doc, which therefore has to live until Sync is done. The
    // strings in data are copies and do not depend on it.
    Reader r(root, _error);
    Sync(r, data);
    // The Reader takes list entries as they stand, repeats included, so this runs before the
    // record is handed out.
    data.thisUnlockedRoomManager.RemoveRepeats();

    // One malformed value costs the whole record, so a caller cannot mistake a partly defaulted
    // one for the stored progress.
    if (r.failed()) return std::nullopt;
    return data;
}

}  // namespace game
