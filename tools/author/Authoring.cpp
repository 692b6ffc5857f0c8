#include "tools/author/Authoring.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/world.hpp"
#include "engine/platform/atomic_file.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/reflect.hpp"
#include "engine/scene/scene_loader.hpp"
#include "game/assets/CollectionItemData.hpp"
#include "game/exploration/PasswordBase.hpp"
#include "game/exploration/Room.hpp"
#include "game/exploration/TheRoomManager.hpp"
#include "game/scenery/CabinetWithItemRequirement.hpp"
#include "game/scenery/CabinetWithNothing.hpp"
#include "game/scenery/Closet.hpp"
#include "game/scenery/MainGate.hpp"
#include "tools/author/JsonText.hpp"

namespace author {

namespace fs = std::filesystem;

namespace {

// Empty parts are dropped, so a leading, doubled or trailing slash makes no difference:
// "/Rooms//hall/" gives "Rooms" and "hall".
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> out;
    std::size_t start = path.empty() || path[0] != '/' ? 0 : 1;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        if (end > start) out.push_back(path.substr(start, end - start));
        // Needed to end the loop: npos + 1 wraps round to 0, and the scan would start over.
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return out;
}

// Joins the parts from index `from` on, without a leading slash, as paths inside a template
// instance are written. "Rooms", "hall", "door" from 1 gives "hall/door".
std::string Join(const std::vector<std::string>& parts, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < parts.size(); ++i) out += (out.empty() ? "" : "/") + parts[i];
    return out;
}

// A field's value as files write it.
std::optional<engine::Json> FieldJson(const engine::TypeRegistry& registry,
                                      engine::Component& component, const std::string& field,
                                      const engine::Assets& assets, std::string* why) {
    const auto value = engine::lookupField(registry, component, field, why);
    // No value means the field could not be looked up, and `why` is there to carry the reason to
    // the report.
    if (!value) return std::nullopt;
    return value->toJson({registry, &assets});
}

// The changes to one scene file, gathered by object and written out together, so that two
// fields of one instance share one "overrides" entry.
class SceneEdit {
  public:
    // The document has to be the parse of exactly this text, because edits name the nodes to
    // change. It is moved in before any edit is gathered: direct_ and overrides_ keep pointers to
    // its nodes, so it must not be replaced or altered later.
    SceneEdit(const engine::TypeRegistry& registry, fs::path root, std::string text,
              JsonNode document)
        : registry_(registry),
          root_(std::move(root)),
          editor_(std::move(text)),
          document_(std::move(document)) {}

    // Sets the field of a live component built from this file.
    bool Set(engine::Component& component, const std::string& field, const engine::Json& value,
             std::string* why) {
        const engine::TypeInfo* type = registry_.typeOf(component);
        if (type == nullptr) return Fail(why, "the component's type is not registered");
        // The position among components of the same registered type, not among all of them. In
        // Closet, Door, Closet the second Closet has n = 1, and that is how the file's entries are
        // told apart.
        int n = 0;
        const engine::GameObject& object = component.gameObject();
        for (int i = 0; i < object.componentCount(); ++i) {
            engine::Component* other = object.component(i);
            if (other == &component) break;
            if (registry_.typeOf(*other) == type) ++n;
        }
        const std::vector<std::string> names = SplitPath(engine::scenePathOf(object));
        return Place(names, type->name, n, field, value.dump(), why);
    }

    // Sets a property of a live object built from this file ("position", say).
    bool SetObject(const engine::GameObject& object, const std::string& property,
                   const engine::Json& value, std::string* why) {
        return Place(SplitPath(engine::scenePathOf(object)), "", 0, property, value.dump(), why);
    }

    // True while no value has been placed, in which case the scene needs neither a new text nor a
    // write.
    bool empty() const { return direct_.empty() && overrides_.empty(); }

    // Applies everything gathered so far to the editor, so it belongs after the last Set. Until
    // then the text is untouched, and a step that fails halfway leaves nothing to undo.
    std::string Result() {
        for (auto& [node, fields] : direct_)
            for (auto& [field, json] : fields) editor_.SetMember(*node, field, json);
        for (auto& [instance, paths] : overrides_) EmitOverrides(*instance, paths);
        return editor_.Result();
    }

  private:
    using Fields = std::map<std::string, std::string>;  // field -> value JSON
    using Components = std::map<std::string, Fields>;   // "Type" / "Type#n" -> fields
    using Paths = std::map<std::string, Components>;    // path in the instance -> ...

    // Gives false so that a caller can report and return in one statement. A null `why` drops the
    // message.
    static bool Fail(std::string* why, std::string message) {
        if (why != nullptr) *why = std::move(message);
        return false;
    }

    // Each template is read once. A failed read or parse is kept as an empty optional, so it is
    // not tried again. Pointers to the parsed nodes stay valid while other templates are added,
    // because std::map does not move its elements.
    const JsonNode* Template(const std::string& path) {
        auto found = templates_.find(path);
        if (found != templates_.end()) return found->second ? &*found->second : nullptr;
        std::optional<JsonNode> parsed;
        const engine::FileReadResult file = engine::readFile(root_ / path);
        if (file.ok()) {
            texts_[path] = file.bytes;
            parsed = ParseJsonText(texts_[path]);
        }
        return (templates_[path] = std::move(parsed)) ? &*templates_[path] : nullptr;
    }

    // The name an entry of an object list gives its object, as the loader names it.
    std::string NameOf(const JsonNode& entry, int depth = 0) {
        if (const JsonNode* name = entry.member("name");
            name && name->kind == JsonNode::Kind::String)
            return name->text;
        // A name written on the instance wins over its template's. The depth limit ends the search
        // when templates refer to each other in a circle.
        if (const JsonNode* templ = entry.member("template"); templ && depth < 64) {
            if (const JsonNode* root = Template(templ->text)) return NameOf(*root, depth + 1);
        }
        return "GameObject";
    }

    // The names of an entry's children: its template's first, then its own.
    std::vector<std::string> ChildNames(const JsonNode& entry, int depth = 0) {
        std::vector<std::string> out;
        if (const JsonNode* templ = entry.member("template"); templ && depth < 64) {
            if (const JsonNode* root = Template(templ->text)) out = ChildNames(*root, depth + 1);
        }
        if (const JsonNode* children = entry.member("children"))
            for (const JsonNode& child : children->items) out.push_back(NameOf(child));
        return out;
    }

    // Counts along the whole chain of templates and then the entry's own list, so Place can tell
    // which components of a type came from the template.
    int CountOfType(const JsonNode& entry, const std::string& type, int depth = 0) {
        int n = 0;
        if (const JsonNode* templ = entry.member("template"); templ && depth < 64) {
            if (const JsonNode* root = Template(templ->text))
                n = CountOfType(*root, type, depth + 1);
        }
        if (const JsonNode* components = entry.member("components"))
            for (const JsonNode& c : components->items)
                if (const JsonNode* t = c.member("type"); t && t->isString(type)) ++n;
        return n;
    }

    // A null list is an entry without children and finds nothing. Names go through NameOf, so an
    // instance that takes its name from its template is found too.
    const JsonNode* FindEntry(const JsonNode* list, const std::string& name) {
        if (list == nullptr) return nullptr;
        for (const JsonNode& entry : list->items)
            if (NameOf(entry) == name) return &entry;
        return nullptr;
    }

    bool Place(const std::vector<std::string>& names, const std::string& type, int n,
               const std::string& field, std::string json, std::string* why) {
        const JsonNode* list = document_.member("objects");
        for (std::size_t i = 0; i < names.size(); ++i) {
            const JsonNode* entry = FindEntry(list, names[i]);
            if (entry == nullptr)
                return Fail(
                    why, "no object '" + names[i] + "' written in the file for " + Join(names, 0));
            const bool last = i + 1 == names.size();
            if (const JsonNode* templ = entry->member("template")) {
                const JsonNode* root = Template(templ->text);
                if (root == nullptr) return Fail(why, "cannot read template " + templ->text);
                // An instance's own properties are written on it, as for any object.
                if (last && type.empty()) {
                    direct_[entry][field] = std::move(json);
                    return true;
                }
                if (last) {
                    const int fromTemplate = CountOfType(*root, type);
                    if (n < fromTemplate) return Override(*entry, "", type, n, field, json);
                    return Direct(entry->member("components"), type, n - fromTemplate, field, json,
                                  why);
                }
                const std::vector<std::string> inner = ChildNames(*root);
                if (std::find(inner.begin(), inner.end(), names[i + 1]) != inner.end())
                    return Override(*entry, Join(names, i + 1), type, n, field, json);
            } else if (last && type.empty()) {
                direct_[entry][field] = std::move(json);
                return true;
            } else if (last) {
                return Direct(entry->member("components"), type, n, field, json, why);
            }
            list = entry->member("children");
        }
        return Fail(why, "the object is not in the file");
    }

    // Finds the nth component of the type in a written list and notes the value for it. An absent
    // list, or one with too few of that type, is an error and not a reason to add a component.
    bool Direct(const JsonNode* components, const std::string& type, int n,
                const std::string& field, std::string json, std::string* why) {
        if (components != nullptr) {
            for (const JsonNode& c : components->items) {
                const JsonNode* t = c.member("type");
                // The count goes down only on a matching type, because && stops before n-- on the
                // others. For n = 1 in Closet, Door, Closet, the first Closet lowers it to 0 and
                // the last one is taken.
                if (t != nullptr && t->isString(type) && n-- == 0) {
                    direct_[&c][field] = std::move(json);
                    return true;
                }
            }
        }
        return Fail(why, "no " + type + " written in the file for the object");
    }

    bool Override(const JsonNode& instance, const std::string& path, const std::string& type, int n,
                  const std::string& field, std::string json) {
        // The key "" holds the object's own properties.
        const std::string key = type.empty() || n == 0 ? type : type + "#" + std::to_string(n);
        overrides_[&instance][path][key][field] = std::move(json);
        return true;
    }

    static std::string ObjectText(const Fields& fields) {
        std::string out = "{";
        for (const auto& [field, json] : fields)
            out += (out.size() > 1 ? ", " : " ") + Quote(field) + ": " + json;
        return out + " }";
    }
    static std::string ObjectText(const Components& components) {
        std::string out = "{";
        for (const auto& [key, fields] : components) {
            if (key.empty()) {
                for (const auto& [field, json] : fields)
                    out += (out.size() > 1 ? ", " : " ") + Quote(field) + ": " + json;
                continue;
            }
            out += (out.size() > 1 ? ", " : " ") + Quote(key) + ": " + ObjectText(fields);
        }
        return out + " }";
    }

    void EmitOverrides(const JsonNode& instance, const Paths& paths) {
        const JsonNode* overrides = instance.member("overrides");
        if (overrides == nullptr) {
            std::string out = "{";
            for (const auto& [path, components] : paths)
                out += (out.size() > 1 ? ", " : " ") + Quote(path) + ": " + ObjectText(components);
            editor_.SetMember(instance, "overrides", out + " }");
            return;
        }
        for (const auto& [path, components] : paths) {
            const JsonNode* at = overrides->member(path);
            if (at == nullptr && path.empty()) at = overrides->member(".");
            if (at == nullptr) {
                editor_.SetMember(*overrides, path, ObjectText(components));
                continue;
            }
            for (const auto& [key, fields] : components) {
                if (key.empty()) {
                    for (const auto& [field, json] : fields) editor_.SetMember(*at, field, json);
                    continue;
                }
                const JsonNode* component = at->member(key);
                if (component == nullptr && key.find('#') == std::string::npos)
                    component = at->member(key + "#0");
                if (component == nullptr) {
                    editor_.SetMember(*at, key, ObjectText(fields));
                    continue;
                }
                for (const auto& [field, json] : fields) editor_.SetMember(*component, field, json);
            }
        }
    }

    const engine::TypeRegistry& registry_;
    fs::path root_;
    JsonTextEditor editor_;
    JsonNode document_;
    std::map<std::string, std::string> texts_;
    // Keyed by the path in the "template" member. An empty optional marks a template that could
    // not be read.
    std::map<std::string, std::optional<JsonNode>> templates_;
    // Keyed by the component's node, so several fields of one component gather in one place, and a
    // later value for the same field replaces the earlier one.
    std::map<const JsonNode*, std::map<std::string, std::string>> direct_;
    // Keyed by the instance's node. The nodes of direct_ and overrides_ belong to document_, never
    // to a template: templates are only read here, so a change touches this scene alone.
    std::map<const JsonNode*, Paths> overrides_;
};

using SceneStep = std::function<void(engine::World&, SceneEdit&, const std::string& file,
                                     const engine::Assets&, Report&)>;

// Loads a scene into a world of its own, lets `step` change it, and writes the changes back.
void RunOnScene(const engine::TypeRegistry& registry, const fs::path& root, bool write,
                const std::string& scene, const SceneStep& step, Report& report) {
    const std::string file = engine::SceneLoader::scenePath(scene);
    const engine::FileReadResult read = engine::readFile(root / file);
    if (!read.ok()) {
        report.errors.push_back(file + ": cannot read: " + read.error);
        return;
    }
    std::string parseError;
    // The file is parsed here for its nodes, which the edits need, and loaded separately below for
    // the live objects. Both have to describe the same content for the paths to match.
    std::optional<JsonNode> document = ParseJsonText(read.bytes, &parseError);
    if (!document) {
        report.errors.push_back(file + ": " + parseError);
        return;
    }
    engine::Assets assets(registry, root);
    engine::SceneLoader loader(registry, assets);
    engine::Problems problems;
    std::unique_ptr<engine::PreparedScene> prepared = loader.prepare(file, problems);
    // Declared after the assets, the loader and the prepared scene, so it is destroyed before
    // them.
    engine::World world;
    if (prepared == nullptr || loader.build(world, *prepared, scene, false) == nullptr) {
        report.errors.push_back(file + ": does not load:\n" + problems.format());
        return;
    }
    SceneEdit edit(registry, root, read.bytes, std::move(*document));
    step(world, edit, file, assets, report);
    // The report covers the whole run, so an error in an earlier scene also keeps this one from
    // being written. The step has run by then, so its own errors are still reported. Scenes
    // already written stay written.
    if (!report.ok() || edit.empty()) return;

    const std::string text = edit.Result();
    engine::Problems after;
    // The edited text goes through the loader once more before it may replace the file, so a bad
    // edit ends as an error and the scene on disk keeps working.
    if (loader.prepareText(text, file, after) == nullptr) {
        report.errors.push_back(file + ": the changed scene would not load:\n" + after.format());
        return;
    }
    // Noted before the write, so a check without `write` lists the same files.
    report.changed.push_back(file);
    if (!write) return;
    std::string error;
    if (!engine::writeFileAtomic(root / file, text, &error))
        report.errors.push_back(file + ": cannot write: " + error);
}

// Runs `step` on each scene in turn and gathers what they report.
Report RunOnScenes(const engine::TypeRegistry& registry, const fs::path& root, bool write,
                   const std::vector<std::string>& scenes, const SceneStep& step) {
    Report report;
    for (const std::string& scene : scenes) RunOnScene(registry, root, write, scene, step, report);
    return report;
}

// Runs `change` and records each of the fields whose value differs afterwards.
void Change(const engine::TypeRegistry& registry,
            const std::vector<std::pair<engine::Component*, std::string>>& fields,
            const std::function<void()>& change, SceneEdit& edit, const std::string& file,
            const engine::Assets& assets, Report& report) {
    // The old values are kept as JSON, so the comparison is about what the file would say. They
    // have to be taken before change() overwrites them.
    std::vector<std::optional<engine::Json>> before;
    std::string why;
    for (const auto& [component, field] : fields)
        before.push_back(FieldJson(registry, *component, field, assets, &why));
    change();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        engine::Component& component = *fields[i].first;
        const std::string& field = fields[i].second;
        const std::string where = file + ": " + engine::scenePathOf(component.gameObject());
        const auto after = FieldJson(registry, component, field, assets, &why);
        // A field unreadable on either side is an error, since without both values nobody can tell
        // whether it changed. The other fields are still handled.
        if (!before[i] || !after) {
            report.errors.push_back(where + ": " + why);
            continue;
        }
        // Equal values leave no edit, which is why a second run over a finished scene changes
        // nothing.
        if (*before[i] == *after) continue;
        if (!edit.Set(component, field, *after, &why)) {
            report.errors.push_back(where + ": " + why);
            continue;
        }
        report.lines.push_back(where + ": " + field + " = " + after->dump());
    }
}

}  // namespace

// The registry is kept by reference and has to outlive this object.
Authoring::Authoring(const engine::TypeRegistry& registry, fs::path contentRoot, bool write)
    : registry_(registry), root_(std::move(contentRoot)), write_(write) {}

Report Authoring::AutoUpdateRoomToList(const std::vector<std::string>& scenes) {
    return RunOnScenes(
        registry_, root_, write_, scenes,
        [this](engine::World& world, SceneEdit& edit, const std::string& file,
               const engine::Assets& assets, Report& r) {
            for (game::TheRoomManager* manager :
                 world.findObjectsOfType<game::TheRoomManager>(true)) {
                // Change takes a function without a result, so the count comes out through the
                // captured variable. It is reported even when the list was already right.
                int count = 0;
                Change(
                    registry_, {{manager, "ListAllRoom"}},
                    [&] { count = manager->AutoUpdateRoomToList(); }, edit, file, assets, r);
                r.lines.push_back(file + ": " + engine::scenePathOf(manager->gameObject()) +
                                  ": Number of rooms: " + std::to_string(count));
            }
        });
}

Report Authoring::AutoGetPassword(const std::vector<std::string>& scenes) {
    return RunOnScenes(
        registry_, root_, write_, scenes,
        [this](engine::World& world, SceneEdit& edit, const std::string& file,
               const engine::Assets& assets, Report& r) {
            for (game::PuzzleRoom* room : world.findObjectsOfType<game::PuzzleRoom>(true)) {
                std::vector<std::pair<engine::Component*, std::string>> fields{{room, "_password"}};
                // Taking the puzzle also hands it the room's camera.
                if (auto* password = room->getComponent<game::PasswordBase>())
                    fields.emplace_back(password, "thisRoomCamera");
                // A room without a password gets a line in the report, not an error, so the rest
                // of the scene can still be written.
                bool found = false;
                Change(
                    registry_, fields, [&] { found = room->AutoGetPassword(); }, edit, file, assets,
                    r);
                if (!found) r.lines.push_back(file + ": " + room->name() + ": Password is null!");
            }
        });
}

namespace {
// The closets whose state is the player's: toggled by their furniture, not derived at start.
std::vector<game::Closet*> KeptClosets(engine::World& world) {
    std::vector<game::Closet*> kept;
    // The search by base class also finds the cabinets with an item requirement, which derive from
    // it. Their closets are set from the items at start, so the cast leaves them out.
    for (game::CabinetWithNothing* cabinet :
         world.findObjectsOfType<game::CabinetWithNothing>(true))
        if (dynamic_cast<game::CabinetWithItemRequirement*>(cabinet) == nullptr)
            kept.push_back(cabinet->thisCloset.get());
    for (game::MainGate* gate : world.findObjectsOfType<game::MainGate>(true))
        kept.push_back(gate->thisMainGate.get());
    // Furniture with no closet attached contributes a null, which is removed here. A closet named
    // by two cabinets stays in twice, which changes nothing, since callers only ask whether it is
    // in the list.
    std::erase(kept, nullptr);
    return kept;
}
}  // namespace

// A kept closet gets its object's name as id and every other closet has its id cleared. In a scene
// with cl_cupboard under a plain cabinet and cl_fusebox under one with an item requirement, only
// the first ends with an id.
Report Authoring::AutoSetClosetId(const std::vector<std::string>& scenes) {
    return RunOnScenes(
        registry_, root_, write_, scenes,
        [this](engine::World& world, SceneEdit& edit, const std::string& file,
               const engine::Assets& assets, Report& r) {
            const std::vector<game::Closet*> kept = KeptClosets(world);
            // Made anew for each scene, so ids have to be unique within a scene but may repeat
            // between scenes.
            std::map<std::string, std::string> owner;  // id -> object path
            for (game::Closet* closet : world.findObjectsOfType<game::Closet>(true)) {
                const bool keeps = std::find(kept.begin(), kept.end(), closet) != kept.end();
                const std::string id = keeps ? closet->name() : std::string();
                const std::string where = engine::scenePathOf(closet->gameObject());
                if (keeps) {
                    // The first closet with a name holds it. A later one is reported with both
                    // paths and keeps its present strID, and the error stops the scene from being
                    // written.
                    if (auto [at, added] = owner.emplace(id, where); !added) {
                        r.errors.push_back(file + ": " + where + ": the id " + id + " is also " +
                                           at->second + "'s");
                        continue;
                    }
                }
                Change(
                    registry_, {{closet, "strID"}}, [&] { closet->strID = id; }, edit, file, assets,
                    r);
            }
            r.lines.push_back(file + ": " + std::to_string(owner.size()) +
                              " closets keep their state");
        });
}

namespace {
// A position as files write it: z only when it is not 0, to a tenth of a thousandth, so that
// float noise from the world-to-local sums never reads as a change.
bool IsInside(const engine::GameObject& _object, const engine::GameObject& _ancestor) {
    for (const engine::Transform* t = _object.transform().parent(); t != nullptr; t = t->parent())
        if (&t->gameObject() == &_ancestor) return true;
    return false;
}

engine::Json PositionJson(const engine::Vec3& _p) {
    const auto round = [](float v) {
        const double r = std::round(static_cast<double>(v) * 10000.0) / 10000.0;
        return r == 0.0 ? 0.0 : r;
    };
    engine::Json out = {round(_p.x), round(_p.y)};
    if (round(_p.z) != 0.0) out.push_back(round(_p.z));
    return out;
}
}  // namespace

Report Authoring::ChangeObjHindingPos(const std::vector<std::string>& scenes) {
    return RunOnScenes(
        registry_, root_, write_, scenes,
        [](engine::World& world, SceneEdit& edit, const std::string& file, const engine::Assets&,
           Report& r) {
            // Only a closet's own pieces move: the house also lets a closet switch on objects
            // elsewhere (the hall's projector once the gate is open), which stay where they
            // stand.
            std::vector<engine::GameObject*> shown;
            std::size_t elsewhere = 0;
            for (game::Closet* closet : world.findObjectsOfType<game::Closet>(true))
                for (const game::Closet::ObjStatus* state :
                     {&closet->thisOpenStatus, &closet->thisClosetatus})
                    for (const auto& entry : state->objShowing)
                        if (engine::GameObject* o = entry.get()) {
                            if (IsInside(*o, closet->gameObject()))
                                shown.push_back(o);
                            else
                                ++elsewhere;
                        }
            std::vector<engine::Json> before;
            for (const engine::GameObject* o : shown)
                before.push_back(PositionJson(o->transform().localPosition()));
            for (game::Closet* closet : world.findObjectsOfType<game::Closet>(true))
                closet->ChangeObjHindingPos();
            std::size_t moved = 0;
            for (std::size_t i = 0; i < shown.size(); ++i) {
                const engine::Json after = PositionJson(shown[i]->transform().localPosition());
                if (after == before[i]) continue;
                const std::string where = file + ": " + engine::scenePathOf(*shown[i]);
                std::string why;
                if (!edit.SetObject(*shown[i], "position", after, &why)) {
                    r.errors.push_back(where + ": " + why);
                    continue;
                }
                ++moved;
                r.lines.push_back(where + ": position = " + after.dump());
            }
            r.lines.push_back(file + ": " + std::to_string(moved) + " of " +
                              std::to_string(shown.size()) + " objects the closets show moved, " +
                              std::to_string(elsewhere) + " outside their closets left");
        });
}

// Gives each item definition the id its file name implies. The paths may be files or folders, and
// folders are searched to any depth. The id has to be unique over all files of the call, whatever
// folder they are in.
Report Authoring::AutoSetId(const std::vector<std::string>& paths) {
    Report report;
    std::vector<std::string> files;
    for (const std::string& path : paths) {
        std::error_code ec;
        const fs::path full = root_ / path;
        // With the error code, a path that does not exist gives false instead of throwing, and so
        // ends in the report below.
        if (fs::is_directory(full, ec)) {
            for (const auto& entry : fs::recursive_directory_iterator(full, ec))
                if (entry.is_regular_file() && entry.path().extension() == ".json")
                    files.push_back(fs::relative(entry.path(), root_).generic_string());
        } else if (fs::is_regular_file(full, ec)) {
            // Normalised so that one file has one spelling: "items/./gem.item.json" becomes
            // "items/gem.item.json".
            files.push_back(fs::path(path).lexically_normal().generic_string());
        } else {
            report.errors.push_back(path + ": no such file or folder");
        }
    }
    // Folders are listed in no set order. Sorting makes the report the same each time, including
    // which of two files with one id counts as its owner.
    std::sort(files.begin(), files.end());

    engine::Assets assets(registry_, root_);
    std::map<std::string, std::string> owner;  // id -> file
    for (const std::string& file : files) {
        // Scenes and templates are JSON as well, but not data assets, so they must not reach
        // loadData.
        if (file.ends_with(".scene.json") || file.ends_with(".template.json")) continue;
        engine::Problems problems;
        const engine::Handle<engine::Trackable> asset = assets.loadData(file, problems);
        auto* item = dynamic_cast<game::CollectionItemData*>(asset.get());
        // A file that loads as some other kind of asset is passed over quietly. One that fails to
        // load leaves problems behind, and those are reported.
        if (item == nullptr) {
            if (!problems.empty()) report.errors.push_back(problems.format());
            continue;
        }
        // Cuts at the first dot, because stem() would remove only the last extension:
        // "key_hall.item.json" has to give "key_hall", not "key_hall.item".
        const std::string name = fs::path(file).filename().string().substr(
            0, fs::path(file).filename().string().find('.'));
        if (auto [at, added] = owner.emplace(name, file); !added) {
            report.errors.push_back(file + ": the id " + name + " is also " + at->second + "'s");
            continue;
        }
        if (item->strId == name) continue;
        // Copied before AutoSetId overwrites it, since the report shows the old id beside the new
        // one.
        const std::string was = item->strId;
        item->AutoSetId(name);

        // The loaded asset is an object without its text, so the file is read again. Setting one
        // member in that text leaves the rest of the file as it was written.
        const engine::FileReadResult read = engine::readFile(root_ / file);
        std::optional<JsonNode> document = read.ok() ? ParseJsonText(read.bytes) : std::nullopt;
        if (!document || document->kind != JsonNode::Kind::Object) {
            report.errors.push_back(file + ": cannot read it back");
            continue;
        }
        // typeid gives the item's actual class, which may derive from CollectionItemData. The cast
        // to void* below gives the address of that complete object, so the type and the address
        // passed to lookupField belong together.
        const engine::TypeInfo* type = registry_.find(typeid(*item));
        const auto value =
            type ? engine::lookupField(registry_, {type, dynamic_cast<void*>(item)}, "strId")
                 : std::nullopt;
        if (!value) {
            report.errors.push_back(file + ": its type has no strId");
            continue;
        }
        JsonTextEditor editor(read.bytes);
        editor.SetMember(*document, "strId", value->toJson({registry_, &assets}).dump());
        report.lines.push_back(file + ": strId = " + Quote(name) + " (was " + Quote(was) + ")");
        report.changed.push_back(file);
        // Each file is written as soon as it is done, so unlike in the scene commands an error in
        // one does not hold back the others.
        if (!write_) continue;
        std::string error;
        if (!engine::writeFileAtomic(root_ / file, editor.Result(), &error))
            report.errors.push_back(file + ": cannot write: " + error);
    }
    // The first number counts the definitions that hold an id of their own, changed or not; the
    // second counts the files whose strId differed.
    report.lines.push_back("AutoSetId: " + std::to_string(owner.size()) + " item definitions, " +
                           std::to_string(report.changed.size()) + " changed");
    return report;
}

}  // namespace author
