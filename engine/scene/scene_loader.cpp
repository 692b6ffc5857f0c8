#include "engine/scene/scene_loader.hpp"

#include <algorithm>
#include <charconv>
#include <deque>
#include <unordered_map>

#include <spdlog/spdlog.h>

#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"

namespace engine {

namespace detail {

namespace {

// Where a value was written: the JSON itself, its file, and its position in that file. Both
// pointers are borrowed. The value lives in a document held by the job's doc or keep, the file
// name in its fileNames, so a Source must not outlive the job.
struct Source {
    const Json* value = nullptr;
    const std::string* file = nullptr;
    JsonPointer at;
};

struct FieldSource {
    const FieldInfo* field = nullptr;
    Source src;
};

// One component of a node before it exists in a world. It holds no field values, just where each
// one is written, so the same list can be read twice: into scratch while checking and into the
// real component while building.
struct ComponentNode {
    const TypeInfo* type = nullptr;
    Source src;
    bool enabled = true;
    // One entry per field; an override replaces the template's entry.
    std::vector<FieldSource> fields;
    // Made while checking and released at the end of resolveScratch. Until then the pending
    // references hold pointers into its fields.
    std::unique_ptr<Component> scratch;
    Component* live = nullptr;

    // Fields are told apart by the address of their FieldInfo. A replaced entry keeps its place in
    // the list and loses its old source, so a template value that an instance overrides is not
    // read for that instance.
    void setField(const FieldInfo* f, Source s) {
        for (auto& fs : fields)
            if (fs.field == f) {
                fs.src = std::move(s);
                return;
            }
        fields.push_back({f, std::move(s)});
    }
};

// One object of the expanded tree. The defaults are what an entry gets for members it leaves out;
// an instance starts from its template's node instead, so members it leaves out keep the
// template's values.
struct ObjectNode {
    std::string name = "GameObject";
    bool active = true;
    Vec3 position;
    float rotation = 0.0f;
    Vec3 scale{1.0f, 1.0f, 1.0f};
    std::string tag;
    int layer = 0;
    bool survive = false;
    Source src;
    // Remembered apart from src because the flag may come from a template or an override, and the
    // fault is found later, in checkSome, when the reader's position is gone.
    Source surviveSrc;
    std::vector<ComponentNode> components;
    std::vector<std::unique_ptr<ObjectNode>> children;
    // Not owning. Null for a root, and also for a freshly expanded child until expandObject
    // attaches it.
    ObjectNode* parent = nullptr;
    // Set by buildInto as it reaches the node, and used by later children and by resolveLive.
    GameObject* live = nullptr;
    // The first child of each name, made at the first look-up, once the tree is complete.
    std::optional<std::unordered_map<std::string_view, ObjectNode*>> childByName;
};

// The first node of each name in `list`.
std::unordered_map<std::string_view, ObjectNode*> indexByName(
    const std::vector<std::unique_ptr<ObjectNode>>& list) {
    // The keys are views of the nodes' own names, so a node must not be renamed or destroyed while
    // an index exists. That is why indexes are first made in Resolve, after overrides have been
    // applied.
    std::unordered_map<std::string_view, ObjectNode*> index;
    index.reserve(list.size());
    // emplace leaves an existing key alone, which is what makes the first of several siblings with
    // the same name win.
    for (const auto& node : list) index.emplace(node->name, node.get());
    return index;
}

enum class RefKind { Object, Component, Binding };

// A reference met while reading a field, put aside because its target may come later in the tree.
// The kind tells which slot is set: objectSlot, componentSlot, or binding with bindingComponent.
// The slots point into the component being filled, so that component must live until the reference
// has been handled.
struct PendingRef {
    RefKind kind = RefKind::Object;
    std::string path;
    ObjectNode* holder = nullptr;
    const std::string* file = nullptr;
    JsonPointer at;
    Handle<GameObject>* objectSlot = nullptr;
    ComponentSlot componentSlot;
    MethodBinding* binding = nullptr;
    std::string bindingComponent;
};

// Receives references from the field reader and adds the context the reader does not have: the
// node that holds the component and the file the value came from. Both must be set before a field
// is read, since push copies whatever is current.
class RefCollector final : public ReferenceSink {
  public:
    explicit RefCollector(std::vector<PendingRef>& out) : out_(out) {}
    void setHolder(ObjectNode* holder) { holder_ = holder; }
    void setFile(const std::string* file) { file_ = file; }

    void objectRef(std::string path, Handle<GameObject>* slot, const JsonPointer& at) override {
        PendingRef& p = push(std::move(path), at, RefKind::Object);
        p.objectSlot = slot;
    }
    void componentRef(std::string path, ComponentSlot slot, const JsonPointer& at) override {
        PendingRef& p = push(std::move(path), at, RefKind::Component);
        p.componentSlot = slot;
    }
    void bindingRef(MethodBinding* slot, const JsonPointer& at) override {
        // The path and component name are taken from the binding itself, so the reader has to fill
        // those in before it reports the slot.
        PendingRef& p = push(slot->targetPath, at, RefKind::Binding);
        p.binding = slot;
        p.bindingComponent = slot->component;
    }

  private:
    PendingRef& push(std::string path, const JsonPointer& at, RefKind kind) {
        // The returned reference is good until the next push, which may move the vector's storage.
        // The callers finish the entry at once and do not keep it.
        PendingRef& p = out_.emplace_back();
        p.kind = kind;
        p.path = std::move(path);
        p.holder = holder_;
        p.file = file_;
        p.at = at;
        return p;
    }
    std::vector<PendingRef>& out_;
    ObjectNode* holder_ = nullptr;
    const std::string* file_ = nullptr;
};

// Text for error messages; nothing is looked up in it. The accepted keys are the branches of
// readProperty, so a new property has to be added there and in both lists here.
constexpr std::string_view kProperties =
    "name, active, position, rotation, scale, tag, layer, survive";
constexpr std::string_view kObjectMembers =
    "name, active, position, rotation, scale, tag, layer, survive, components, children";

// Shared by resolveScratch and bindLive, so that the check and the build agree on which bindings
// need no component.
bool isBindingOnObject(const std::string& component) {
    return component.empty() || component == "GameObject";
}

// The layers every world starts with.
int builtinLayer(std::string_view name) {
    if (name == "Default") return 0;
    if (name == "Effects") return 1;
    if (name == "NoTap") return 2;
    if (name == "UI") return 5;
    // Outside the valid range of 0 to 31, so it cannot be mistaken for a layer. Layers without a
    // name here, such as 3 or 4, can still be given by number.
    return -1;
}

}  // namespace

struct SceneJob {
    enum class Stage { Parse, Expand, Check, Resolve, Ready, Failed };

    SceneJob(SceneLoader& loader, std::string file) : loader(loader), registry(loader.registry_) {
        // Done in the body because fileNames is declared after mainFile and so does not exist yet
        // when mainFile is initialised. The deque matters too: adding a name at its end leaves
        // pointers to earlier names valid.
        mainFile = &fileNames.emplace_back(std::move(file));
    }

    SceneLoader& loader;
    const TypeRegistry& registry;
    const std::string* mainFile = nullptr;
    std::optional<std::string> text;  // set when reading from memory
    // Set by checkTemplate: the document is then a single object rather than a scene, and absolute
    // paths that find nothing are accepted.
    bool templateMode = false;

    Stage stage = Stage::Parse;
    Problems problems;
    std::shared_ptr<const Json> doc;
    std::vector<std::shared_ptr<const Json>> keep;              // template files in use
    std::deque<std::string> fileNames;                          // stable names for Source::file
    std::unordered_map<const std::string*, const Json*> docOf;  // each name's document
    std::vector<std::unique_ptr<ObjectNode>> roots;
    // Mutable because findPath is const and builds the index on its first absolute path.
    mutable std::optional<std::unordered_map<std::string_view, ObjectNode*>> rootByName;
    // Parents come before their children. buildInto depends on this to find a parent's live object
    // already made.
    std::vector<ObjectNode*> order;  // pre-order
    // Counts calls of expandObject that got past its first tests, not finished nodes. It serves
    // the limit; the public object count comes from order.
    std::size_t objects = 0;
    std::size_t components = 0;
    // The next entry of order that checkSome will read, so that a later call goes on where the
    // last one stopped.
    std::size_t nextNode = 0;
    std::size_t checkedComponents = 0;
    std::vector<PendingRef> pending;
    bool tooMany = false;
    bool structureBroken = false;

    bool finished() const { return stage == Stage::Ready || stage == Stage::Failed; }

    float progress() const {
        switch (stage) {
            case Stage::Parse:
                return 0.0f;
            case Stage::Expand:
                return 0.1f;
            case Stage::Check:
                // Check covers the stretch from 0.25 to 0.95 in proportion to the components read:
                // 3 of 6 gives 0.25 + 0.7 * 0.5 = 0.6. A scene without components counts as fully
                // read, which also avoids dividing by zero.
                return 0.25f + 0.7f * (components == 0 ? 1.0f
                                                       : static_cast<float>(checkedComponents) /
                                                             static_cast<float>(components));
            case Stage::Resolve:
                return 0.95f;
            case Stage::Ready:
            case Stage::Failed:
                return 1.0f;
        }
        return 0.0f;
    }

    // Runs one step of the current stage and tells whether the job has ended, well or badly.
    // Calling it again after that changes nothing. The budget matters in Check alone; the other
    // stages do their whole work in one call.
    bool advance(std::size_t budget) {
        // With a budget of 0 checkSome would read no object, and a caller looping until the job is
        // finished would not get past Check.
        if (budget == 0) budget = 1;
        switch (stage) {
            case Stage::Parse:
                parse();
                break;
            case Stage::Expand:
                expand();
                break;
            case Stage::Check:
                checkSome(budget);
                break;
            case Stage::Resolve:
                resolveScratch();
                break;
            case Stage::Ready:
            case Stage::Failed:
                break;
        }
        return finished();
    }

    // Used where going on makes no sense with faults on record: after Parse, which leaves nothing
    // to expand, and after Resolve, where the job may become Ready. Expand and Check go on in
    // spite of problems so that more of them are found.
    void failIfProblems(Stage next) { stage = problems.empty() ? next : Stage::Failed; }

    // --- Parse ---------------------------------------------------------------------------

    void parse() {
        std::optional<Json> parsed;
        if (text) {
            parsed = parseJsonText(*text, *mainFile, problems);
            text.reset();
        } else {
            parsed = readJsonFile(loader.assets_.root() / *mainFile, *mainFile, problems);
        }
        if (parsed) doc = std::make_shared<const Json>(std::move(*parsed));
        if (doc) docOf[mainFile] = doc.get();
        failIfProblems(Stage::Expand);
    }

    // --- Expand: object entries and templates into a tree of nodes ---------------------------

    void expand() {
        ReadContext ctx(registry, problems, *mainFile);
        if (templateMode) {
            // The file being checked is put on the stack first, so a template that leads back to
            // itself is reported as a cycle at its first return.
            std::vector<std::string> stack{*mainFile};
            if (auto node = expandObject(*doc, JsonPointer{}, mainFile, 0, stack))
                roots.push_back(std::move(node));
        } else if (!doc->is_object()) {
            ctx.error(JsonPointer{},
                      "a scene file is an object {\"objects\": [...]}, got " + jsonKind(*doc));
        } else {
            // A document with no "objects" member passes with no roots and gives an empty scene.
            // Unknown members are reported, and the loop goes on to the rest.
            for (const auto& [key, value] : doc->items()) {
                if (key != "objects") {
                    ctx.error(JsonPointer{} / key, "unknown member of a scene file (objects)");
                    continue;
                }
                if (!value.is_array()) {
                    ctx.error(JsonPointer{} / key,
                              "expected a list of objects, got " + jsonKind(value));
                    continue;
                }
                for (std::size_t i = 0; i < value.size(); ++i) {
                    // A new stack for each root object: cycles are a matter of one chain of
                    // templates, and separate roots may use the same file.
                    std::vector<std::string> stack;
                    if (auto node =
                            expandObject(value[i], JsonPointer{} / key / i, mainFile, 0, stack))
                        roots.push_back(std::move(node));
                }
            }
        }
        // Done after the roots are complete, because order stores raw node pointers and the
        // component total must include those added by templates.
        for (auto& r : roots) collect(*r);
        // Values are still read so that their faults are reported too; references are not
        // checked against a tree with pieces missing.
        structureBroken = !problems.empty();
        stage = Stage::Check;
    }

    void collect(ObjectNode& n) {
        // The node goes in before its children, which gives the parent-first order the build
        // needs.
        order.push_back(&n);
        components += n.components.size();
        for (auto& c : n.children) collect(*c);
    }

    // Turns one JSON entry into a node with its children, or returns null after a problem has been
    // reported. It calls itself for children and, through instantiate, for templates. The entry's
    // own members are applied on top of the template's result, and the overrides after those. The
    // node keeps pointers to j and file, so both must outlive it.
    std::unique_ptr<ObjectNode> expandObject(const Json& j, const JsonPointer& at,
                                             const std::string* file, int depth,
                                             std::vector<std::string>& stack) {
        ReadContext ctx(registry, problems, *file);
        // Children and templates both add a level. An instance at depth 1 has its template's root
        // at depth 2 and that template's children at depth 3, while children the instance adds
        // itself are at depth 2.
        if (depth > SceneLoader::kMaxDepth) {
            ctx.error(at, "objects and templates nested more than " +
                              std::to_string(SceneLoader::kMaxDepth) + " levels deep");
            return nullptr;
        }
        if (!j.is_object()) {
            ctx.error(at, "expected an object, got " + jsonKind(j));
            return nullptr;
        }
        // An instance counts twice, once for its entry and once for the root of its template. An
        // instance of a template with two children costs 1 + 3 = 4 here although it gives three
        // nodes.
        if (++objects > SceneLoader::kMaxObjects) {
            // Each further entry ends up here as well, so the flag keeps the message to one.
            if (!tooMany)
                ctx.error(at, "more than " + std::to_string(SceneLoader::kMaxObjects) + " objects");
            tooMany = true;
            return nullptr;
        }

        std::unique_ptr<ObjectNode> node;
        const auto templ = j.find("template");
        const bool instance = templ != j.end();
        if (instance) {
            // The template's root node becomes this node rather than a child of it. Its children's
            // parent pointers stay right because the node itself does not move when its unique_ptr
            // does.
            node = instantiate(*templ, at / "template", file, depth, stack);
            if (!node) return nullptr;
        } else {
            node = std::make_unique<ObjectNode>();
        }
        node->src = {&j, file, at};

        const Json* overrides = nullptr;
        for (const auto& [key, value] : j.items()) {
            const JsonPointer here = at / key;
            if (key == "template") continue;
            // True also when the value was faulty and has been reported, so a bad value does not
            // lead to a second message about an unknown member.
            if (readProperty(*node, key, value, here, file, ctx)) continue;
            if (key == "components") {
                if (!value.is_array()) {
                    ctx.error(here, "expected a list of components, got " + jsonKind(value));
                    continue;
                }
                for (std::size_t i = 0; i < value.size(); ++i) {
                    // The count includes components that came from the template, as an instance's
                    // components are added to those. One message ends the list.
                    if (node->components.size() >= SceneLoader::kMaxComponents) {
                        ctx.error(here, "more than " + std::to_string(SceneLoader::kMaxComponents) +
                                            " components on one object");
                        break;
                    }
                    expandComponent(*node, value[i], here / i, file, ctx);
                }
            } else if (key == "children") {
                if (!value.is_array()) {
                    ctx.error(here, "expected a list of objects, got " + jsonKind(value));
                    continue;
                }
                for (std::size_t i = 0; i < value.size(); ++i)
                    if (auto child = expandObject(value[i], here / i, file, depth + 1, stack)) {
                        // The child's address is fixed on the heap, and so is the parent's, so
                        // this pointer survives both unique_ptrs being moved.
                        child->parent = node.get();
                        node->children.push_back(std::move(child));
                    }
            } else if (key == "overrides" && instance) {
                // Just remembered here and applied after the loop, whatever the order of members
                // in the file. Without a template the key falls through to the unknown member
                // error.
                overrides = &value;
            } else {
                ctx.error(here, "unknown member " + quoteName(key) + " of an object (" +
                                    std::string(kObjectMembers) +
                                    (instance ? ", template, overrides" : "") + ")");
            }
        }
        // Last, so that the paths may also name children the instance adds.
        if (overrides != nullptr) applyOverrides(*node, *overrides, at / "overrides", file, ctx);
        return node;
    }

    std::unique_ptr<ObjectNode> instantiate(const Json& pathValue, const JsonPointer& at,
                                            const std::string* file, int depth,
                                            std::vector<std::string>& stack) {
        ReadContext ctx(registry, problems, *file);
        if (!pathValue.is_string()) {
            ctx.error(at, "expected the path of a template file, got " + jsonKind(pathValue));
            return nullptr;
        }
        std::string why;
        const std::string path = Assets::normalize(pathValue.get_ref<const std::string&>(), &why);
        if (path.empty()) {
            ctx.error(at, "bad template path '" + pathValue.get<std::string>() + "': " + why);
            return nullptr;
        }
        if (const auto it = std::find(stack.begin(), stack.end(), path); it != stack.end()) {
            std::string cycle;
            for (auto s = it; s != stack.end(); ++s) cycle += *s + " -> ";
            ctx.error(at, "template cycle: " + cycle + path);
            return nullptr;
        }
        std::error_code ec;
        if (!loader.templates_.contains(path) &&
            !std::filesystem::is_regular_file(loader.assets_.root() / path, ec)) {
            ctx.error(at, "file not found: '" + path + "'");
            return nullptr;
        }
        auto tdoc = loader.templateDoc(path, problems);
        if (!tdoc) {
            ctx.error(at, "template '" + path + "' did not load");
            return nullptr;
        }
        keep.push_back(tdoc);
        const std::string* tfile = &fileNames.emplace_back(path);
        docOf[tfile] = tdoc.get();
        stack.push_back(path);
        auto node = expandObject(*tdoc, JsonPointer{}, tfile, depth + 1, stack);
        stack.pop_back();
        return node;
    }

    // name, active, transform, tag, layer, survive; false if `key` is none of them.
    bool readProperty(ObjectNode& node, const std::string& key, const Json& value,
                      const JsonPointer& at, const std::string* file, ReadContext& ctx) {
        if (key == "name") {
            if (!value.is_string())
                ctx.error(at, "expected a string, got " + jsonKind(value));
            else if (value.get_ref<const std::string&>().empty())
                ctx.error(at, "an object name may not be empty");
            else if (value.get_ref<const std::string&>().size() > kMaxNameLength)
                ctx.error(at, "an object name is at most " + std::to_string(kMaxNameLength) +
                                  " characters, got " +
                                  std::to_string(value.get_ref<const std::string&>().size()));
            else if (value.get_ref<const std::string&>().find('/') != std::string::npos)
                ctx.error(at, "an object name may not contain '/': paths use it");
            else
                node.name = value.get<std::string>();
        } else if (key == "active") {
            valueType<bool>().read(&node.active, value, at, ctx);
        } else if (key == "survive") {
            valueType<bool>().read(&node.survive, value, at, ctx);
            node.surviveSrc = {&value, file, at};
        } else if (key == "position") {
            valueType<Vec3>().read(&node.position, value, at, ctx);
        } else if (key == "rotation") {
            valueType<float>().read(&node.rotation, value, at, ctx);
        } else if (key == "scale") {
            if (value.is_number()) {
                const float s = value.get<float>();
                // A single number scales z as well: 2 gives {2, 2, 2}, whereas [2, 2] gives {2, 2,
                // 1}.
                node.scale = {s, s, s};
            } else {
                static const char* const names[] = {"x", "y", "z"};
                // [x, y] keeps z at 1.
                float xyz[3] = {node.scale.x, node.scale.y, value.is_array() ? 1.0f : node.scale.z};
                const std::size_t before = problems.size();
                readVec(xyz, 3, value, at, ctx, "scale", names, 2);
                // readVec may have filled part of xyz before it met a fault, so the node is
                // changed only if no problem was added meanwhile.
                if (problems.size() == before) node.scale = {xyz[0], xyz[1], xyz[2]};
            }
        } else if (key == "tag") {
            valueType<std::string>().read(&node.tag, value, at, ctx);
        } else if (key == "layer") {
            if (value.is_number_integer()) {
                // An unsigned number too large for the signed type comes out negative and is
                // refused by the range test below.
                const auto l = value.get<std::int64_t>();
                if (l < 0 || l > 31)
                    ctx.error(at, "a layer is 0 to 31");
                else
                    node.layer = static_cast<int>(l);
            } else if (value.is_string()) {
                const int l = builtinLayer(value.get_ref<const std::string&>());
                if (l < 0)
                    ctx.error(at, "unknown layer '" + value.get<std::string>() +
                                      "' (Default, Effects, NoTap, UI, or a number)");
                else
                    node.layer = l;
            } else {
                ctx.error(at, "expected a layer name or number, got " + jsonKind(value));
            }
        } else {
            return false;
        }
        return true;
    }

    // Finds the type for a component entry, or reports why it cannot be used and returns null. The
    // name must be registered with the component role; a miss collects the known component names
    // to suggest one.
    const TypeInfo* componentType(const Json& name, const JsonPointer& at, ReadContext& ctx) {
        if (!name.is_string()) {
            ctx.error(at, "a component names its type: {\"type\": \"SpriteRenderer\", ...}");
            return nullptr;
        }
        const std::string& n = name.get_ref<const std::string&>();
        const TypeInfo* type = registry.find(n);
        if (type == nullptr || type->role != TypeRole::Component) {
            std::vector<std::string> names;
            for (const auto& t : registry.types())
                if (t->role == TypeRole::Component) names.push_back(t->name);
            ctx.error(at, "unknown component type " + quoteName(n) + suggestName(n, names));
            return nullptr;
        }
        // Check calls makeDetached and the build calls addTo, neither of them testing for its
        // absence, so a type without both has to be turned away here.
        if (!type->addTo || !type->makeDetached) {
            ctx.error(at, type->name + " cannot be added to an object" +
                              (type->type == typeid(Transform)
                                   ? ": every object has one; use position, rotation and scale"
                                   : ": it is abstract"));
            return nullptr;
        }
        return type;
    }

    void unknownField(const TypeInfo& type, const std::string& key, const JsonPointer& at,
                      ReadContext& ctx) {
        std::vector<std::string> names;
        for (const auto& f : type.fields) names.push_back(f.name);
        ctx.error(at,
                  "unknown field " + quoteName(key) + " of " + type.name + suggestName(key, names));
    }

    // Adds one component to the node, recording where its fields are written without reading them,
    // apart from enabled. An unknown field is reported, but the component is still added so that
    // its other fields are checked too. Without a usable type nothing is added.
    void expandComponent(ObjectNode& node, const Json& c, const JsonPointer& at,
                         const std::string* file, ReadContext& ctx) {
        if (!c.is_object()) {
            ctx.error(at, "expected a component object, got " + jsonKind(c));
            return;
        }
        const auto typeIt = c.find("type");
        if (typeIt == c.end()) {
            ctx.error(at, "a component names its type: {\"type\": \"SpriteRenderer\", ...}");
            return;
        }
        const TypeInfo* type = componentType(*typeIt, at / "type", ctx);
        if (type == nullptr) return;
        ComponentNode cn;
        cn.type = type;
        cn.src = {&c, file, at};
        for (const auto& [key, value] : c.items()) {
            if (key == "type") continue;
            if (key == "enabled") {
                valueType<bool>().read(&cn.enabled, value, at / key, ctx);
            } else if (const FieldInfo* f = type->field(key)) {
                cn.setField(f, {&value, file, at / key});
            } else {
                unknownField(*type, key, at / key, ctx);
            }
        }
        node.components.push_back(std::move(cn));
    }

    // A node of an instance by a path relative to its root: "" or "." is the root.
    static ObjectNode* findInInstance(ObjectNode& root, std::string_view path) {
        ObjectNode* n = &root;
        std::size_t i = 0;
        while (i < path.size()) {
            std::size_t end = path.find('/', i);
            if (end == std::string_view::npos) end = path.size();
            const std::string_view part = path.substr(i, end - i);
            if (!part.empty() && part != ".") {
                ObjectNode* next = nullptr;
                for (auto& c : n->children)
                    if (c->name == part) {
                        next = c.get();
                        break;
                    }
                if (next == nullptr) return nullptr;
                n = next;
            }
            i = end + 1;
        }
        return n;
    }

    // Changes nodes of an instance in place after the instance is otherwise complete. Each entry
    // names an object by path and gives properties or components to alter. It can change fields of
    // components that are there but does not add any. Faulty entries are reported and skipped one
    // by one.
    void applyOverrides(ObjectNode& root, const Json& o, const JsonPointer& at,
                        const std::string* file, ReadContext& ctx) {
        if (!o.is_object()) {
            ctx.error(at, "expected an object {\"path/in/template\": {...}}, got " + jsonKind(o));
            return;
        }
        for (const auto& [path, patch] : o.items()) {
            const JsonPointer here = at / path;
            // Looked up by the names as they stand now, so an entry that renames an object affects
            // the paths of entries applied after it.
            ObjectNode* target = findInInstance(root, path);
            if (target == nullptr) {
                ctx.error(here, "no object '" + path + "' in this instance");
                continue;
            }
            if (!patch.is_object()) {
                ctx.error(here, "expected an object of properties and components, got " +
                                    jsonKind(patch));
                continue;
            }
            for (const auto& [key, value] : patch.items()) {
                const JsonPointer at2 = here / key;
                if (readProperty(*target, key, value, at2, file, ctx)) continue;
                // "Type" or "Type#n": the n-th component of that type on the object (from 0).
                std::string typeName = key;
                std::size_t nth = 0;
                if (const auto hash = key.find('#'); hash != std::string::npos) {
                    typeName = key.substr(0, hash);
                    const std::string digits = key.substr(hash + 1);
                    const auto [p, ec] =
                        std::from_chars(digits.data(), digits.data() + digits.size(), nth);
                    // Refuses "Gun#" for having no digits, "Gun#1x" because p stops before the
                    // end, and an index too large for size_t through ec.
                    if (digits.empty() || ec != std::errc() || p != digits.data() + digits.size()) {
                        ctx.error(at2, "bad component index in '" + key + "'");
                        continue;
                    }
                }
                ComponentNode* cn = nullptr;
                std::size_t seen = 0;
                for (auto& c : target->components)
                    if (c.type->name == typeName && seen++ == nth) {
                        cn = &c;
                        break;
                    }
                if (cn == nullptr) {
                    ctx.error(at2, "'" + key + "' is neither a property (" +
                                       std::string(kProperties) + ") nor a component of '" +
                                       (path.empty() ? root.name : path) + "'");
                    continue;
                }
                if (!value.is_object()) {
                    ctx.error(at2, "expected an object of fields, got " + jsonKind(value));
                    continue;
                }
                for (const auto& [field, fv] : value.items()) {
                    if (field == "enabled")
                        valueType<bool>().read(&cn->enabled, fv, at2 / field, ctx);
                    else if (const FieldInfo* f = cn->type->field(field))
                        cn->setField(f, {&fv, file, at2 / field});
                    else
                        unknownField(*cn->type, field, at2 / field, ctx);
                }
            }
        }
    }

    // --- Check: read every field into scratch components ----------------------------------

    // Reads the fields of many components; one context for all, so that the file name is
    // copied only when it changes, not once per component.
    struct ComponentReader {
        ComponentReader(SceneJob& job, std::vector<PendingRef>& refs, Problems& out)
            : job(job),
              sink(refs),
              ctx(job.registry, out, std::string(), &sink, &job.loader.assets_) {}

        void read(ObjectNode& node, ComponentNode& cn, Component& target) {
            void* self = cn.type->fromTrackable(target);
            sink.setHolder(&node);
            for (const auto& fs : cn.fields) {
                if (fs.src.file != current) {
                    current = fs.src.file;
                    ctx.file = *current;
                    const auto doc = job.docOf.find(current);
                    ctx.root = doc != job.docOf.end() ? doc->second : nullptr;
                    sink.setFile(current);
                }
                readField(*fs.field, self, *fs.src.value, fs.src.at, ctx);
            }
        }

        SceneJob& job;
        RefCollector sink;
        ReadContext ctx;
        const std::string* current = nullptr;
    };

    // Reads whole objects until at least budget components are done, so it may go over: with a
    // budget of 4 and three components on each object it reads two objects, 6 components. Objects
    // without components use up no budget.
    void checkSome(std::size_t budget) {
        ComponentReader reader(*this, pending, problems);
        std::size_t done = 0;
        while (nextNode < order.size() && done < budget) {
            ObjectNode& n = *order[nextNode++];
            // Tested here rather than while reading the property, because a template's root may be
            // fine as a root and become a child in this scene, and an override may still have
            // changed the flag.
            if (n.survive && n.parent != nullptr)
                problems.add(*n.surviveSrc.file, n.surviveSrc.at.to_string(),
                             "only root objects can survive scene changes");
            for (auto& cn : n.components) {
                // Kept on the node after reading: the references just collected point into it, and
                // resolveScratch asks it whether it fits a component slot.
                cn.scratch = cn.type->makeDetached();
                reader.read(n, cn, *cn.scratch);
                ++done;
                ++checkedComponents;
            }
        }
        // Also true at once for a scene with no objects.
        if (nextNode == order.size()) stage = Stage::Resolve;
    }

    // --- Resolve ---------------------------------------------------------------------------

    ObjectNode* findPath(std::string_view path, ObjectNode* holder, std::string& why,
                         bool& absolute) const {
        absolute = !path.empty() && path.front() == '/';
        if (path.empty()) {
            why = "empty path";
            return nullptr;
        }
        // Null stands for "above the roots" until the first name of an absolute path has been
        // found.
        ObjectNode* n = absolute ? nullptr : holder;
        std::size_t i = absolute ? 1 : 0;
        bool first = true;
        if (absolute && i >= path.size()) {
            why = "'/' alone names no object";
            return nullptr;
        }
        // For "/Door/Lock" i starts at 1 and end is 5, giving Door; then i is 6 and end 10, giving
        // Lock; then i is 11, past the size of 10. A trailing '/' yields one more, empty part,
        // which is skipped.
        while (i <= path.size()) {
            std::size_t end = path.find('/', i);
            if (end == std::string_view::npos) end = path.size();
            const std::string_view part = path.substr(i, end - i);
            i = end + 1;
            if (part.empty() || part == ".") {
                if (absolute && first) {
                    why = "empty name after '/'";
                    return nullptr;
                }
                continue;
            }
            if (part == "..") {
                // Covers both "/.." and going up from a root: neither has an object to go to.
                if (n == nullptr || n->parent == nullptr) {
                    why = "'..' goes above a root object";
                    return nullptr;
                }
                n = n->parent;
                first = false;
                continue;
            }
            ObjectNode* next = nullptr;
            if (absolute && first) {
                if (!rootByName) rootByName = indexByName(roots);
                if (const auto it = rootByName->find(part); it != rootByName->end())
                    next = it->second;
                if (next == nullptr) why = "no root object '" + std::string(part) + "'";
            } else {
                // n cannot be null here: a relative path starts at its holder, and an absolute one
                // has passed its first name.
                if (!n->childByName) n->childByName = indexByName(n->children);
                if (const auto it = n->childByName->find(part); it != n->childByName->end())
                    next = it->second;
                if (next == nullptr)
                    why = "'" + n->name + "' has no child '" + std::string(part) + "'";
            }
            if (next == nullptr) return nullptr;
            n = next;
            first = false;
        }
        return n;
    }

    // Checks each collected reference against the tree without writing to any slot, then frees the
    // scratch components and settles whether the job is Ready or Failed.
    void resolveScratch() {
        // A missing node would make sound references look dangling. The job still fails below,
        // because the problems that set the flag are on record.
        if (structureBroken) pending.clear();
        for (const PendingRef& p : pending) {
            std::string why;
            bool absolute = false;
            ObjectNode* target = findPath(p.path, p.holder, why, absolute);
            if (target == nullptr) {
                // A template alone cannot know the scene its absolute paths point into.
                if (templateMode && absolute) continue;
                problems.add(*p.file, p.at.to_string(),
                             "dangling reference '" + p.path + "': " + why);
                continue;
            }
            if (p.kind == RefKind::Component) {
                // Each object has a Transform, which cannot be listed as a component, so searching
                // the nodes for one would wrongly fail.
                if (p.componentSlot.type == typeid(Transform)) continue;
                const bool found =
                    std::any_of(target->components.begin(), target->components.end(),
                                [&](const ComponentNode& c) {
                                    // The slot judges an actual component, which is why the
                                    // scratch objects are needed up to this point.
                                    return c.scratch && p.componentSlot.accepts(*c.scratch);
                                });
                if (!found)
                    problems.add(
                        *p.file, p.at.to_string(),
                        "'" + p.path + "' has no " + registry.nameOf(p.componentSlot.type));
            } else if (p.kind == RefKind::Binding && !isBindingOnObject(p.bindingComponent)) {
                const TypeInfo* want = registry.find(p.bindingComponent);
                const bool found =
                    want != nullptr &&
                    std::any_of(target->components.begin(), target->components.end(),
                                [&](const ComponentNode& c) { return c.type->isA(*want); });
                if (!found)
                    problems.add(*p.file, p.at.to_string(),
                                 "'" + p.path + "' has no " + p.bindingComponent + " to call");
            }
        }
        // References go before the scratch components, since they hold pointers into them.
        pending.clear();
        for (ObjectNode* n : order)
            for (auto& c : n->components) c.scratch.reset();
        failIfProblems(Stage::Ready);
    }

    // --- Build -----------------------------------------------------------------------------

    void buildInto(World& world, Scene& scene) {
        std::vector<PendingRef> refs;
        Problems late;
        ComponentReader reader(*this, refs, late);
        for (ObjectNode* n : order) {
            // The parent's live object already exists because order lists parents first.
            GameObject& go = n->parent != nullptr ? world.createObject(n->name, n->parent->live)
                                                  : scene.createObject(n->name);
            n->live = &go;
            go.transform().setLocalPosition(n->position);
            go.transform().setLocalEulerZ(n->rotation);
            go.transform().setLocalScale(n->scale);
            // An empty tag and layer 0 are not passed on, so the object keeps what it was created
            // with.
            if (!n->tag.empty()) go.setTag(n->tag);
            if (n->layer != 0) go.setLayer(n->layer);
            for (auto& cn : n->components) {
                Component* c = cn.type->addTo(go);
                cn.live = c;
                if (!cn.enabled) c->setEnabled(false);
                reader.read(*n, cn, *c);
            }
            if (!n->active) go.setActive(false);
        }
        // After the loop, because a reference may point to an object or component that is created
        // later than the one holding it.
        for (const PendingRef& p : refs) resolveLive(p, late);
        for (auto& r : roots)
            if (r->survive) r->live->dontDestroyOnLoad();
        // Checked already; only a file changed under us (an asset deleted) lands here.
        for (const auto& p : late.list()) spdlog::error("scene {}: {}", *mainFile, p.format());
    }

    // Fills one slot of a live component. The path is followed through the nodes, not the world,
    // and the node's live pointer leads to the object. If there is no target, the fault is noted
    // and the slot is left as it was read.
    void resolveLive(const PendingRef& p, Problems& late) {
        std::string why;
        bool absolute = false;
        ObjectNode* target = findPath(p.path, p.holder, why, absolute);
        if (target == nullptr || target->live == nullptr) {
            late.add(*p.file, p.at.to_string(), "dangling reference '" + p.path + "'");
            return;
        }
        GameObject& go = *target->live;
        switch (p.kind) {
            case RefKind::Object:
                *p.objectSlot = Handle<GameObject>(&go);
                break;
            case RefKind::Component: {
                Component* found = nullptr;
                if (p.componentSlot.type == typeid(Transform)) found = &go.transform();
                // Takes the first component the slot accepts, in the object's order. The loop does
                // not run if the Transform was already chosen, and if nothing fits the slot is
                // assigned null.
                for (int i = 0; found == nullptr && i < go.componentCount(); ++i)
                    if (Component* c = go.component(i); c != nullptr && p.componentSlot.accepts(*c))
                        found = c;
                p.componentSlot.assign(p.componentSlot.handle, found);
                break;
            }
            case RefKind::Binding:
                bindLive(*p.binding, go);
                break;
        }
    }

    // Connects a binding to its target by giving it a handle and a function that makes the call.
    // The function casts the target again on each call and does nothing if the cast fails.
    void bindLive(MethodBinding& b, GameObject& go) {
        if (isBindingOnObject(b.component)) {
            // A binding on the object itself ends in setActive and acts only when the argument
            // holds a bool.
            b.bind(Handle<Trackable>(&go), [](Trackable& t, const MethodArg& a) {
                if (auto* o = dynamic_cast<GameObject*>(&t))
                    if (const bool* on = std::get_if<bool>(&a)) o->setActive(*on);
            });
            return;
        }
        const TypeInfo* type = registry.find(b.component);
        // The method is chosen by name together with the argument's alternative, so methods of one
        // name can differ by argument type.
        const MethodInfo* method =
            type != nullptr ? type->method(b.method, b.arg.index()) : nullptr;
        if (method == nullptr) return;
        for (int i = 0; i < go.componentCount(); ++i) {
            Component* c = go.component(i);
            if (c == nullptr || type->fromTrackable(*c) == nullptr) continue;
            // Copies the two functions into the closure, so that a call needs neither the type nor
            // the method looked up again.
            b.bind(Handle<Trackable>(c), [from = type->fromTrackable, call = method->call](
                                             Trackable& t, const MethodArg& a) {
                if (void* self = from(t)) call(self, a);
            });
            return;
        }
    }
};

}  // namespace detail

// --- PreparedScene -------------------------------------------------------------------------------

PreparedScene::PreparedScene(std::unique_ptr<detail::SceneJob> job) : job_(std::move(job)) {}
// Defined here because SceneJob is complete only in this file, and unique_ptr needs the complete
// type to delete it.
PreparedScene::~PreparedScene() = default;

bool PreparedScene::advance(std::size_t budget) {
    return job_->advance(budget);
}
bool PreparedScene::finished() const {
    return job_->finished();
}
bool PreparedScene::ready() const {
    return job_->stage == detail::SceneJob::Stage::Ready;
}
bool PreparedScene::failed() const {
    return job_->stage == detail::SceneJob::Stage::Failed;
}
float PreparedScene::progress() const {
    return job_->progress();
}
const Problems& PreparedScene::problems() const {
    return job_->problems;
}
const std::string& PreparedScene::file() const {
    return *job_->mainFile;
}
// Zero until Expand has run, since order is filled at its end; the component count below behaves
// the same way.
std::size_t PreparedScene::objectCount() const {
    return job_->order.size();
}
std::size_t PreparedScene::componentCount() const {
    return job_->components;
}

// --- SceneLoader ---------------------------------------------------------------------------------

SceneLoader::SceneLoader(const TypeRegistry& registry, Assets& assets)
    : registry_(registry), assets_(assets) {}
SceneLoader::~SceneLoader() = default;

// "menu" becomes "scenes/menu.scene.json".
std::string SceneLoader::scenePath(std::string_view sceneName) {
    return "scenes/" + std::string(sceneName) + ".scene.json";
}

// Starts a job without reading anything; the file is opened at the first advance. The result is
// not null even for a bad path, so callers learn of that through failed() and problems().
std::unique_ptr<PreparedScene> SceneLoader::begin(std::string_view file) {
    std::string why;
    std::string path = Assets::normalize(file, &why);
    auto job = std::make_unique<detail::SceneJob>(*this, path.empty() ? std::string(file) : path);
    if (path.empty()) {
        job->problems.add(std::string(file), "", "bad scene path: " + why);
        // With the stage already Failed, the first advance reports the job as finished and no file
        // is touched.
        job->stage = detail::SceneJob::Stage::Failed;
    }
    return std::unique_ptr<PreparedScene>(new PreparedScene(std::move(job)));
}

// Here file serves as the name shown in problems. It is not normalised or opened, because parse
// takes the text instead.
std::unique_ptr<PreparedScene> SceneLoader::beginText(std::string text, std::string file) {
    auto job = std::make_unique<detail::SceneJob>(*this, std::move(file));
    job->text = std::move(text);
    return std::unique_ptr<PreparedScene>(new PreparedScene(std::move(job)));
}

namespace {
// Runs a job to its end in one go. Each round does one stage, and the largest possible budget lets
// Check finish in a single round. Problems are handed over before the result is judged, because a
// failed job is destroyed on return.
std::unique_ptr<PreparedScene> finish(std::unique_ptr<PreparedScene> p, Problems& problems) {
    while (!p->advance(static_cast<std::size_t>(-1))) {
    }
    problems.append(p->problems());
    if (!p->ready()) return nullptr;
    return p;
}
}  // namespace

std::unique_ptr<PreparedScene> SceneLoader::prepare(std::string_view file, Problems& problems) {
    return finish(begin(file), problems);
}

std::unique_ptr<PreparedScene> SceneLoader::prepareText(std::string text, std::string file,
                                                        Problems& problems) {
    return finish(beginText(std::move(text), std::move(file)), problems);
}

// Builds a prepared scene, or returns null if it is not Ready. The prepared scene is borrowed and
// must stay alive until loadScene has run the callback, which refers to its job.
Scene* SceneLoader::build(World& world, PreparedScene& prepared, std::string sceneName,
                          bool additive) {
    if (!prepared.ready()) return nullptr;
    detail::SceneJob& job = *prepared.job_;
    Scene& scene = world.loadScene(
        std::move(sceneName), [&world, &job](Scene& s) { job.buildInto(world, s); }, additive);
    return &scene;
}

// Prepares and builds in one call. The prepared scene is dropped on return, so the callback given
// to loadScene must have run by then.
Scene* SceneLoader::load(World& world, std::string_view sceneName, bool additive,
                         Problems& problems) {
    auto prepared = prepare(scenePath(sceneName), problems);
    if (!prepared) return nullptr;
    return build(world, *prepared, std::string(sceneName), additive);
}

// Checks a template on its own by running it through the same stages as a scene, without building
// it. An absolute path that finds nothing inside the template is accepted, as it may name an
// object of the scene that uses it.
bool SceneLoader::checkTemplate(std::string_view file, Problems& problems) {
    std::string why;
    const std::string path = Assets::normalize(file, &why);
    if (path.empty()) {
        problems.add(std::string(file), "", "bad template path: " + why);
        return false;
    }
    auto job = std::make_unique<detail::SceneJob>(*this, path);
    job->templateMode = true;
    job->doc = templateDoc(path, job->problems);
    // Parse is skipped because templateDoc has already supplied the document. Without one the job
    // starts as Failed, and finish still passes on the problems gathered in it.
    job->stage = job->doc ? detail::SceneJob::Stage::Expand : detail::SceneJob::Stage::Failed;
    auto p = std::unique_ptr<PreparedScene>(new PreparedScene(std::move(job)));
    return finish(std::move(p), problems) != nullptr;
}

// Returns the parsed template from the cache, or reads and caches it. A file that fails is not
// cached, so the next use reads it again and reports its problems again. Callers pass a normalised
// path, which keeps one entry per file. The pointer is shared, so a job can hold the document
// independently of the cache.
std::shared_ptr<const Json> SceneLoader::templateDoc(const std::string& file, Problems& problems) {
    if (const auto it = templates_.find(file); it != templates_.end()) return it->second;
    auto parsed = readJsonFile(assets_.root() / file, file, problems);
    if (!parsed) return nullptr;
    auto doc = std::make_shared<const Json>(std::move(*parsed));
    templates_.emplace(file, doc);
    return doc;
}

}  // namespace engine
