/*
 * Turns a built scene into facts, actions and findings by interpreting the house rule attached to
 * each component's class. A scene walk lists the components; passes over that list then number
 * rooms, closets and puzzles, place every entity, record what shows or hides objects, and at last
 * translate the clauses into actions. The order matters, because later passes look up indices and
 * visibility stored by earlier ones. Rule fields are resolved by reflection, so the reader needs
 * no knowledge of the closet, door or puzzle classes. Problems become findings and do not stop the
 * read.
 */
#include "tools/validate/solvable/ReadHouse.hpp"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/core/scene.hpp"
#include "engine/media/media_types.hpp"
#include "engine/scene/engine_types.hpp"
#include "engine/scene/reflect.hpp"
#include "game/assets/CollectionItemData.hpp"
#include "game/core/HouseRule.hpp"

namespace solvable {

namespace {

using game::HouseRule;
using Role = HouseRule::Role;
using Verb = HouseRule::Verb;

// The engine's own components show, sound and lay out; they never change what a player can
// reach, so they need no house rule.
bool isEngineType(const std::string& name) {
    // Filled once, on the first call, from a scratch registry holding just the engine and media
    // types. The names are copied out, since that registry is gone when the lambda returns.
    static const std::set<std::string> names = [] {
        engine::TypeRegistry r;
        engine::RegisterEngineTypes(r);
        engine::RegisterMediaTypes(r);
        std::set<std::string> out;
        for (const auto& t : r.types()) out.insert(t->name);
        return out;
    }();
    return names.contains(name);
}

// One component of the scene with what the passes need to know about it. The rule is null for
// classes without one, and such entries are skipped by the passes that read rules.
struct Entity {
    engine::GameObject* object = nullptr;
    engine::Component* component = nullptr;
    const engine::TypeInfo* type = nullptr;
    const HouseRule* rule = nullptr;
    // Index of the room or view around the object, or -1; valid only after the placing pass in
    // read().
    int place = -1;
};

// A precondition list, or nothing when it can never hold.
using Needs = std::optional<std::vector<int>>;

// Holds the lookup tables of a single read. They and the house only grow, so a second read() on
// the same reader would add everything again.
class Reader {
  public:
    // Registry, scene, options and house are kept by reference and must outlive the reader; only
    // the file name is taken over.
    Reader(const engine::TypeRegistry& registry, engine::Scene& scene, std::string file,
           const ReadOptions& options, House& house)
        : registry_(registry), scene_(scene), options_(options), house_(house) {
        house_.file = std::move(file);
    }

    // Runs the passes in dependency order. Moving one ahead of another leaves its lookups empty,
    // which mostly looks like missing rooms or closets rather than an error.
    void read(const std::vector<const game::CollectionItemData*>& gameItems) {
        // The game's items are numbered first, so an item that no object mentions is still in the
        // house and gets reported as found nowhere.
        for (const auto* item : gameItems) itemIndex(item);
        for (engine::GameObject* root : scene_.rootObjects()) collect(*root);
        // One finding per class, at the first place it was met. A class met three times reads
        // "here and on 2 more objects".
        for (const auto& [name, seen] : undeclared_)
            house_.findings.push_back(
                {seen.first,
                 "class " + name + " has no house rule" +
                     (seen.second > 1
                          ? " (here and on " + std::to_string(seen.second - 1) + " more objects)"
                          : "") +
                     ", so the check cannot know what it gives or takes: attach one where its "
                     "fields are registered (" +
                     name +
                     "::Reflect, or the function its registration passes), for instance "
                     "`.note(game::HouseRule::inert(\"what it is\"))` if it gives, takes and "
                     "opens nothing; the verbs are in game/core/HouseRule.hpp"});
        // Every role is registered before any reference is followed, because a door may lead to a
        // room that comes later in the scene.
        for (Entity& e : entities_) readRole(e);
        // Needs all rooms and views registered, or an object could be given to an outer place, or
        // to none.
        for (Entity& e : entities_) e.place = placeOf(e.object);
        for (Entity& e : entities_) readRoleChecks(e);
        // Comes before the clauses, whose event texts copy the closet names.
        nameClosets();
        // Show clauses go first, over the whole scene: visible() must know the drivers of an
        // object before any action on it is built.
        for (Entity& e : entities_)
            if (e.rule != nullptr)
                for (const auto& c : e.rule->clauses)
                    if (c.verb == Verb::Show) readShow(e, c);
        for (Entity& e : entities_)
            if (e.rule != nullptr) readClauses(e);
        // Depends on what the clauses recorded about closets: which ones are driven, followed,
        // always open or opened just once.
        readInitialClosets();
        // Last, since an item's sources and uses are complete only when all clauses are read.
        checkItems();
    }

  private:
    // --- scene walk --------------------------------------------------------------------------

    void collect(engine::GameObject& o) {
        // Walks parents before children and tests no active flag: whether a hidden object can ever
        // appear is decided later, in visible().
        for (int i = 0, n = o.componentCount(); i < n; ++i) {
            engine::Component* c = o.component(i);
            if (c == nullptr) continue;
            const engine::TypeInfo* type = registry_.typeOf(*c);
            if (type == nullptr) continue;
            Entity e{&o, c, type, type->note<HouseRule>(), -1};
            if (e.rule == nullptr && !isEngineType(type->name)) {
                // Keeps the place of the first component and counts the rest, so that a class used
                // all over the scene gives one line.
                auto& [first, count] = undeclared_[type->name];
                if (count++ == 0) first = where(o);
            }
            entities_.push_back(e);
        }
        for (engine::GameObject* child : o.children()) collect(*child);
    }

    // The scene path after the file name lets a finding lead straight to the object.
    std::string where(const engine::GameObject& o) const {
        return house_.file + ":" + engine::scenePathOf(o);
    }
    std::string where(const Entity& e) const { return where(*e.object); }

    // Findings count as faults unless the caller marks them as not authored yet.
    void finding(const Entity& e, std::string text, bool unauthored = false) {
        house_.findings.push_back({where(e), std::move(text), unauthored});
    }

    // --- fields -------------------------------------------------------------------------------

    // The value at a declared field path; a path the class does not have is a fault of its
    // house rule, a path through a reference that is none is just empty.
    std::optional<engine::FieldValue> field(const Entity& e, const std::string& path) {
        std::string why;
        auto v = engine::lookupField(registry_, *e.component, path, &why);
        // Tells an empty reference from a wrong path by the words "is none" in the lookup's
        // message, so that wording must stay in step with this test. A wrong path is reported once
        // per class and path, on the first object that shows it, since every other object of the
        // class would repeat it.
        if (!v && why.find("is none") == std::string::npos &&
            reportedPaths_.insert(e.type->name + "|" + path).second)
            finding(e, "the house rule of " + e.type->name + " names '" + path + "': " + why);
        return v;
    }

    // Every value a field holds: itself, or each entry of a list.
    template <class F>
    void eachValue(const engine::FieldValue& v, F&& f) {
        // Lets callers treat a single reference and a list alike: a list of three calls f three
        // times, an empty list not at all.
        if (const engine::ValueType* el = v.type->elementType()) {
            const std::size_t n = v.type->size(v.ptr);
            for (std::size_t i = 0; i < n; ++i)
                f(engine::FieldValue{el, v.type->element(v.ptr, i)});
        } else {
            f(v);
        }
    }

    // Every value at a field path; "LIST[].field" walks each record of the list LIST.
    template <class F>
    void eachAt(const Entity& e, const std::string& path, F&& f) {
        // For "LIST[].field" the brackets are at 4, so the list path is "LIST" and the remainder
        // from 6 is ".field", which loses its dot. A path without brackets is looked up as it is.
        const std::size_t each = path.find("[]");
        if (each == std::string::npos) {
            if (const auto v = field(e, path)) eachValue(*v, f);
            return;
        }
        const auto list = field(e, path.substr(0, each));
        if (!list || list->type->elementType() == nullptr) return;
        std::string rest = path.substr(each + 2);
        if (!rest.empty() && rest.front() == '.') rest.erase(0, 1);
        eachValue(*list, [&](const engine::FieldValue& entry) {
            // Each entry is followed to its record before the rest of the path is looked up in it;
            // entries that lead to no record are passed over.
            const engine::Reflected record = entry.type->deref(registry_, entry.ptr);
            if (!record) return;
            std::string why;
            if (const auto v = engine::lookupField(registry_, record, rest, &why))
                eachValue(*v, f);
            else if (why.find("is none") == std::string::npos &&
                     reportedPaths_.insert(e.type->name + "|" + path).second)
                finding(e, "the house rule of " + e.type->name + " names '" + path + "': " + why);
        });
    }

    // Keeps the order and any repeats of the field, but leaves out empty entries and values that
    // are not item data.
    std::vector<int> itemsOf(const Entity& e, const std::string& path) {
        std::vector<int> out;
        eachAt(e, path, [&](const engine::FieldValue& one) {
            const engine::Reflected r = one.type->deref(registry_, one.ptr);
            if (!r) return;
            // The pointer has the entry's own type, so it is converted through the reflected bases
            // before the static_cast; null means the type is not item data.
            void* p = r.type->upcast(r.ptr, typeid(game::CollectionItemData));
            if (p != nullptr)
                out.push_back(itemIndex(static_cast<const game::CollectionItemData*>(p)));
        });
        return out;
    }

    // Unlike objectsOf(), this keeps null entries, so callers must test each pointer.
    std::vector<engine::Component*> componentsOf(const Entity& e, const std::string& path) {
        std::vector<engine::Component*> out;
        eachAt(e, path, [&](const engine::FieldValue& one) { out.push_back(one.component()); });
        return out;
    }

    // Takes the first component at the path, or null if there is none; used for fields that stand
    // for a single target.
    engine::Component* componentOf(const Entity& e, const std::string& path) {
        const auto list = componentsOf(e, path);
        return list.empty() ? nullptr : list.front();
    }

    std::vector<engine::GameObject*> objectsOf(const Entity& e, const std::string& path) {
        std::vector<engine::GameObject*> out;
        eachAt(e, path, [&](const engine::FieldValue& one) {
            if (engine::GameObject* o = one.object()) out.push_back(o);
        });
        return out;
    }

    // A field that cannot be read gives JSON null, which callers treat as not set.
    engine::Json jsonOf(const Entity& e, const std::string& path) {
        const auto v = field(e, path);
        if (!v) return nullptr;
        return v->toJson(engine::WriteContext{registry_, nullptr});
    }

    // Missing fields and values that are not booleans count as false, so a NotFlag condition holds
    // for them.
    bool flagOf(const Entity& e, const std::string& path) {
        const engine::Json j = jsonOf(e, path);
        return j.is_boolean() && j.get<bool>();
    }

    // --- indices ------------------------------------------------------------------------------

    int itemIndex(const game::CollectionItemData* d) {
        // Items are told apart by the address of their data, not by id: the list {a, b, a} gives
        // 0, 1, 0, while two data objects with equal ids stay two items. The name stands in when
        // the id is empty.
        if (const auto it = items_.find(d); it != items_.end()) return it->second;
        const int i = static_cast<int>(house_.items.size());
        house_.items.push_back({d->strId.empty() ? d->strName : d->strId, {}, {}});
        items_.emplace(d, i);
        return i;
    }

    // The nearest room or view wins, starting with the object itself, so a view nested in a room
    // holds its own contents. Gives -1 outside all places.
    int placeOf(engine::GameObject* o) const {
        for (; o != nullptr; o = o->parent())
            if (const auto it = placeObjects_.find(o); it != placeObjects_.end()) return it->second;
        return -1;
    }

    // Gives -1 for null and for components that are neither room nor view, so callers can pass a
    // field's value unchecked.
    int placeOfComponent(engine::Component* c) const {
        const auto it = placeComponents_.find(c);
        return it == placeComponents_.end() ? -1 : it->second;
    }

    int at(int place) { return house_.fact(FactKind::At, place); }

    // --- roles --------------------------------------------------------------------------------

    void readRole(Entity& e) {
        if (e.rule == nullptr) return;
        switch (e.rule->role) {
            case Role::Room:
            case Role::View: {
                const int i = static_cast<int>(house_.places.size());
                house_.places.push_back({e.object->name(), e.rule->role == Role::View});
                // Places are found in two ways: the walk up the parents meets objects, while rule
                // fields refer to components.
                placeObjects_.emplace(e.object, i);
                placeComponents_.emplace(e.component, i);
                break;
            }
            case Role::Closet: {
                const int i = static_cast<int>(house_.closets.size());
                Closet c;
                c.name = e.object->name();
                // A closet with a non-empty id keeps its state across runs; this decides later
                // whether a restart can undo an opening.
                const engine::Json id = jsonOf(e, e.rule->fields.at(0));
                c.persistent = id.is_string() && !id.get<std::string>().empty();
                closets_.emplace(e.component, i);
                house_.closets.push_back(c);
                // Stays parallel to the house's closets: entry i is the entity of closet i. Both
                // must be appended together.
                closetEntities_.push_back(&e);
                break;
            }
            case Role::Puzzle: {
                const int i = static_cast<int>(house_.puzzles.size());
                // The place stays -1 here, as the rooms may not all be known; readRoleChecks()
                // fills it in.
                house_.puzzles.push_back(
                    {e.object->name(), -1, flagOf(e, e.rule->fields.at(0)), false});
                puzzles_.emplace(e.component, i);
                break;
            }
            case Role::House:
                houses_.push_back(&e);
                break;
            default:
                break;
        }
    }

    // Checks of the roles that need every room known: the save rules.
    void readRoleChecks(Entity& e) {
        if (e.rule == nullptr) return;
        if (e.rule->role == Role::Puzzle) {
            // The lookup cannot fail, because readRole() registered every entity with this role.
            Puzzle& p = house_.puzzles[puzzles_.at(e.component)];
            p.place = e.place;
            if (e.place < 0)
                finding(e, "puzzle " + p.name + " lies in no room, so no one can reach it");
            else if (!house_.places[e.place].view)
                finding(e, "puzzle " + p.name + " sits in " + house_.places[e.place].name +
                               ", a room that is saved as the current room: a puzzle belongs in "
                               "a view (PuzzleRoom), which is never saved");
        }
        if (e.rule->role == Role::Story && (e.place < 0 || !house_.places[e.place].view))
            finding(e, "the story picture of " + e.object->name() +
                           " is not in a view (PuzzleRoom): the room it is in would be saved as "
                           "the current room");
        if (e.rule->role == Role::Closet) {
            const int i = closets_.at(e.component);
            // Notes, for each object of a closet's open or closed state, which state it is shown
            // in. An item below the open leaf of closet 2 thus needs the fact that closet 2 is
            // open.
            auto mark = [&](const std::string& state, bool open) {
                for (const char* part : {".objObjectStatus", ".objShowing"})
                    for (engine::GameObject* o : objectsOf(e, state + part))
                        closetState_[o].push_back({i, open});
            };
            mark(e.rule->fields.at(1), true);
            mark(e.rule->fields.at(2), false);
            // As authored, a closet is open when the first object of its open state is active.
            // readInitialClosets() may still override this.
            const auto openLeaf = objectsOf(e, e.rule->fields.at(1) + ".objObjectStatus");
            house_.closets[i].startsOpen = !openLeaf.empty() && openLeaf.front()->activeSelf();
        }
        if (e.rule->role == Role::House) readHouseRole(e);
    }

    // Takes the start of a new game from the room list and checks that every place is in that
    // list. Only the first room manager is read, so a second cannot change the start.
    void readHouseRole(Entity& e) {
        if (houses_.size() > 1 && &e != houses_.front()) {
            finding(e, "a second room manager: the house has one");
            return;
        }
        std::set<int> listed;
        for (engine::Component* c : componentsOf(e, e.rule->fields.at(0))) {
            const int p = c != nullptr ? placeOfComponent(c) : -1;
            if (p >= 0) listed.insert(p);
            // The first entry that is a known place becomes the start; empty or unknown entries
            // before it are skipped.
            if (house_.start < 0 && p >= 0) house_.start = p;
        }
        if (house_.start >= 0 && house_.places[house_.start].view)
            finding(e, "a new game starts in " + house_.places[house_.start].name +
                           ", a view: the first room of the room list must be a room");
        // Views are checked as well as rooms, since both are places with a number taken from the
        // list.
        for (int p = 0; p < static_cast<int>(house_.places.size()); ++p)
            if (!listed.contains(p))
                house_.findings.push_back(
                    {where(e),
                     "room " + house_.places[p].name +
                         " is not in the room list: its number is never set, so being there "
                         "would save another room as the current one"});
    }

    // --- visibility ---------------------------------------------------------------------------

    void readShow(Entity& e, const HouseRule::Clause& c) {
        // A condition that can never hold is stored too, so that the object still counts as driven
        // and its authored active flag is not used instead.
        Needs needs = conditions(e, c);
        for (engine::GameObject* o : objectsOf(e, c.field)) shownBy_[o].push_back(needs);
    }

    // What must hold for an object of a place to be shown: the closet states and shown
    // conditions of it and its parents up to the place. Nothing when it can never show.
    Needs visible(engine::GameObject* o) {
        // Climbs from the object to its place, since one hidden parent hides everything below it.
        // The place's own object is not tested, as standing there is a separate condition.
        std::vector<int> needs;
        for (; o != nullptr && !placeObjects_.contains(o); o = o->parent()) {
            if (const auto it = closetState_.find(o); it != closetState_.end()) {
                // An object driven by a closet follows that closet's state, so its authored active
                // flag is skipped; otherwise the inside of a closet authored shut could never be
                // reached.
                for (const auto& [closet, open] : it->second)
                    needs.push_back(house_.fact(open ? FactKind::Open : FactKind::Closed, closet));
                continue;
            }
            if (const auto it = shownBy_.find(o); it != shownBy_.end()) {
                // Shown by the first of its drivers that can show it.
                const Needs* first = nullptr;
                // The result is one list of facts that must all hold and cannot express "either
                // driver", so a single driver has to be chosen.
                for (const Needs& n : it->second)
                    if (n) {
                        first = &n;
                        break;
                    }
                // Drivers exist but none can ever hold, so the object and all below it stay
                // hidden.
                if (first == nullptr) return std::nullopt;
                needs.insert(needs.end(), (*first)->begin(), (*first)->end());
                continue;
            }
            // Nothing in the rules shows this object, so one authored inactive stays that way.
            if (!o->activeSelf()) return std::nullopt;
        }
        return needs;
    }

    // Where the player stands and what must be shown for a tap on the entity.
    Needs reach(const Entity& e) {
        // An entity outside all places adds no place condition: it can be tapped from anywhere.
        Needs v = visible(e.object);
        if (v && e.place >= 0) v->push_back(at(e.place));
        return v;
    }

    // --- clauses ------------------------------------------------------------------------------

    Needs conditions(const Entity& e, const HouseRule::Clause& c) {
        // All conditions of a clause must hold together. An empty list means "always", while
        // nothing means "never"; callers must keep the two apart.
        std::vector<int> needs;
        for (const auto& cond : c.when) {
            switch (cond.test) {
                case HouseRule::Test::Flag:
                    // Flags are authored values, so they are settled now: a failing one removes
                    // the clause, a passing one adds no fact.
                    if (!flagOf(e, cond.field)) return std::nullopt;
                    break;
                case HouseRule::Test::NotFlag:
                    if (flagOf(e, cond.field)) return std::nullopt;
                    break;
                case HouseRule::Test::Used:
                    // Each item of the list adds its own fact, so two keys mean two uses. An empty
                    // list adds none and the condition holds at once.
                    for (int item : itemsOf(e, cond.field))
                        needs.push_back(house_.fact(FactKind::Used, item));
                    break;
                case HouseRule::Test::Solved: {
                    engine::Component* pc = componentOf(e, cond.field);
                    const auto it = pc != nullptr ? puzzles_.find(pc) : puzzles_.end();
                    // Three outcomes: a known puzzle adds its Solved fact, an empty field is a
                    // piece not authored yet, and any other component makes the clause impossible.
                    if (it != puzzles_.end()) {
                        needs.push_back(house_.fact(FactKind::Solved, it->second));
                    } else if (pc == nullptr) {
                        finding(e,
                                e.object->name() + " waits for a puzzle that is not there yet (" +
                                    cond.field + " is none)",
                                true);
                        // When unauthored pieces are assumed, the missing puzzle is left out of
                        // the conditions and the clause goes on without it.
                        if (!options_.assumeUnauthored) return std::nullopt;
                    } else {
                        return std::nullopt;  // not a puzzle: its class's rule is reported
                    }
                    break;
                }
            }
        }
        return needs;
    }

    // Gives -1 for null and for components without the closet role, which callers take as nothing
    // to do.
    int closetIndex(engine::Component* c) const {
        const auto it = c != nullptr ? closets_.find(c) : closets_.end();
        return it == closets_.end() ? -1 : it->second;
    }

    // The returned reference is valid only until the next action is added, since the list may
    // move. The place is copied from the entity but not added to `pre`; callers pass conditions
    // from reach() or clear the place again.
    Action& act(ActionKind kind, const Entity& e, std::string text, std::vector<int> pre) {
        Action& a = house_.actions.emplace_back();
        a.kind = kind;
        a.object = e.object->name();
        a.text = std::move(text);
        a.place = e.place;
        a.pre = std::move(pre);
        return a;
    }

    static std::vector<int> join(std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    // Builds the actions of one entity, clause by clause, and for a puzzle its solving and
    // skipping at the end, once all the items it takes are known.
    void readClauses(Entity& e) {
        const HouseRule& rule = *e.rule;
        const bool puzzle = rule.role == Role::Puzzle;
        const int puzzleIndex = puzzle ? puzzles_.at(e.component) : -1;
        std::vector<int> puzzleTakes;
        const std::string name = e.object->name();

        for (const auto& c : rule.clauses) {
            if (c.verb == Verb::Show) continue;
            Needs cond = conditions(e, c);
            Needs tap = reach(e);
            // A tap needs both the clause's own conditions and a way to reach the object. Openings
            // done by the game use the conditions alone.
            const bool can = cond && tap;
            const std::vector<int> pre = can ? join(*tap, *cond) : std::vector<int>{};
            switch (c.verb) {
                case Verb::Give:
                    for (int item : itemsOf(e, c.field)) {
                        // The index is that of the action about to be added. It is taken back when
                        // no action follows, or it would point at some unrelated later one.
                        house_.items[item].sources.push_back(
                            static_cast<int>(house_.actions.size()));
                        if (!can) {
                            finding(e, "item " + house_.items[item].id + " lies in " + name +
                                           ", which can never be shown or tapped");
                            house_.items[item].sources.pop_back();
                            continue;
                        }
                        Action& a =
                            act(ActionKind::Take, e,
                                "take " + house_.items[item].id +
                                    (name == house_.items[item].id ? "" : " (" + name + ")"),
                                pre);
                        a.add = {house_.fact(FactKind::Have, item)};
                        // An item can be picked up once, so it does not come back after it has
                        // been used.
                        a.once = true;
                    }
                    break;
                case Verb::Take:
                case Verb::Notebook:
                    for (int item : itemsOf(e, c.field)) {
                        // Recorded ahead of its action, as for sources, and withdrawn if the
                        // object cannot be tapped.
                        house_.items[item].uses.push_back(static_cast<int>(house_.actions.size()));
                        if (!can) {
                            house_.items[item].uses.pop_back();
                            continue;
                        }
                        const int have = house_.fact(FactKind::Have, item);
                        // The notebook only needs the item in hand: its place is cleared, the item
                        // is kept, and the action may be repeated. It adds UsedAt but not Used, so
                        // conditions waiting for the item to be used are not met by reading.
                        if (c.verb == Verb::Notebook) {
                            Action& a =
                                act(ActionKind::Read, e,
                                    "open the notebook with " + house_.items[item].id, {have});
                            a.place = -1;
                            a.add = {house_.fact(FactKind::UsedAt, item, entityIndex(e))};
                            continue;
                        }
                        Action& a =
                            act(ActionKind::Use, e, "use " + house_.items[item].id + " on " + name,
                                join(pre, {have}));
                        // UsedAt must stay last: solving a puzzle below takes the last added fact
                        // of each of these actions as its condition.
                        a.add = {house_.fact(FactKind::Used, item),
                                 house_.fact(FactKind::UsedAt, item, entityIndex(e))};
                        a.remove = {have};
                        a.once = true;
                        if (puzzle)
                            puzzleTakes.push_back(static_cast<int>(house_.actions.size()) - 1);
                    }
                    break;
                case Verb::Go: {
                    const int to = placeOfComponent(componentOf(e, c.field));
                    // A target that is no known place, or a tap that can never happen, adds no way
                    // to go.
                    if (to < 0 || !can) break;
                    const Place& p = house_.places[to];
                    Action& a = act(ActionKind::Go, e,
                                    p.view ? "open " + p.name + " (" + name + ")"
                                           : "go through " + name + " to " + p.name,
                                    pre);
                    a.to = to;
                    a.add = {at(to)};
                    break;
                }
                case Verb::Open:
                case Verb::Follow:
                    // Passes the conditions without reach(): the closet opens by itself, wherever
                    // the player is.
                    closetEvent(e, componentOf(e, c.field), cond, c.verb == Verb::Follow);
                    break;
                case Verb::FollowEach: {
                    const auto closets = componentsOf(e, c.field);
                    const auto items = itemsOf(e, c.other);
                    // Pairs closets and items by position, up to the shorter list. With locks A
                    // and B and keys 1 and 2, A opens once key 1 is used, even if key 2 is not.
                    for (std::size_t i = 0; i < closets.size() && i < items.size(); ++i) {
                        // A fresh copy for each pair, so one lock does not also wait for the items
                        // of the locks before it.
                        Needs n = cond;
                        if (n) n->push_back(house_.fact(FactKind::Used, items[i]));
                        closetEvent(e, closets[i], n, true);
                    }
                    break;
                }
                case Verb::Toggle:
                    // A list of closets: each one toggles on its own.
                    for (engine::Component* closet : componentsOf(e, c.field)) {
                        const int ci = closetIndex(closet);
                        if (ci < 0) continue;
                        // Marked before the test for a tap, so a closet that has a driver is not
                        // reported as having none just because it cannot be reached.
                        house_.closets[ci].driven = true;
                        if (!can) continue;
                        const int open = house_.fact(FactKind::Open, ci);
                        const int closed = house_.fact(FactKind::Closed, ci);
                        // Each direction requires one state and swaps it for the other, so exactly
                        // one of Open and Closed stays true as long as one was true at the start.
                        Action& a = act(ActionKind::Toggle, e, "open " + name, join(pre, {closed}));
                        a.add = {open};
                        a.remove = {closed};
                        Action& b = act(ActionKind::Toggle, e, "close " + name, join(pre, {open}));
                        b.add = {closed};
                        b.remove = {open};
                    }
                    break;
                case Verb::End: {
                    const int i = static_cast<int>(house_.endings.size());
                    // Listed even when no action can reach it, so an impossible ending remains
                    // known to the house.
                    house_.endings.push_back({name, e.place});
                    if (!can) break;
                    Action& a = act(ActionKind::End, e, "finish the game at " + name, pre);
                    a.add = {house_.fact(FactKind::Ended, i)};
                    break;
                }
                case Verb::Show:
                    break;
            }
        }

        if (puzzle) {
            Puzzle& p = house_.puzzles[puzzleIndex];
            p.takes = !puzzleTakes.empty();
            // Solving and skipping need just the puzzle's place, if it has one; the visibility of
            // the puzzle's own object is not asked.
            std::vector<int> here;
            if (p.place >= 0) here.push_back(at(p.place));
            std::vector<int> solvePre = here;
            // The UsedAt fact ties each item to this puzzle, so using the same item on another
            // object does not count. A puzzle taking two items needs its place and two such facts.
            for (int a : puzzleTakes) solvePre.push_back(house_.actions[a].add.back());
            Action& s = act(ActionKind::Solve, e, "solve " + p.name, solvePre);
            s.add = {house_.fact(FactKind::Solved, puzzleIndex)};
            s.once = true;
            if (p.skippable) {
                // Skipping sets the same Solved fact but does not ask for the items. Its uses of
                // items are disabled afterwards, so an item not yet used here can no longer be
                // used on this puzzle.
                Action& k = act(ActionKind::Skip, e, "skip " + p.name, here);
                k.add = {house_.fact(FactKind::Solved, puzzleIndex)};
                k.disable = puzzleTakes;
                k.once = true;
            }
        }
    }

    // A closet opened by the game once conditions hold: for good (an event), or again at the
    // start of every run (`follows`).
    void closetEvent(const Entity& e, engine::Component* closet, const Needs& cond, bool follows) {
        const int ci = closetIndex(closet);
        if (ci < 0) return;
        Closet& c = house_.closets[ci];
        c.driven = true;
        if (follows) followed_.insert(ci);
        // The closet still counts as driven, and as followed if so; there is just no event that
        // could open it.
        if (!cond) return;
        // With nothing to wait for, the closet is open from the start of each run, so it becomes
        // part of the initial state instead of an event.
        if (cond->empty() && follows) {
            alwaysOpen_.insert(ci);
            return;
        }
        Action& a = act(ActionKind::Event, e, c.name + " opens", *cond);
        // Overrides the entity's place set by act(), because an event does not depend on where the
        // player stands.
        a.place = -1;
        a.automatic = true;
        // A followed closet may open again whenever its conditions hold and it is shut; a plain
        // opening is spent after the first time.
        a.once = !follows;
        a.add = {house_.fact(FactKind::Open, ci)};
        a.remove = {house_.fact(FactKind::Closed, ci)};
        // Without an id the opening is not stored, and as a single event it will not come again.
        // Such closets are what makes a restart worth modelling.
        if (!follows && !c.persistent) oneShotOpened_.insert(ci);
    }

    // The entity's slot among the objects that take items.
    int entityIndex(const Entity& e) {
        // Slots are given per component entry, not per object name, so two takers with equal names
        // keep separate UsedAt facts. The name is added only with a new slot, which keeps the
        // index and the list in step.
        const auto [it, added] = takers_.emplace(&e, static_cast<int>(house_.objects.size()));
        if (added) house_.objects.push_back(e.object->name());
        return it->second;
    }

    // Closets are often named for their part ("leaf"); those are named with their owner.
    void nameClosets() {
        // Counts are taken before any renaming, so all closets sharing a name are changed, not all
        // but the last. Two called "leaf" under Desk and Shelf become "Desk/leaf" and
        // "Shelf/leaf".
        std::map<std::string, int> count;
        for (const Closet& c : house_.closets) ++count[c.name];
        for (std::size_t i = 0; i < house_.closets.size(); ++i) {
            const engine::GameObject* parent = closetEntities_[i]->object->parent();
            if (count[house_.closets[i].name] > 1 && parent != nullptr)
                house_.closets[i].name = parent->name() + "/" + house_.closets[i].name;
        }
    }

    // Closets in a new game: an id makes it start closed (nothing stored yet), a driver that
    // follows a condition sets it at its start, otherwise it shows as authored.
    void readInitialClosets() {
        for (int i = 0; i < static_cast<int>(house_.closets.size()); ++i) {
            Closet& c = house_.closets[i];
            // A closet with an id whose open leaf is active in the scene was read as open, and is
            // set to closed here. The always-open case comes after it, because those closets are
            // in the followed set too and must end up open.
            if (c.persistent || followed_.contains(i)) c.startsOpen = false;
            if (alwaysOpen_.contains(i)) c.startsOpen = true;
            // Exactly one of the two facts goes in for each closet, which the toggles and events
            // rely on.
            house_.initial.push_back(
                house_.fact(c.startsOpen ? FactKind::Open : FactKind::Closed, i));
            if (!c.driven)
                house_.findings.push_back(
                    {where(*closetEntities_[i]), "nothing opens or closes closet " + c.name, true});
        }
        // Without a known start, the new game holds no place at all.
        if (house_.start >= 0) house_.initial.push_back(at(house_.start));

        // Quitting and starting again puts the closets without an id back as a new game has
        // them; an opening that happened once is lost with it.
        if (!oneShotOpened_.empty()) {
            // Built directly, not through act(), since it belongs to no object. It has no
            // conditions and is not spent, so it can happen at any time and again.
            Action& a = house_.actions.emplace_back();
            a.kind = ActionKind::Restart;
            a.text = "quit and start the game again";
            for (int ci : oneShotOpened_) {
                const Closet& c = house_.closets[ci];
                // A closet that is open in a new game is open after a restart as well, so there is
                // nothing to undo.
                if (c.startsOpen) continue;
                a.remove.push_back(house_.fact(FactKind::Open, ci));
                a.add.push_back(house_.fact(FactKind::Closed, ci));
            }
        }
    }

    void checkItems() {
        for (int i = 0; i < static_cast<int>(house_.items.size()); ++i) {
            Item& item = house_.items[i];
            // An item without a source blocks everything waiting for it. When unauthored pieces
            // are assumed, an action without conditions provides it once, so the rest of the house
            // can still be examined.
            if (item.sources.empty()) {
                house_.findings.push_back({"",
                                           "item " + item.id + " is found nowhere" +
                                               (item.uses.empty() ? " and used nowhere" : ""),
                                           true});
                if (options_.assumeUnauthored) {
                    item.sources.push_back(static_cast<int>(house_.actions.size()));
                    Action& a = house_.actions.emplace_back();
                    a.kind = ActionKind::Appear;
                    a.text = "find " + item.id + " (where is not authored yet)";
                    a.add = {house_.fact(FactKind::Have, i)};
                    a.once = true;
                }
            } else if (item.sources.size() > 1) {
                // Unlike a missing source, a second one counts as a fault, not as something still
                // to be built.
                house_.findings.push_back({"", "item " + item.id + " is given in " +
                                                   std::to_string(item.sources.size()) +
                                                   " places (" + actionObjects(item.sources) +
                                                   "): an item has one source"});
            }
            // No use is reported as unfinished, while several uses are a fault: each Use action
            // removes the item from the player's hands, so the first one starves the others.
            if (item.uses.empty() && !item.sources.empty())
                house_.findings.push_back({"", "item " + item.id + " is used nowhere", true});
            else if (item.uses.size() > 1)
                house_.findings.push_back(
                    {"", "item " + item.id + " has " + std::to_string(item.uses.size()) +
                             " uses (" + actionObjects(item.uses) +
                             "): using it on one leaves the other waiting for it"});
        }
    }

    // Names the objects behind action indices, parted by commas, for the findings on items; an
    // index past the list shows as "?".
    std::string actionObjects(const std::vector<int>& list) const {
        std::string out;
        for (int a : list) {
            if (!out.empty()) out += ", ";
            out += a < static_cast<int>(house_.actions.size()) ? house_.actions[a].object : "?";
        }
        return out;
    }

    const engine::TypeRegistry& registry_;
    engine::Scene& scene_;
    const ReadOptions& options_;
    House& house_;
    // Must not grow after the scene walk: the lists of managers and closets, and the takers, keep
    // pointers to its elements.
    std::vector<Entity> entities_;
    // Room managers in scene order; the first is the one that counts.
    std::vector<Entity*> houses_;
    std::vector<Entity*> closetEntities_;
    std::unordered_map<const game::CollectionItemData*, int> items_;
    std::unordered_map<const engine::GameObject*, int> placeObjects_;
    std::unordered_map<const engine::Component*, int> placeComponents_;
    std::unordered_map<const engine::Component*, int> closets_;
    std::unordered_map<const engine::Component*, int> puzzles_;
    // Per object, the closet's index and whether the object belongs to its open state. Several
    // entries add up: all of them must hold.
    std::unordered_map<const engine::GameObject*, std::vector<std::pair<int, bool>>> closetState_;
    // One entry for each Show clause naming the object, in the order read; empty ones mark drivers
    // that can never show it.
    std::unordered_map<const engine::GameObject*, std::vector<Needs>> shownBy_;
    // Closet indices by how they are opened: set again in each run, open without any condition,
    // and opened once without being stored. A closet may be in more than one.
    std::set<int> followed_, alwaysOpen_, oneShotOpened_;
    // Class and path joined by "|", so each bad path is reported once however many objects share
    // the class.
    std::set<std::string> reportedPaths_;
    std::map<std::string, std::pair<std::string, int>> undeclared_;  // first place, count
    std::unordered_map<const Entity*, int> takers_;
};

}  // namespace

// The order of `gameItems` fixes the first item indices. The house holds copied names and indices,
// no pointers into the scene, so it can be used after the scene is gone.
House readHouse(const engine::TypeRegistry& registry, engine::Scene& scene, std::string file,
                const std::vector<const game::CollectionItemData*>& gameItems,
                const ReadOptions& options) {
    House house;
    Reader reader(registry, scene, std::move(file), options, house);
    reader.read(gameItems);
    return house;
}

}  // namespace solvable
