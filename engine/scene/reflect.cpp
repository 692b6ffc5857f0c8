#include "engine/scene/reflect.hpp"
#include "engine/scene/words.hpp"

#include <algorithm>
#include <charconv>

#include <spdlog/spdlog.h>

namespace engine {

// The cases follow the order of the alternatives in MethodArg, because callers pass arg.index().
// Reordering the variant means changing this switch and the literal 3 in readBinding.
std::string_view methodArgName(MethodArgIndex index) {
    switch (index) {
        case 0:
            return "no argument";
        case 1:
            return "a bool";
        case 2:
            return "an integer";
        case 3:
            return "a number";
        case 4:
            return "a string";
        default:
            return "an argument";
    }
}

// --- EnumInfo ----------------------------------------------------------------------------------

const std::string* EnumInfo::nameOf(std::int64_t value) const {
    // If two names share a value, the earlier one wins. The result points into values, so it must
    // not outlive a change to that list.
    for (const auto& [n, v] : values)
        if (v == value) return &n;
    return nullptr;
}

std::optional<std::int64_t> EnumInfo::valueOf(std::string_view n) const {
    // The match is exact and case-sensitive; an unknown name gives nullopt, which keeps it apart
    // from a real value of 0.
    for (const auto& [name, v] : values)
        if (name == n) return v;
    return std::nullopt;
}

std::string EnumInfo::valueList() const {
    std::string out;
    for (const auto& [n, v] : values) {
        if (!out.empty()) out += ", ";
        out += n;
    }
    return out;
}

// --- TypeInfo ----------------------------------------------------------------------------------

const FieldInfo* TypeInfo::field(std::string_view fieldName) const {
    for (const auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::method(std::string_view methodName, MethodArgIndex arg) const {
    // Methods may be overloaded by argument type, so the name alone does not pick one; hasMethod
    // answers whether the name exists at all.
    for (const auto& m : methods)
        if (m.name == methodName && m.arg == arg) return &m;
    return nullptr;
}

bool TypeInfo::hasMethod(std::string_view methodName) const {
    return std::any_of(methods.begin(), methods.end(),
                       [&](const MethodInfo& m) { return m.name == methodName; });
}

bool TypeInfo::isA(const TypeInfo& other) const {
    return isA(other.type);
}

bool TypeInfo::isA(std::type_index other) const {
    // The walk starts at this type itself, so a type counts as being its own kind.
    for (const TypeInfo* t = this; t != nullptr; t = t->base)
        if (t->type == other) return true;
    return false;
}

// Converts ptr one base at a time, since a base part may lie at another address than the whole
// object and a plain cast of a void* would miss that. The type is compared before each step, so
// asking for the type itself returns ptr unchanged. Null comes back if ptr is null or the chain
// ends without reaching the wanted type.
void* TypeInfo::upcast(void* ptr, std::type_index to) const {
    for (const TypeInfo* t = this; t != nullptr && ptr != nullptr; t = t->base) {
        if (t->type == to) return ptr;
        if (t->toBase == nullptr) return nullptr;
        ptr = t->toBase(ptr);
    }
    return nullptr;
}

// A type without a base has depth 0, its direct child 1. typeOf uses this to prefer the more
// derived of two matches.
int TypeInfo::depth() const {
    int d = 0;
    for (const TypeInfo* t = base; t != nullptr; t = t->base) ++d;
    return d;
}

// --- TypeRegistry ------------------------------------------------------------------------------

TypeInfo* TypeRegistry::existing(const std::string& name, std::type_index type, TypeRole role) {
    // A repeated registration gets the first entry back. If the name or role differs, that is
    // logged and the first entry keeps its own.
    const auto it = byType_.find(type);
    if (it == byType_.end()) return nullptr;
    if (it->second->name != name || it->second->role != role)
        spdlog::error("reflection: type '{}' registered again as '{}'", it->second->name, name);
    return it->second;
}

TypeInfo& TypeRegistry::insert(std::unique_ptr<TypeInfo> info) {
    // The reference is taken before info is moved away. It stays good because types_ holds
    // pointers: growing that vector moves the pointers, not the TypeInfo objects that both maps
    // refer to.
    TypeInfo& ref = *info;
    // A second C++ type under a taken name keeps its entry but cannot be found by name.
    if (!byName_.emplace(ref.name, &ref).second)
        spdlog::error("reflection: the name '{}' is already taken by another type", ref.name);
    byType_[ref.type] = &ref;
    types_.push_back(std::move(info));
    return ref;
}

// Returns null after logging when the base is not known yet, so a type registered too early has no
// base to link to.
const TypeInfo* TypeRegistry::baseFor(std::type_index base, const std::string& derived) const {
    const TypeInfo* b = find(base);
    if (b == nullptr)
        spdlog::error("reflection: the base of '{}' must be registered before it", derived);
    return b;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    // The map is searched with a std::string, so each lookup by name builds one.
    const auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    const auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::findEnum(std::type_index type) const {
    const auto it = enums_.find(type);
    return it == enums_.end() ? nullptr : &it->second;
}

// Finds the description for a component's run-time type. If that exact class is not registered,
// every registered component type is tried with its cast, and the one deepest in the hierarchy
// wins. With a base at depth 0 and a child at depth 1 both matching, the child is chosen; at equal
// depth the earlier registration stays.
const TypeInfo* TypeRegistry::typeOf(const Component& component) const {
    if (const TypeInfo* exact = find(std::type_index(typeid(component)))) return exact;
    const TypeInfo* best = nullptr;
    // fromTrackable needs a mutable reference; here its result is only compared with null.
    auto& target = const_cast<Component&>(component);
    for (const auto& t : types_)
        if (t->role == TypeRole::Component && t->fromTrackable &&
            t->fromTrackable(target) != nullptr)
            if (best == nullptr || t->depth() > best->depth()) best = t.get();
    return best;
}

// Tries registered types, then enums, then the extra names. The last resort is type.name(), whose
// text depends on the compiler, so it suits messages but not files.
std::string TypeRegistry::nameOf(std::type_index type) const {
    if (const TypeInfo* t = find(type)) return t->name;
    if (const EnumInfo* e = findEnum(type)) return e->name;
    if (auto it = names_.find(type); it != names_.end()) return it->second;
    return type.name();
}

// --- Reading and writing -----------------------------------------------------------------------

namespace detail {

namespace {

// Counts the fewest insertions, deletions and replacements that turn a into b, ignoring letter
// case. One row is enough: after round i, row[j] is the distance between the first i characters of
// a and the first j of b. "Sped" against "speed" gives 1, for the missing 'e'.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // diag holds the previous round's value one column to the left, which row no longer has
        // once it is overwritten; up saves the next one in time.
        std::size_t diag = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t up = row[j];
            // tolower is undefined for negative values, hence the casts to unsigned char.
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]));
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (same ? 0 : 1)});
            diag = up;
        }
    }
    return row[b.size()];
}

}  // namespace

std::string suggestName(std::string_view wrong, const std::vector<std::string>& names) {
    // The distance costs time in proportion to both lengths, so an overlong name gets no
    // suggestion.
    if (wrong.size() > kMaxNameLength) return {};
    std::string best;
    // Two edits are allowed, or a third of the length if that is more; the + 1 goes with the
    // strict comparison below. For 12 letters, max(2, 4) + 1 = 5, so a distance of 4 still passes.
    // Equal distances keep the earlier name.
    std::size_t bestDistance = std::max<std::size_t>(2, wrong.size() / 3) + 1;
    for (const auto& n : names) {
        const std::size_t d = editDistance(wrong, n);
        if (d < bestDistance) {
            bestDistance = d;
            best = n;
        }
    }
    return best.empty() ? std::string() : " (did you mean '" + best + "'?)";
}

// Keeps a huge name from flooding a message: one of 100 bytes is shown as its first 64, then "..."
// and the full count.
std::string quoteName(std::string_view name) {
    constexpr std::size_t kShown = 64;
    if (name.size() <= kShown) return "'" + std::string(name) + "'";
    return "'" + std::string(name.substr(0, kShown)) + "...' (" + std::to_string(name.size()) +
           " characters)";
}

// Reads n numbers from an array, or from an object keyed by names. values has room for 4, names
// must hold n entries and minimum may not exceed n. Numbers are gathered in values and copied to
// out only at the end, so an error leaves out untouched. Members that the JSON omits keep what the
// caller put in out, which is how callers set defaults.
void readVec(float* out, int n, const Json& j, const JsonPointer& at, ReadContext& ctx,
             const char* what, const char* const* names, int minimum) {
    float values[4] = {};
    for (int i = 0; i < n; ++i) values[i] = out[i];
    if (j.is_array()) {
        if (static_cast<int>(j.size()) < minimum || static_cast<int>(j.size()) > n)
            return ctx.error(
                at, std::string("expected a ") + what + " of " +
                        (minimum == n ? std::to_string(n)
                                      : std::to_string(minimum) + " to " + std::to_string(n)) +
                        " numbers, got " + std::to_string(j.size()));
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number())
                return ctx.error(at / i, "expected a number, got " + jsonKind(j[i]));
            values[i] = j[i].get<float>();
        }
    } else if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            int index = -1;
            for (int i = 0; i < n; ++i)
                if (key == names[i]) index = i;
            if (index < 0) return ctx.error(at / key, std::string("unknown member of a ") + what);
            if (!value.is_number())
                return ctx.error(at / key, "expected a number, got " + jsonKind(value));
            values[index] = value.get<float>();
        }
    } else {
        return ctx.error(at, std::string("expected a ") + what + " as [" + names[0] + ", " +
                                 names[1] + (n > 2 ? std::string(", ") + names[2] : "") +
                                 (n > 3 ? std::string(", ") + names[3] : "") + "], got " +
                                 jsonKind(j));
    }
    for (int i = 0; i < n; ++i) out[i] = values[i];
}

void readColor(Color& out, const Json& j, const JsonPointer& at, ReadContext& ctx) {
    if (j.is_string()) {
        // "#RRGGBB" or "#RRGGBBAA"
        const std::string& s = j.get_ref<const std::string&>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
            return ctx.error(at, "expected a colour as \"#RRGGBB\" or \"#RRGGBBAA\"");
        float ch[4] = {0, 0, 0, 1};
        // i steps over pairs of digits after the '#'. In "#FF8000" i is 0, 2 and 4, giving 255,
        // 128 and 0, so red is 1, green about 0.502 and blue 0; alpha keeps its 1 as there is no
        // fourth pair.
        for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
            unsigned value = 0;
            const char* first = s.data() + i + 1;
            const auto [ptr, ec] = std::from_chars(first, first + 2, value, 16);
            // The end pointer matters too: for "1g" from_chars succeeds after one digit, and only
            // ptr shows that the pair was not used up.
            if (ec != std::errc() || ptr != first + 2)
                return ctx.error(at, "bad hexadecimal digits in colour '" + s + "'");
            ch[i / 2] = static_cast<float>(value) / 255.0f;
        }
        out = Color(ch[0], ch[1], ch[2], ch[3]);
        return;
    }
    static const char* const names[] = {"r", "g", "b", "a"};
    // An array of three means an opaque colour, while an object without "a" keeps the present
    // alpha.
    float ch[4] = {out.r, out.g, out.b, j.is_array() ? 1.0f : out.a};
    // readVec returns nothing, so a grown problem count is the sign of failure. Without this check
    // a bad array would still set alpha to 1 through ch.
    const std::size_t before = ctx.problems.size();
    readVec(ch, 4, j, at, ctx, "colour", names, 3);
    if (ctx.problems.size() != before) return;
    out = Color(ch[0], ch[1], ch[2], ch[3]);
}

std::string typeNameOrRaw(const TypeRegistry& registry, std::type_index type) {
    return registry.nameOf(type);
}

// Pairs a component with its description and with the address its fields expect, which
// fromTrackable supplies. A null or unregistered component gives an empty Reflected, which lookups
// treat as having nothing to look in.
Reflected derefComponent(const TypeRegistry& registry, Component* c) {
    if (c == nullptr) return {};
    const TypeInfo* t = registry.typeOf(*c);
    if (t == nullptr || t->fromTrackable == nullptr) return {};
    return {t, t->fromTrackable(*c)};
}

void Vec2Type::read(void* v, const Json& j, const JsonPointer& at, ReadContext& ctx) const {
    static const char* const names[] = {"x", "y"};
    auto& out = *static_cast<Vec2*>(v);
    float xy[2] = {out.x, out.y};
    // The array form needs both numbers, but an object such as {"x": 5} changes x alone.
    readVec(xy, 2, j, at, ctx, "2D vector", names, 2);
    out = {xy[0], xy[1]};
}

Json Vec2Type::write(const void* v, const WriteContext&) const {
    const auto& p = *static_cast<const Vec2*>(v);
    return Json::array({p.x, p.y});
}

void Vec3Type::read(void* v, const Json& j, const JsonPointer& at, ReadContext& ctx) const {
    static const char* const names[] = {"x", "y", "z"};
    auto& out = *static_cast<Vec3*>(v);
    // [x, y] leaves z at 0: most positions of a 2D game are written that way.
    float xyz[3] = {out.x, out.y, j.is_array() ? 0.0f : out.z};
    readVec(xyz, 3, j, at, ctx, "3D vector", names, 2);
    out = {xyz[0], xyz[1], xyz[2]};
}

Json Vec3Type::write(const void* v, const WriteContext&) const {
    const auto& p = *static_cast<const Vec3*>(v);
    // z is written even when it is 0, so a position read as [x, y] comes back with three numbers.
    return Json::array({p.x, p.y, p.z});
}

Json ColorType::write(const void* v, const WriteContext&) const {
    const auto& c = *static_cast<const Color*>(v);
    // Written as floats rather than "#RRGGBBAA", which would round each channel to 8 bits and cut
    // off values outside 0 to 1.
    return Json::array({c.r, c.g, c.b, c.a});
}

void BoolListType::read(void* v, const Json& j, const JsonPointer& at, ReadContext& ctx) const {
    if (!j.is_array()) return ctx.error(at, "expected a list, got " + jsonKind(j));
    // Filled apart from the target, so one wrong entry leaves the old list whole.
    std::vector<bool> out(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_boolean())
            return ctx.error(at / i, "expected true or false, got " + jsonKind(j[i]));
        out[i] = j[i].get<bool>();
    }
    *static_cast<std::vector<bool>*>(v) = std::move(out);
}

Json BoolListType::write(const void* v, const WriteContext&) const {
    Json out = Json::array();
    for (bool b : *static_cast<const std::vector<bool>*>(v)) out.push_back(b);
    return out;
}

void ObjectRefType::read(void* v, const Json& j, const JsonPointer& at, ReadContext& ctx) const {
    auto& h = *static_cast<Handle<GameObject>*>(v);
    // null is a valid value meaning no object, and clears the handle at once.
    if (j.is_null()) {
        h = nullptr;
        return;
    }
    if (!j.is_string())
        return ctx.error(at, "expected a path to a scene object, got " + jsonKind(j));
    if (ctx.refs == nullptr)
        return ctx.error(at, "references to scene objects are allowed only in scenes");
    // The path is not looked up here: ctx.refs receives it with the handle's address and the place
    // to name in messages.
    ctx.refs->objectRef(j.get<std::string>(), &h, at);
}

Json ObjectRefType::write(const void* v, const WriteContext&) const {
    // A handle whose object is gone is written as null, just like one that was never set.
    const GameObject* o = static_cast<const Handle<GameObject>*>(v)->get();
    if (o == nullptr) return nullptr;
    return scenePathOf(*o);
}

// Reads a binding in three stages: collect the members, check the names and argument against the
// registry, then pass it to ctx.refs. An early return can leave b partly filled but never passed
// on.
void readBinding(MethodBinding& b, const Json& j, const JsonPointer& at, ReadContext& ctx) {
    if (!j.is_object())
        return ctx.error(at,
                         "expected a method binding {\"target\", \"component\", \"method\"}, got " +
                             jsonKind(j));
    // Starting afresh drops any earlier argument or receiver, which would otherwise survive when
    // the JSON omits that member.
    b = MethodBinding{};
    // Member faults only clear this flag, so several wrong members are all reported in one pass;
    // the later checks would make little sense on incomplete data and are skipped.
    bool ok = true;
    for (const auto& [key, value] : j.items()) {
        if (key == "target" || key == "component" || key == "method") {
            if (!value.is_string()) {
                ctx.error(at / key, "expected a string, got " + jsonKind(value));
                ok = false;
                continue;
            }
            const auto& s = value.get_ref<const std::string&>();
            if (key == "target")
                b.targetPath = s;
            else if (key == "component")
                b.component = s;
            else
                b.method = s;
        } else if (key == "arg") {
            switch (value.type()) {
                case Json::value_t::boolean:
                    b.arg = value.get<bool>();
                    break;
                case Json::value_t::number_integer:
                case Json::value_t::number_unsigned:
                    // The library stores integers as signed or unsigned 64-bit values, so each
                    // kind is compared in its own type before narrowing to int. 2147483647 passes
                    // and 2147483648 is refused; at the low end -2147483648 still passes.
                    if (value.is_number_unsigned()
                            ? value.get<std::uint64_t>() > 0x7fffffffu
                            : (value.get<std::int64_t>() > 0x7fffffff ||
                               value.get<std::int64_t>() < -0x7fffffff - 1)) {
                        ctx.error(at / key, "integer argument out of range");
                        ok = false;
                    } else {
                        b.arg = static_cast<int>(value.get<std::int64_t>());
                    }
                    break;
                case Json::value_t::number_float:
                    b.arg = value.get<float>();
                    break;
                case Json::value_t::string:
                    b.arg = value.get<std::string>();
                    break;
                default:
                    ctx.error(at / key, "a method argument is a bool, a number or a string, got " +
                                            jsonKind(value));
                    ok = false;
            }
        } else {
            ctx.error(at / key,
                      "unknown member of a method binding (target, component, method, arg)");
            ok = false;
        }
    }
    if (!ok) return;
    if (b.targetPath.empty()) return ctx.error(at, "method binding without \"target\"");
    if (b.method.empty()) return ctx.error(at, "method binding without \"method\"");

    // Choose the method now so that a wrong name or argument is found without running the scene.
    const bool onObject = b.component.empty() || b.component == "GameObject";
    if (onObject) {
        if (b.method != "SetActive")
            return ctx.error(at / "method",
                             "a scene object offers only SetActive(bool), not '" + b.method + "'");
        // No conversion is tried here: an "arg" of 1 is refused, as is a missing one.
        if (!std::holds_alternative<bool>(b.arg))
            return ctx.error(at, "SetActive takes a bool \"arg\"");
    } else {
        const TypeInfo* type = ctx.registry.find(b.component);
        // The registry also holds types in other roles, and those can't be the target of a
        // binding; the suggestions are filtered in the same way.
        if (type == nullptr || type->role != TypeRole::Component) {
            std::vector<std::string> names;
            for (const auto& t : ctx.registry.types())
                if (t->role == TypeRole::Component) names.push_back(t->name);
            return ctx.error(at / "component", "unknown component type " + quoteName(b.component) +
                                                   suggestName(b.component, names));
        }
        if (!type->hasMethod(b.method)) {
            std::vector<std::string> names;
            for (const auto& m : type->methods) names.push_back(m.name);
            return ctx.error(at / "method", type->name + " has no bindable method " +
                                                quoteName(b.method) + suggestName(b.method, names));
        }
        // An integer is also a fine float argument.
        if (type->method(b.method, b.arg.index()) == nullptr) {
            // Index 3 is float in MethodArg. With "arg": 2 for a method that takes only a float,
            // the lookup at index 2 fails, the one at 3 succeeds, and the argument becomes 2.0f.
            // An int overload would have matched first, and 2.5 is never turned into an int.
            if (const int* i = std::get_if<int>(&b.arg); i && type->method(b.method, 3)) {
                b.arg = static_cast<float>(*i);
            } else {
                std::string takes;
                // Lists what each overload of the name accepts, for example "a bool or a string".
                for (const auto& m : type->methods)
                    if (m.name == b.method)
                        takes += (takes.empty() ? "" : " or ") + std::string(methodArgName(m.arg));
                return ctx.error(at, type->name + "." + b.method + " takes " + takes + ", given " +
                                         std::string(methodArgName(b.arg.index())));
            }
        }
    }
    // Checked last, so that wrong names are reported even in a document where bindings are not
    // allowed.
    if (ctx.refs == nullptr) return ctx.error(at, "method bindings are allowed only in scenes");
    ctx.refs->bindingRef(&b, at);
}

// Writes the authored names, not the live receiver, so an unbound binding survives saving. An
// empty component and a missing argument are left out, as readBinding takes their absence to mean
// the same.
Json writeBinding(const MethodBinding& b) {
    Json out = Json::object();
    out["target"] = b.targetPath;
    if (!b.component.empty()) out["component"] = b.component;
    out["method"] = b.method;
    std::visit(
        [&out](const auto& v) {
            // monostate has no JSON form, so the assignment must not even be compiled for it.
            if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                out["arg"] = v;
        },
        b.arg);
    return out;
}

void BindingType::read(void* v, const Json& j, const JsonPointer& at, ReadContext& ctx) const {
    readBinding(*static_cast<MethodBinding*>(v), j, at, ctx);
}

}  // namespace detail

void readField(const FieldInfo& field, void* instance, const Json& value, const JsonPointer& at,
               ReadContext& ctx) {
    void* slot = field.address(instance);
    field.type->read(slot, value, at, ctx);
    if (!field.words || ctx.root == nullptr) return;
    auto translate = [&](void* value, const JsonPointer& where) {
        auto& text = *static_cast<std::string*>(value);
        if (text.empty()) return;
        const std::string id = wordsId(ctx.file, *ctx.root, where);
        Words::record(id, text, ctx.file);
        text = Words::get(id, text);
    };
    if (field.type->kind == ValueKind::String) {
        translate(slot, at);
    } else if (field.type->kind == ValueKind::List && field.type->elementType() != nullptr &&
               field.type->elementType()->kind == ValueKind::String) {
        // A list of texts: each by its place in the list.
        for (std::size_t i = 0; i < field.type->size(slot); ++i)
            translate(field.type->element(slot, i), at / i);
    }
}

// Goes by the members present in the JSON, so a field it does not mention keeps its current value.
// instance must be an object of exactly the type described, as the field addresses are worked out
// from it. Keys in reserved are passed over without a message.
void readFields(const TypeInfo& type, void* instance, const Json& j, const JsonPointer& at,
                ReadContext& ctx, std::span<const std::string_view> reserved) {
    for (const auto& [key, value] : j.items()) {
        if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) continue;
        const FieldInfo* f = type.field(key);
        if (f == nullptr) {
            std::vector<std::string> names;
            for (const auto& fi : type.fields) names.push_back(fi.name);
            ctx.error(at / key, "unknown field " + detail::quoteName(key) + " of " + type.name +
                                    detail::suggestName(key, names));
            // Carries on after an unknown key, so every misspelt field is reported in one run.
            continue;
        }
        readField(*f, instance, value, at / key, ctx);
    }
}

Json writeFields(const TypeInfo& type, const void* instance, const WriteContext& ctx) {
    Json out = Json::object();
    // address() takes a mutable pointer because reading uses it too; write receives the result as
    // const.
    auto* self = const_cast<void*>(instance);
    for (const auto& f : type.fields) out[f.name] = f.type->write(f.address(self), ctx);
    return out;
}

// Puts "type" first, then "enabled" only when it is false, then the fields. A component whose
// class is not registered is written under its nearest registered base; if there is none, the
// result is null.
Json writeComponent(const Component& component, const WriteContext& ctx) {
    const TypeInfo* type = ctx.registry.typeOf(component);
    if (type == nullptr) return nullptr;
    Json out = Json::object();
    out["type"] = type->name;
    if (!component.enabled()) out["enabled"] = false;
    // The fields need the address of the described class, which may differ from that of the
    // Component part, hence fromTrackable.
    const Json fields =
        writeFields(*type, type->fromTrackable(const_cast<Component&>(component)), ctx);
    for (const auto& [k, v] : fields.items()) out[k] = v;
    return out;
}

// Climbs from the object to its root and then writes the names in reverse: Door inside Room gives
// "/Room/Door".
std::string scenePathOf(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) chain.push_back(o);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        out += '/';
        out += (*it)->name();
    }
    return out;
}

// --- Field paths -------------------------------------------------------------------------------

std::optional<FieldValue> lookupField(const TypeRegistry& registry, Reflected root,
                                      std::string_view path, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<FieldValue> {
        if (error != nullptr) *error = std::move(why);
        return std::nullopt;
    };
    if (!root) return fail("nothing to look in");
    if (path.empty()) return fail("empty field path");

    // Where the walk has got to; empty until the first name is read. For "items[2].name" it
    // becomes the list, then its third entry, then that entry's name. It holds a raw pointer into
    // the live object, so the result is good only while that object and its lists stay as they
    // are.
    std::optional<FieldValue> current;
    std::string walked;  // for messages
    std::size_t i = 0;
    while (i < path.size()) {
        if (path[i] == '[') {
            if (!current) return fail("a field path starts with a field name");
            const std::size_t close = path.find(']', i);
            if (close == std::string_view::npos)
                return fail("missing ']' in '" + std::string(path) + "'");
            std::size_t index = 0;
            const auto digits = path.substr(i + 1, close - i - 1);
            const auto [p, ec] =
                std::from_chars(digits.data(), digits.data() + digits.size(), index);
            // All the text between the brackets must be digits: "[]", "[-1]" and "[2x]" stop here,
            // and so does a number too large for size_t.
            if (digits.empty() || ec != std::errc() || p != digits.data() + digits.size())
                return fail("bad index '" + std::string(digits) + "'");
            // A null elementType marks a value that is not a list, so size() and element() are not
            // called on it.
            if (current->type->elementType() == nullptr)
                return fail("'" + walked + "' is not a list");
            const std::size_t n = current->type->size(current->ptr);
            // Must come before element(), which is handed the index as it is.
            if (index >= n)
                return fail("index " + std::to_string(index) + " is out of range: '" + walked +
                            "' has " + std::to_string(n) + " entries");
            current = FieldValue{current->type->elementType(),
                                 current->type->element(current->ptr, index)};
            walked += "[" + std::string(digits) + "]";
            i = close + 1;
            continue;
        }
        if (path[i] == '.') {
            if (!current) return fail("a field path starts with a field name");
            ++i;
        }
        std::size_t end = i;
        while (end < path.size() && path[end] != '.' && path[end] != '[') ++end;
        const std::string_view name = path.substr(i, end - i);
        // Catches both "a..b" and a trailing dot as in "a.", where i already stands at the end of
        // the path.
        if (name.empty()) return fail("empty field name in '" + std::string(path) + "'");

        // The first name is looked up in root. Later ones need the current value opened by deref,
        // which may lead through a reference into another object, so one path can cross several
        // objects.
        Reflected owner = root;
        if (current) {
            owner = current->type->deref(registry, current->ptr);
            if (!owner) {
                const auto kind = current->type->kind;
                // For a reference, an empty deref is reported as pointing at nothing; other kinds,
                // such as a plain number, simply have no members.
                if (kind == ValueKind::ComponentRef || kind == ValueKind::AssetRef ||
                    kind == ValueKind::ObjectRef)
                    return fail("'" + walked + "' is none");
                return fail("'" + walked + "' has no fields");
            }
        }
        const FieldInfo* f = owner.type->field(name);
        if (f == nullptr)
            return fail("no field '" + std::string(name) + "' in " + owner.type->name);
        current = FieldValue{f->type, f->address(owner.ptr)};
        if (!walked.empty()) walked += '.';
        walked += name;
        i = end;
    }
    return current;
}

std::optional<FieldValue> lookupField(const TypeRegistry& registry, Component& component,
                                      std::string_view path, std::string* error) {
    // Starts from the component's most derived registered type, so the path can name fields
    // described there even though the caller holds a Component.
    const Reflected root = detail::derefComponent(registry, &component);
    if (!root) {
        if (error != nullptr) *error = "the component's type is not registered";
        return std::nullopt;
    }
    return lookupField(registry, root, path, error);
}

}  // namespace engine
