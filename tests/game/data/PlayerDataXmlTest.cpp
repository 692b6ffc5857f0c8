/*
 * Fixes the exact XML text of a player record and how forgiving its reader is. Write turns a
 * ThePlayerData into a string; Read returns an optional record and, when it refuses, puts the
 * reason into the error string. The text is compared with a literal and with pugixml's own output,
 * so a change of layout fails here even when reading would still work. FullRecord supplies awkward
 * values for the round trip and for the byte-by-byte comparison. The later tests feed hand-written
 * documents to Read to show what it defaults, skips, accepts and rejects.
 */
#include "game/data/PlayerDataXml.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <pugixml.hpp>
#include <sstream>

namespace {

using game::PlayerDataXml;
using game::ThePlayerData;

// Every field away from its default, with text that needs escaping.
ThePlayerData FullRecord() {
    ThePlayerData d;
    d.iPlayingTime = 12;
    d.isAutoSave = false;
    d.bSoundMuted = true;
    d.bMusicMuted = true;
    d.isVibration = true;
    d.isStatingGameGift = true;
    d.strPLAYER_NAME = "Ann <&> \"O'Neil\"";
    d.strPlayerCountry = "";
    d.iGem = -37;
    d.iCurrentRoom = 4;
    // This and iCurrentLevel below take the two ends of the int range, so a parser that overflows
    // or loses the sign is caught.
    d.iPlayerScore = std::numeric_limits<int>::max();
    d.isCompletedGame = true;
    d.iCurrentLevel = std::numeric_limits<int>::min();
    // The second item holds a two-byte UTF-8 character. The third is only spaces, which an XML
    // parser drops unless told to keep such text.
    d.ListPlayerCollectionItem = {"key_cellar", "caf\xc3\xa9", "  "};
    d.ListPlayerUsedItem = {"candle", ""};
    // The sequence ]]> may not stand unescaped in XML text, so the second id tests the escaping of
    // the closing bracket.
    d.thisTheStatusOfPuzzles.ListUnlockedPuzzleID = {"puzzle_clock", "lock]]>end"};
    // These values strain the float text: 1/3 needs enough digits to return as the same float,
    // 1e-45 becomes the smallest denormal, -0.0 must keep its sign, and infinity needs a spelling
    // of its own.
    d.thisRoomChacterPos.LIST_POS = {
        {0, {0.1f, -2.5f}},
        {3, {1.0f / 3.0f, 1e-45f}},
        {7, {std::numeric_limits<float>::max(), -0.0f}},
        {9, {-std::numeric_limits<float>::infinity(), 123456.789f}},
    };
    d.thisTheShowedHint.LIST_SHOWED_HINT = {"hint_1", "hint_2"};
    d.thisTheShowedHint.LIST_SKIP_HINT = {"hint_0"};
    // The field is a fixed array of five strings, so position matters. The line break and the tab
    // must come back unchanged.
    d.thisStringData.ListPuzzle24GemID = {"a", "", "line\nbreak", "tab\there", "e"};
    d.thisUnlockedRoomManager.ListUnlockedRoom = {"Hall", "Cellar"};
    return d;
}

TEST(PlayerDataXml, NewRecordGivesTheExactDocument) {
    // strPlayerCountry has no element here, because an optional without a value is left out
    // altogether. Empty lists are still written, as self-closed elements, and the fixed array
    // always writes its five entries.
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<ThePlayerData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
        "  <iPlayingTime>0</iPlayingTime>\n"
        "  <isAutoSave>true</isAutoSave>\n"
        "  <bSoundMuted>false</bSoundMuted>\n"
        "  <bMusicMuted>false</bMusicMuted>\n"
        "  <isVibration>false</isVibration>\n"
        "  <isStatingGameGift>false</isStatingGameGift>\n"
        "  <strPLAYER_NAME>Player</strPLAYER_NAME>\n"
        "  <iGem>6</iGem>\n"
        "  <iCurrentRoom>0</iCurrentRoom>\n"
        "  <iPlayerScore>0</iPlayerScore>\n"
        "  <isCompletedGame>false</isCompletedGame>\n"
        "  <iCurrentLevel>0</iCurrentLevel>\n"
        "  <ListPlayerCollectionItem />\n"
        "  <ListPlayerUsedItem />\n"
        "  <thisTheStatusOfPuzzles>\n"
        "    <ListUnlockedPuzzleID />\n"
        "  </thisTheStatusOfPuzzles>\n"
        "  <thisRoomChacterPos>\n"
        "    <LIST_POS />\n"
        "  </thisRoomChacterPos>\n"
        "  <thisTheShowedHint>\n"
        "    <LIST_SHOWED_HINT />\n"
        "    <LIST_SKIP_HINT />\n"
        "  </thisTheShowedHint>\n"
        "  <thisStringData>\n"
        "    <ListPuzzle24GemID>\n"
        "      <string />\n"
        "      <string />\n"
        "      <string />\n"
        "      <string />\n"
        "      <string />\n"
        "    </ListPuzzle24GemID>\n"
        "  </thisStringData>\n"
        "  <thisUnlockedRoomManager>\n"
        "    <ListUnlockedRoom />\n"
        "  </thisUnlockedRoomManager>\n"
        "</ThePlayerData>\n";
    EXPECT_EQ(PlayerDataXml::Write(ThePlayerData{}), expected);
}

TEST(PlayerDataXml, NestedRecordsAndPresentStringsAreLaidOutByField) {
    ThePlayerData d;
    // Once it has a value the country appears between the name and iGem, so the order of the
    // fields is part of the format.
    d.strPlayerCountry = "vietnam";
    d.ListPlayerCollectionItem = {"key"};
    // Both floats are exact in binary, so their text is short and certain. Each entry of LIST_POS
    // is wrapped in a CharacterPos element, as each entry of a string list is in a string element.
    d.thisRoomChacterPos.LIST_POS = {{2, {1.5f, -0.25f}}};
    const std::string xml = PlayerDataXml::Write(d);
    EXPECT_NE(xml.find("  <strPLAYER_NAME>Player</strPLAYER_NAME>\n"
                       "  <strPlayerCountry>vietnam</strPlayerCountry>\n"
                       "  <iGem>6</iGem>\n"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("  <ListPlayerCollectionItem>\n"
                       "    <string>key</string>\n"
                       "  </ListPlayerCollectionItem>\n"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("    <LIST_POS>\n"
                       "      <CharacterPos>\n"
                       "        <iRoomIndex>2</iRoomIndex>\n"
                       "        <vCharacterPos>\n"
                       "          <x>1.5</x>\n"
                       "          <y>-0.25</y>\n"
                       "        </vCharacterPos>\n"
                       "      </CharacterPos>\n"
                       "    </LIST_POS>\n"),
              std::string::npos)
        << xml;
}

TEST(PlayerDataXml, FullRecordRoundTrips) {
    const ThePlayerData full = FullRecord();
    std::string error;
    const auto back = PlayerDataXml::Read(PlayerDataXml::Write(full), &error);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_EQ(*back, full);
    // Equality treats -0.0 and 0.0 as the same, so the comparison above cannot see a lost sign.
    // Entry 2 is the one whose y is -0.0f.
    EXPECT_TRUE(std::signbit(back->thisRoomChacterPos.LIST_POS[2].vCharacterPos.y));
    // Writing what was read gives the same text again.
    EXPECT_EQ(PlayerDataXml::Write(*back), PlayerDataXml::Write(full));
}

// The document is written by hand for speed; pugixml, reading it and saving it again the way
// files have always been laid out, gives the very same bytes, whatever the text holds.
TEST(PlayerDataXml, WrittenAsPugixmlLaysItOutForEveryByte) {
    ThePlayerData every = FullRecord();
    // Byte c lands at index 2 + c - 1, after the two items FullRecord already holds. Bytes from
    // 128 up are not valid UTF-8 on their own, yet they must pass through unchanged. Zero is left
    // out here and gets its own item below.
    for (int c = 1; c < 256; ++c) {
        every.ListPlayerUsedItem.push_back("a" + std::string(1, static_cast<char>(c)) + "b");
    }
    // The explicit length carries the NUL into the string; building it from the bare literal would
    // stop there.
    every.ListPlayerUsedItem.push_back(std::string(" \0 cut at the NUL", 18));
    // Emptied so that an empty list stands beside a filled one in the same nested record.
    every.thisTheShowedHint.LIST_SKIP_HINT.clear();
    for (const ThePlayerData& d : {ThePlayerData{}, FullRecord(), every}) {
        const std::string xml = PlayerDataXml::Write(d);
        pugi::xml_document doc;
        // Line-end conversion is off so that a carriage return is not turned into a line feed. The
        // declaration is kept so that it can be saved again, and text made only of spaces is kept
        // when it is the sole content of its element.
        ASSERT_TRUE(doc.load_buffer(xml.data(), xml.size(),
                                    (pugi::parse_default & ~pugi::parse_eol) |
                                        pugi::parse_declaration | pugi::parse_ws_pcdata_single));
        std::ostringstream again;
        doc.save(again, "  ", pugi::format_indent, pugi::encoding_utf8);
        EXPECT_EQ(xml, again.str());
    }
    const auto back = PlayerDataXml::Read(PlayerDataXml::Write(every));
    ASSERT_TRUE(back.has_value());
    // The writer stops at the NUL, so only the space before it comes back.
    EXPECT_EQ(back->ListPlayerUsedItem.back(), " ");
    // The ampersand is byte 38, so its item is at 2 + 38 - 1 = 39.
    EXPECT_EQ(back->ListPlayerUsedItem[2 + '&' - 1], "a&b");
    // Byte 1 is at index 2. The literal is split in two because the b would otherwise be read as
    // another digit of the hex escape.
    EXPECT_EQ(back->ListPlayerUsedItem[2 + 1 - 1],
              "a\x01"
              "b");
}

TEST(PlayerDataXml, FloatsUseShortestTextThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    // Each value has one expected text, and that text must parse back to the same value. Infinity
    // uses the XML Schema spelling INF.
    const Case cases[] = {
        {0.1f, "0.1"},
        {-2.5f, "-2.5"},
        {0.0f, "0"},
        {1e20f, "1e+20"},
        {std::numeric_limits<float>::infinity(), "INF"},
        {-std::numeric_limits<float>::infinity(), "-INF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlayerDataXml::FormatFloat(c.value), c.text);
        EXPECT_EQ(PlayerDataXml::ParseFloat(c.text), c.value) << c.text;
    }
    // NaN never compares equal to itself, so it cannot go through the table.
    EXPECT_EQ(PlayerDataXml::FormatFloat(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_TRUE(std::isnan(*PlayerDataXml::ParseFloat("NaN")));
    // Other writers' spellings.
    EXPECT_EQ(PlayerDataXml::ParseFloat(" 1E+20 "), 1e20f);
    // A leading plus and a missing digit before the point are both accepted.
    EXPECT_EQ(PlayerDataXml::ParseFloat("+.5"), 0.5f);
    // The special names are matched by case, so nan and inf fail where NaN and INF pass. The whole
    // text must be a number: 1.5x is refused rather than read as 1.5, and a comma is not a decimal
    // point.
    for (const char* bad : {"", "nan", "inf", "1,5", "0x10", "1.5x", "-"}) {
        EXPECT_FALSE(PlayerDataXml::ParseFloat(bad).has_value()) << bad;
    }
}

// What is missing keeps its default; what is unknown is skipped.
TEST(PlayerDataXml, ReadingStartsFromDefaults) {
    const auto empty = PlayerDataXml::Read("<ThePlayerData/>");
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(*empty, ThePlayerData{});
    EXPECT_FALSE(empty->strPlayerCountry.has_value());

    // Unknown elements stand at three depths: in the root with a child of its own, among the
    // strings of a list, and inside a CharacterPos.
    const auto partial = PlayerDataXml::Read(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<ThePlayerData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<iPlayingTime>3</iPlayingTime>"
        "<NewFieldOfALaterVersion><deep>1</deep></NewFieldOfALaterVersion>"
        "<ListPlayerUsedItem><string>a</string><other>x</other><string>b</string>"
        "</ListPlayerUsedItem>"
        "<thisRoomChacterPos><LIST_POS><CharacterPos><iRoomIndex>5</iRoomIndex>"
        "<speed>9</speed></CharacterPos></LIST_POS></thisRoomChacterPos>"
        "<thisTheShowedHint><LIST_SKIP_HINT><string>h</string></LIST_SKIP_HINT>"
        "</thisTheShowedHint>"
        "<thisStringData><ListPuzzle24GemID><string>g1</string><string xsi:nil=\"true\"/>"
        "<string>g3</string></ListPuzzle24GemID></thisStringData>"
        "</ThePlayerData>");
    ASSERT_TRUE(partial.has_value());
    EXPECT_EQ(partial->iPlayingTime, 3);
    EXPECT_EQ(partial->iGem, 6);
    EXPECT_EQ(partial->strPLAYER_NAME, "Player");
    // The unknown element between the two strings leaves no gap or blank entry behind.
    EXPECT_EQ(partial->ListPlayerUsedItem, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(partial->thisRoomChacterPos.LIST_POS.size(), 1u);
    EXPECT_EQ(partial->thisRoomChacterPos.LIST_POS[0].iRoomIndex, 5);
    EXPECT_EQ(partial->thisRoomChacterPos.LIST_POS[0].vCharacterPos, engine::Vec2(0, 0));
    EXPECT_TRUE(partial->thisTheShowedHint.LIST_SHOWED_HINT.empty());
    EXPECT_EQ(partial->thisTheShowedHint.LIST_SKIP_HINT, (std::vector<std::string>{"h"}));
    // The nil string still takes its place, so g3 stays at index 2 and does not slide to 1. The
    // two entries missing at the end stay empty.
    EXPECT_EQ(partial->thisStringData.ListPuzzle24GemID,
              (std::array<std::string, 5>{"g1", "", "g3", "", ""}));

    // Here the whole nested record is missing, not just some of its strings.
    const auto no_string_data =
        PlayerDataXml::Read("<ThePlayerData><iGem>9</iGem></ThePlayerData>");
    ASSERT_TRUE(no_string_data.has_value());
    EXPECT_EQ(no_string_data->iGem, 9);
    EXPECT_EQ(no_string_data->thisStringData.ListPuzzle24GemID, (std::array<std::string, 5>{}));
}

TEST(PlayerDataXml, AcceptsOtherWritersForms) {
    // The input starts with a UTF-8 byte order mark, writes booleans as 0 and 1, one with spaces
    // around it, and puts a plus before a number. An element marked nil reads as no value.
    const auto read = PlayerDataXml::Read(
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>"
        "<ThePlayerData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<isAutoSave>0</isAutoSave><bSoundMuted> 1 </bSoundMuted><iGem>+42</iGem>"
        "<strPlayerCountry xsi:nil=\"true\" /><strPLAYER_NAME>   </strPLAYER_NAME>"
        "</ThePlayerData>");
    ASSERT_TRUE(read.has_value());
    EXPECT_FALSE(read->isAutoSave);
    EXPECT_TRUE(read->bSoundMuted);
    EXPECT_EQ(read->iGem, 42);
    EXPECT_FALSE(read->strPlayerCountry.has_value());
    // Spaces around booleans are ignored, but in a string they are content and must survive.
    EXPECT_EQ(read->strPLAYER_NAME, "   ");
}

TEST(PlayerDataXml, RejectsWhatIsNotARecordAndSaysWhy) {
    // Each pair is an input and a piece of text the error must contain, mostly the element that
    // failed. 99999999999 does not fit an int and is refused, not clamped. An iGem that is present
    // but blank is an error, though a missing one takes its default.
    const std::pair<const char*, const char*> cases[] = {
        {"", "not XML"},
        {"<ThePlayerData><iGem>6</ThePlayerData>", "not XML"},
        {"<SomethingElse/>", "root element"},
        {"<ThePlayerData><iGem>six</iGem></ThePlayerData>", "iGem"},
        {"<ThePlayerData><iGem>99999999999</iGem></ThePlayerData>", "iGem"},
        {"<ThePlayerData><iGem></iGem></ThePlayerData>", "iGem"},
        {"<ThePlayerData><isAutoSave>yes</isAutoSave></ThePlayerData>", "isAutoSave"},
        {"<ThePlayerData><thisRoomChacterPos><LIST_POS><CharacterPos><vCharacterPos>"
         "<x>1,5</x></vCharacterPos></CharacterPos></LIST_POS></thisRoomChacterPos>"
         "</ThePlayerData>",
         "x"},
    };
    for (const auto& [xml, reason] : cases) {
        std::string error;
        EXPECT_FALSE(PlayerDataXml::Read(xml, &error).has_value()) << xml;
        EXPECT_NE(error.find(reason), std::string::npos) << xml << " -> " << error;
    }
}

}  // namespace
