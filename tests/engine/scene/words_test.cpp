#include "engine/scene/words.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/scene/scene_loader.hpp"
#include "tests/engine/scene/scene_test_support.hpp"
#include "tests/support/ScopedEnv.hpp"

namespace {

using engine::parsePo;
using engine::Words;

TEST(PoReader, ReadsContextsContinuedStringsEscapesAndFlags) {
    std::vector<std::string> errors;
    const auto entries = parsePo(R"(# A translator's comment
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

#: templates/a.json
msgctxt "menu.title"
msgid "The Old House"
msgstr "Das alte Haus"

#, fuzzy
msgctxt "menu.play"
msgid "Play"
msgstr "Spielen"

msgctxt "note.two"
msgid ""
"First line\n"
"and a \"quoted\" back\\slash"
msgstr ""
"Erste Zeile\n"
"und ein \"Zitat\""

#~ msgctxt "gone"
#~ msgid "Old"
#~ msgstr "Alt"
msgctxt "plural"
msgid "one apple"
msgid_plural "%d apples"
msgstr[0] "ein Apfel"
msgstr[1] "%d Äpfel"
)",
                                 &errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].context, "");  // the header
    EXPECT_EQ(entries[1].context, "menu.title");
    EXPECT_EQ(entries[1].id, "The Old House");
    EXPECT_EQ(entries[1].str, "Das alte Haus");
    EXPECT_FALSE(entries[1].fuzzy);
    EXPECT_EQ(entries[1].line, 7);
    EXPECT_TRUE(entries[2].fuzzy);
    EXPECT_EQ(entries[3].id, "First line\nand a \"quoted\" back\\slash");
    EXPECT_EQ(entries[3].str, "Erste Zeile\nund ein \"Zitat\"");
    EXPECT_EQ(entries[4].str, "ein Apfel");
}

TEST(PoReader, BrokenLinesAreReportedAndTheRestIsRead) {
    std::vector<std::string> errors;
    const auto entries = parsePo(
        "msgctxt \"a\"\nmsgid \"A\"\nmsgstr \"unclosed\n\n"
        "\"stray\"\nnonsense\n\n"
        "msgctxt \"b\"\nmsgid \"B\"\nmsgstr \"Bee\\q\"\n\n"
        "msgctxt \"c\"\nmsgid \"C\"\nmsgstr \"Zeh\"\n",
        &errors);
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0].substr(0, 2), "3:");
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().context, "c");
    EXPECT_EQ(entries.back().str, "Zeh");
}

TEST(Words, LanguagesComeFromLocaleNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de"}, {"es_ES@euro", "es"}, {"es-419", "es"}, {"EN_gb", "en"},
        {"fr_FR.UTF-8", ""},   {"fr:es:de", "es"},   {"C", ""},        {"", ""},
    };
    for (const auto& [locale, code] : cases) EXPECT_EQ(Words::languageOf(locale), code) << locale;

    const oldhouse_test::ScopedEnv all("LC_ALL", std::nullopt);
    const oldhouse_test::ScopedEnv messages("LC_MESSAGES", "es_MX.UTF-8");
    const oldhouse_test::ScopedEnv lang("LANG", "de_DE.UTF-8");
    EXPECT_EQ(Words::systemLanguage(), "es");  // LC_MESSAGES before LANG
    const oldhouse_test::ScopedEnv plain("LC_ALL", "C");
    EXPECT_EQ(Words::systemLanguage(), "en");  // the first set decides, even when it is ours not
}

// A component with a text the player reads.
class Sign : public engine::ComponentT<Sign> {
  public:
    std::string strLabel;
    std::vector<std::string> LIST_LINE;
    static void Reflect(engine::TypeBuilder<Sign>& t) {
        t.field("strLabel", &Sign::strLabel).words().field("LIST_LINE", &Sign::LIST_LINE).words();
    }
};

class WordsInContent : public ::testing::Test {
  protected:
    WordsInContent() : assets(registry, content.root()), loader(registry, assets) {
        scene_test::registerTestTypes(registry);
        registry.component<Sign>("Sign");
    }
    ~WordsInContent() override { Words::setLanguage("en", content.root()); }

    oldhouse_test::TempContent content;
    engine::TypeRegistry registry;
    engine::Assets assets;
    engine::SceneLoader loader;
    engine::World world;
    engine::Problems problems;
};

TEST_F(WordsInContent, TextsAreReadInTheLanguageByTheirPlaceAndFallBackToTheirEnglish) {
    content.write("templates/sign.template.json", R"({
        "name": "Sign",
        "children": [ { "name": "Label", "components": [ { "type": "Sign", "strLabel": "Open" } ] } ] })");
    content.write("scenes/Hall.scene.json", R"({ "objects": [
        { "name": "Canvas", "children": [
            { "template": "templates/sign.template.json", "name": "Front",
              "overrides": { "Label": { "Sign": { "strLabel": "Closed" } } } },
            { "template": "templates/sign.template.json", "name": "Back" },
            { "components": [ { "type": "Sign", "strLabel": "Moved" } ] },
            { "name": "Note", "components": [ { "type": "Sign", "strLabel": "Edited since",
                                                 "LIST_LINE": ["One", "Two"] } ] } ] } ] })");
    content.write("lang/de.po", R"(
msgctxt "templates/sign.template:Label/Sign/strLabel"
msgid "Open"
msgstr "Offen"

msgctxt "scenes/Hall.scene:Canvas/Front/Label/Sign/strLabel"
msgid "Closed"
msgstr "Geschlossen"

msgctxt "scenes/Hall.scene:Canvas/#2/Sign/strLabel"
msgid "Moved"
msgstr "Verschoben"

msgctxt "scenes/Hall.scene:Canvas/Note/Sign/strLabel"
msgid "Edited"
msgstr "Bearbeitet"

msgctxt "scenes/Hall.scene:Canvas/Note/Sign/LIST_LINE/1"
msgid "Two"
msgstr "Zwei"
)");
    std::vector<std::pair<std::string, std::string>> seen;
    Words::setRecorder([&](const std::string& id, const std::string& english, const std::string&) {
        seen.emplace_back(id, english);
    });
    ASSERT_TRUE(Words::setLanguage("de", content.root()));
    ASSERT_NE(loader.load(world, "Hall", false, problems), nullptr) << problems.format();
    Words::setRecorder(nullptr);
    auto text = [&](const char* path) {
        engine::GameObject* o = world.findObject(path, true);
        return o != nullptr ? o->getComponent<Sign>()->strLabel : std::string("(none)");
    };
    EXPECT_EQ(text("/Canvas/Front/Label"), "Geschlossen");  // the override, by where it is written
    EXPECT_EQ(text("/Canvas/Back/Label"), "Offen");         // the template's own text
    EXPECT_EQ(text("/Canvas/GameObject"), "Verschoben");    // an unnamed object by its place
    // A translation made for an English text that has changed since is not shown.
    EXPECT_EQ(text("/Canvas/Note"), "Edited since");
    // A list of texts, each by its place.
    EXPECT_EQ(world.findObject("/Canvas/Note", true)->getComponent<Sign>()->LIST_LINE,
              (std::vector<std::string>{"One", "Zwei"}));
    EXPECT_NE(std::find(seen.begin(), seen.end(),
                        std::pair<std::string, std::string>(
                            "scenes/Hall.scene:Canvas/Note/Sign/strLabel", "Edited since")),
              seen.end());

    // An unknown language or a missing file keeps the one there is.
    std::string why;
    EXPECT_FALSE(Words::setLanguage("fr", content.root(), &why));
    EXPECT_FALSE(Words::setLanguage("es", content.root(), &why));
    EXPECT_NE(why.find("es.po"), std::string::npos) << why;
    EXPECT_EQ(Words::language(), "de");
    EXPECT_EQ(engine::tr("templates/sign.template:Label/Sign/strLabel", "Open"), "Offen");
}

}  // namespace
