#pragma once

// The puzzle house with hints: a hint manager in the gameplay scene, hint lists on the yard
// and the hall, finding and using hints on the items, and the real hint, skip, note, shop and
// free-gold popups on the managers' canvas.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "game/economy/GemBoard.hpp"
#include "game/economy/WatchAdForGold.hpp"
#include "game/hints/Hint.hpp"
#include "game/hints/SkipPuzzle.hpp"
#include "game/hints/TheHintManager.hpp"
#include "game/hints/TheHintsInRoom.hpp"
#include "game/shell/Note.hpp"
#include "game/shell/Popup.hpp"
#include "game/shell/TheUIManager.hpp"
#include "tests/game/puzzles/PuzzleFixture.hpp"

namespace hinttest {

using POP_UP = game::TheUIManager::POP_UP;

class HintTest : public puzzletest::PuzzleTest {
  protected:
    // The records must exist before the items are tied to them, because H looks them up and throws
    // for an unknown id. "hx_first" is tied to no item.
    HintTest() {
        for (const char* id :
             {"hx_first", "hf_key", "hf_gem", "hu_key", "hu_gem", "hu_ring", "hf_ring"})
            MakeHint(id);
        hints["hf_gem"]->iPrice = 5;
        Def("key")->thisHint_Finding = H("hf_key");
        Def("key")->thisHint_Using = H("hu_key");
        Def("gem")->thisHint_Finding = H("hf_gem");
        Def("gem")->thisHint_Using = H("hu_gem");
        Def("ring")->thisHint_Finding = H("hf_ring");
        Def("ring")->thisHint_Using = H("hu_ring");
    }

    // The map owns the record, and the handles given out by H are built from its raw pointer.
    // Calling this again with the same id puts a new record in the slot, so handles taken earlier
    // do not refer to the new one.
    game::HintData& MakeHint(const std::string& id) {
        auto& slot = hints[id];
        slot = std::make_shared<game::HintData>();
        slot->strID = id;
        slot->sprHint = Sprite("hint:" + id);
        return *slot;
    }
    // Uses at() so that a mistyped id throws; operator[] would quietly add an empty slot and give
    // a handle to nothing.
    engine::Handle<game::HintData> H(const std::string& id) {
        return engine::Handle<game::HintData>(hints.at(id).get());
    }
    std::vector<engine::Handle<game::HintData>> List(std::initializer_list<const char*> ids) {
        std::vector<engine::Handle<game::HintData>> out;
        // "hp_test" is not in the map: its record is the inherited `hint` member, so it is picked
        // out by name. Building a std::string makes the comparison go by content and not by
        // pointer.
        for (const char* id : ids)
            out.push_back(id == std::string("hp_test") ? engine::Handle<game::HintData>(hint.get())
                                                       : H(id));
        return out;
    }

    // The managers with the real popups, then the house with its hints, settled.
    void EnterWithHints(const std::function<void()>& before = {},
                        game::TheDataManager::MODE mode = game::TheDataManager::MODE::release) {
        // The managers come first because AddPopups needs their popup canvas and their list of
        // popups. `before` runs once they have settled but ahead of the scene, which is the place
        // to change gold or the record that the house should start with.
        StartManagers(mode);
        AddPopups();
        Step(4);
        if (before) before();
        LoadGameplay([&] {
            AddTestPuzzle();
            test->isAllowSkip = true;
            hintManager = &Obj("Hints", nullptr).addComponent<game::TheHintManager>();
            // The manager knows all eight hints, while the rooms list fewer: the yard has two,
            // p_test has one, and "hx_first", the two "using" hints and both ring hints are in no
            // room's list.
            hintManager->LIST_HINT_DATA = List({"hx_first", "hf_key", "hu_key", "hf_gem", "hu_gem",
                                                "hf_ring", "hu_ring", "hp_test"});
            RoomNamed("yard")->gameObject().addComponent<game::TheHintsInRoom>().ListHintsData =
                List({"hf_key", "hf_gem"});
            RoomNamed("p_test")->gameObject().addComponent<game::TheHintsInRoom>().ListHintsData =
                List({"hp_test"});
            engine::GameObject& goldObject = Obj("Gold", nullptr);
            auto& text = Obj("Value", &goldObject).addComponent<engine::Text>();
            gold = &goldObject.addComponent<game::GemBoard>();
            gold->txtValue = &text;
        });
        StepSeconds(1.2f);
    }

    // The panel is switched off before its popup and buttons are added, so it starts hidden. The
    // "real_" prefix keeps its name apart from the plain panel of the same kind.
    engine::GameObject& Panel(POP_UP kind) {
        engine::GameObject* canvas = world->findObject("/UIManager/Popups", true);
        engine::GameObject& o =
            world->createObject(std::string("real_") + game::TheUIManager::PopupName(kind), canvas);
        o.setActive(false);
        return o;
    }
    template <class P>
    P& Register(engine::GameObject& o, POP_UP kind) {
        // Reuses the component if the caller has already added and wired it. Adding another would
        // register a popup whose buttons and texts are not set. Only the shop relies on the
        // component being added here.
        P& p = o.getComponent<P>() != nullptr ? *o.getComponent<P>() : o.addComponent<P>();
        p.ePopup = kind;
        // In front of the plain panels of the same kind.
        ui->LIST_POP_UP.insert(ui->LIST_POP_UP.begin(), engine::Handle<game::Popup>(&p));
        return p;
    }

    void AddPopups() {
        engine::GameObject& h = Panel(POP_UP::hint);
        popup = &h.addComponent<game::Hint>();
        popup->buNextHint = &AddButton(h, "next", {300, -300});
        popup->buPreHint = &AddButton(h, "prev", {-300, -300});
        popup->buWatchHint = &AddButton(h, "buy", {0, -300});
        popup->objBuWatchHintBlack = &Obj("black", &h);
        popup->objNoMoreHints = &Obj("nomore", &h);
        popup->imaShowingHint = &Obj("picture", &h).addComponent<engine::Image>();
        popup->txtPrice = &Obj("price", &h).addComponent<engine::Text>();
        popup->txtAbout = &Obj("about", &h).addComponent<engine::Text>();
        popup->txtStep = &Obj("words", &h).addComponent<engine::Text>();
        popup->sprEmptyHint = Sprite("empty");
        Register<game::Hint>(h, POP_UP::hint);

        engine::GameObject& s = Panel(POP_UP::skip_puzzle);
        skip = &s.addComponent<game::SkipPuzzle>();
        skip->buSkip = &AddButton(s, "skip", {0, -200});
        skip->txtPrice = &Obj("price", &s).addComponent<engine::Text>();
        Register<game::SkipPuzzle>(s, POP_UP::skip_puzzle);

        engine::GameObject& n = Panel(POP_UP::note);
        note = &n.addComponent<game::Note>();
        note->buOK = &AddButton(n, "ok", {0, -200});
        note->txtContent = &Obj("content", &n).addComponent<engine::Text>();
        Register<game::Note>(n, POP_UP::note);

        engine::GameObject& shop = Panel(POP_UP::shop);
        Register<game::Popup>(shop, POP_UP::shop);

        engine::GameObject& f = Panel(POP_UP::free_golds);
        free = &f.addComponent<game::WatchAdForGold>();
        offer = std::make_shared<game::GoldOfferConfig>();
        offer->iGemToAdd = 25;
        free->thisFreeGoldsData = engine::Handle<game::GoldOfferConfig>(offer.get());
        free->objScreenQuestion = &Obj("question", &f);
        free->objScreenSuccess = &Obj("success", &f);
        free->buWatchAd = &AddButton(*free->objScreenQuestion, "watch", {0, -200});
        free->buClam = &AddButton(*free->objScreenSuccess, "claim", {0, -200});
        free->txtValueToAdd = &Obj("amount", &f).addComponent<engine::Text>();
        Register<game::WatchAdForGold>(f, POP_UP::free_golds);
    }

    bool PopupShown(POP_UP kind) { return ui->IsShowing(kind); }
    int Gold() { return static_cast<int>(data->iPLAYER_GEM()); }
    void SetGold(int value) { data->iPLAYER_GEM(value); }
    // Gives "(none)" when the manager has nothing to offer, so tests can compare plain strings
    // without a null check.
    std::string Offered() {
        game::HintData* h = hintManager->GetNewHint();
        return h != nullptr ? h->strID : "(none)";
    }
    // "(none)" means the image has no sprite at all. The popup's empty picture is a sprite too and
    // gives its own path.
    std::string Picture() {
        const engine::Sprite* s = popup->imaShowingHint->sprite.get();
        return s != nullptr ? s->path : "(none)";
    }
    // Hands the button straight to the popup without a pointer or a raycast, so it works the same
    // when the button is covered or off the screen.
    void Press(const engine::Handle<engine::Button>& b, game::Popup& p) { p.SetButton(b); }

    std::map<std::string, std::shared_ptr<game::HintData>> hints;
    std::shared_ptr<game::GoldOfferConfig> offer;
    // These point to components in the world and do not own them. The popups are set by AddPopups,
    // the manager and the gold board by EnterWithHints; until then they are null, and Offered and
    // Picture must not be called.
    game::TheHintManager* hintManager = nullptr;
    game::GemBoard* gold = nullptr;
    game::Hint* popup = nullptr;
    game::SkipPuzzle* skip = nullptr;
    game::Note* note = nullptr;
    game::WatchAdForGold* free = nullptr;
};

}  // namespace hinttest
