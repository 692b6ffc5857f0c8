// Every text of every language in its box at every text size, drawn as the game draws it; and
// every character the translations use is in the game's font.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/driver/driver.hpp"
#include "engine/driver/frontend.hpp"
#include "engine/scene/content_path.hpp"
#include "engine/scene/words.hpp"
#include "engine/sdl/sdl_libraries.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "game/exploration/MainCode_Gameplay.hpp"
#include "game/hints/Hint.hpp"
#include "game/registry/GameSetup.hpp"
#include "game/scenery/PictureStory1.hpp"
#include "game/shell/CaptionLine.hpp"
#include "game/shell/MainCode_Intro.hpp"
#include "game/shell/Note.hpp"
#include "game/shell/RateUs.hpp"
#include "game/shell/Setting.hpp"
#include "tests/support/TempDir.hpp"

namespace {

namespace fs = std::filesystem;

std::string PathOf(const engine::GameObject& _object) {
    std::string path = _object.name();
    for (const engine::Transform* t = _object.transform().parent(); t != nullptr; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

// The game as it ships, in one language, started in one scene.
class InScene {
  public:
    InScene(const std::string& _lang, const std::string& _scene, int _w, int _h) {
        options.headless = true;
        options.screenW = _w;
        options.screenH = _h;
        options.dataDir = data.path();
        options.lang = _lang;
        options.scene = _scene;
        driver = std::make_unique<engine::Driver>(options, frontend, game::MakeGameSetup());
        error = driver->launch();
        // The first scene loads and gives way to the one asked for.
        for (int i = 0; i < 600 && error.empty(); ++i) {
            engine::Scene* active = driver->world().activeScene();
            if (active != nullptr && active->name() == _scene && i > 30) break;
            error = driver->step();
        }
    }
    ~InScene() { engine::Text::setTextScale(1.0f); }

    oldhouse_test::TempDataDir data;
    engine::AppOptions options;
    engine::HeadlessFrontend frontend{1.0 / 60.0};
    std::unique_ptr<engine::Driver> driver;
    std::string error;
};

constexpr float kTextScales[] = {1.0f, 1.25f, 1.5f};

// Each text of the world that does not hold in its box at some text size, as
// "scale: path: text".
std::vector<std::string> Overflows(engine::World& _world, engine::SdlRenderer& _renderer,
                                   int* _measured) {
    std::vector<std::string> out;
    for (engine::Text* text : _world.findObjectsOfType<engine::Text>(true)) {
        if (text->text.empty() || text->placement().canvas == nullptr) continue;
        ++*_measured;
        for (float scale : kTextScales) {
            engine::Text::setTextScale(scale);
            const auto fit = _renderer.fitText(*text);
            if (!fit || !fit->fits)
                out.push_back("x" + std::to_string(scale).substr(0, 4) + ": " +
                              PathOf(text->gameObject()) + ": \"" + text->text + "\"" +
                              (fit ? " (" + std::to_string(fit->h) + " of " +
                                         std::to_string(fit->boxHeight) + " pixels)"
                                   : " cannot be drawn"));
        }
    }
    engine::Text::setTextScale(1.0f);
    return out;
}

template <class T>
T* First(engine::World& _world) {
    const auto all = _world.findObjectsOfType<T>(true);
    return all.empty() ? nullptr : all.front();
}

// The words on a button.
engine::Text* Label(const engine::Handle<engine::Button>& _button) {
    const engine::Button* b = _button.get();
    return b != nullptr ? b->gameObject().getComponentInChildren<engine::Text>(true) : nullptr;
}

// The texts code puts into a box, by their ids, and the box: a hint's words, a line said in a
// room, a story's pages.
struct CodeBox {
    const char* ids;
    std::function<engine::Text*(engine::World&)> box;
    // What the code adds around the text ("The pond — the solution (3 of 3)").
    std::function<std::string(const std::string&)> dress = nullptr;
};

std::string HintOffer(const std::string& _subject) {
    std::string count = engine::tr("hint.step_count", "({1} of {2})");
    for (const char* mark : {"{1}", "{2}"}) count.replace(count.find(mark), 3, "3");
    return _subject + " \u2014 " + engine::tr("hint.step_solution", "the solution") + " " + count;
}

const std::vector<CodeBox>& CodeBoxes() {
    static const std::vector<CodeBox> boxes{
        {R"(hints/.*:(strNudge|strSolution))",
         [](engine::World& _w) {
             auto* h = First<game::Hint>(_w);
             return h != nullptr ? h->txtStep.get() : nullptr;
         }},
        {R"(hints/.*:strSubject)",
         [](engine::World& _w) {
             auto* h = First<game::Hint>(_w);
             return h != nullptr ? h->txtAbout.get() : nullptr;
         },
         HintOffer},
        {R"(items/.*:strName|.*/TapRemark/str(Done)?Text|note\.(locked|solved|missing))",
         [](engine::World& _w) {
             auto* g = First<game::MainCode_Gameplay>(_w);
             return g != nullptr ? g->thisNoteText.txtContent.get() : nullptr;
         }},
        {R"(note\.(no_internet|new_game|not_enough_gold|cannot_save|save_recovered))",
         [](engine::World& _w) {
             auto* n = First<game::Note>(_w);
             return n != nullptr ? n->txtContent.get() : nullptr;
         }},
        // The settings' switches, all in buttons of one size.
        {R"(setting\.(music|sound|text|motion|captions)_.*)",
         [](engine::World& _w) {
             auto* s = First<game::Setting>(_w);
             return s != nullptr ? Label(s->buTextSize) : nullptr;
         }},
        {R"(rate_us\.(enjoying|feedback|rating))",
         [](engine::World& _w) {
             auto* r = First<game::RateUs>(_w);
             return r != nullptr ? r->txtContent.get() : nullptr;
         }},
        {R"(rate_us\.(yes|not_really|sure|no_thanks))",
         [](engine::World& _w) {
             auto* r = First<game::RateUs>(_w);
             return r != nullptr ? Label(r->buYes) : nullptr;
         }},
        {R"(texts/captions:.*)",
         [](engine::World& _w) {
             auto* c = First<game::CaptionLine>(_w);
             return c != nullptr ? c->txtCaption.get() : nullptr;
         }},
        {R"(texts/story_intro\.txt:.*)",
         [](engine::World& _w) {
             auto* i = First<game::MainCode_Intro>(_w);
             return i != nullptr ? i->txtIntroText.get() : nullptr;
         }},
        {R"(texts/story_(photo|mural)\.txt:.*)",
         [](engine::World& _w) {
             auto* p = First<game::PictureStory1>(_w);
             return p != nullptr ? p->txtContent.get() : nullptr;
         }},
    };
    return boxes;
}

// Every text of the translators' template, in the current language, for the boxes code fills.
std::vector<std::string> CodeBoxOverflows(engine::World& _world, engine::SdlRenderer& _renderer,
                                          int* _measured) {
    std::ifstream in(engine::contentDir() / "lang" / "oldhouse.pot");
    std::stringstream pot;
    pot << in.rdbuf();
    const std::vector<engine::PoEntry> entries = engine::parsePo(pot.str());
    std::vector<std::string> out;
    for (const CodeBox& rule : CodeBoxes()) {
        engine::Text* box = rule.box(_world);
        if (box == nullptr) continue;
        const std::string kept = box->text;
        const std::regex ids(rule.ids);
        for (const engine::PoEntry& e : entries) {
            if (!std::regex_match(e.context, ids)) continue;
            const std::string& words = engine::Words::get(e.context, e.id);
            box->text = rule.dress ? rule.dress(words) : words;
            ++*_measured;
            for (float scale : kTextScales) {
                engine::Text::setTextScale(scale);
                const auto fit = _renderer.fitText(*box);
                if (!fit || !fit->fits)
                    out.push_back("x" + std::to_string(scale).substr(0, 4) + ": " +
                                  PathOf(box->gameObject()) + " with " + e.context + ": \"" +
                                  box->text + "\"" +
                                  (fit ? " (" + std::to_string(fit->h) + " of " +
                                             std::to_string(fit->boxHeight) + " pixels)"
                                       : " cannot be drawn"));
            }
        }
        box->text = kept;
    }
    engine::Text::setTextScale(1.0f);
    return out;
}

class WordsInTheirBoxes : public ::testing::TestWithParam<const char*> {};

TEST_P(WordsInTheirBoxes, EveryTextOfEverySceneHoldsInItsBoxAtEveryTextSize) {
    if (engine::LoadTtf() == nullptr) GTEST_SKIP() << "no SDL_ttf";
    engine::OffscreenRenderer offscreen;
    // A wide phone as well as the screen the layouts are drawn for.
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{2340, 1080}})
        for (const char* scene : {"Menu", "Gameplay", "Story", "TheEnd", "FinalFilm", "Trailer"}) {
            SCOPED_TRACE(std::string(scene) + " at " + std::to_string(w) + "x" + std::to_string(h));
            InScene game(GetParam(), scene, w, h);
            ASSERT_EQ(game.error, "");
            ASSERT_EQ(engine::Words::language(), GetParam());
            ASSERT_NE(offscreen.render(game.driver->world()), nullptr);
            int measured = 0;
            std::vector<std::string> bad =
                Overflows(game.driver->world(), *offscreen.renderer(), &measured);
            for (std::string& b :
                 CodeBoxOverflows(game.driver->world(), *offscreen.renderer(), &measured))
                bad.push_back(std::move(b));
            EXPECT_GT(measured, 0);
            std::string list;
            for (const std::string& b : bad) list += "\n  " + b;
            EXPECT_TRUE(bad.empty()) << bad.size() << " texts overflow or are cut:" << list;
            offscreen.clearCaches();
        }
}

INSTANTIATE_TEST_SUITE_P(Languages, WordsInTheirBoxes, ::testing::Values("en", "de", "es"));

// The code points of a UTF-8 text.
std::vector<char32_t> CodePoints(const std::string& _s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < _s.size();) {
        const auto c = static_cast<unsigned char>(_s[i]);
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
        for (int k = 1; k < n && i + k < _s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(_s[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(n);
    }
    return out;
}

TEST(WordsFont, EveryCharacterOfEveryLanguageIsInTheFont) {
    const engine::TtfApi* ttf = engine::LoadTtf();
    if (ttf == nullptr) GTEST_SKIP() << "no SDL_ttf";
    ASSERT_TRUE(ttf->Init() == 0);
    const fs::path fontFile = engine::contentDir() / "fonts" / "DejaVuSans.ttf";
    TTF_Font* font = ttf->OpenFont(fontFile.c_str(), 24);
    ASSERT_NE(font, nullptr) << fontFile;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(engine::contentDir() / "lang")) {
        if (entry.path().extension() != ".po" && entry.path().extension() != ".pot") continue;
        ++files;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        std::set<char32_t> missing;
        for (const engine::PoEntry& e : engine::parsePo(text.str()))
            for (const std::string* s : {&e.id, &e.str})
                for (char32_t cp : CodePoints(*s))
                    if (cp >= 0x20 && ttf->GlyphIsProvided32(font, static_cast<Uint32>(cp)) == 0)
                        missing.insert(cp);
        std::string list;
        for (char32_t cp : missing) {
            char name[16];
            std::snprintf(name, sizeof name, " U+%04X", static_cast<unsigned>(cp));
            list += name;
        }
        EXPECT_TRUE(missing.empty()) << entry.path().filename() << " uses" << list;
    }
    EXPECT_GE(files, 3);
    ttf->CloseFont(font);
    ttf->Quit();
}

}  // namespace
