// Feeds arbitrary bytes to the scene parser: parse, template expansion, field reading,
// reference checks and, for scenes that pass, building into a world and one frame.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "engine/core/world.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/engine_types.hpp"
#include "engine/scene/reflect.hpp"
#include "engine/scene/scene_loader.hpp"

namespace {

enum class Kind { a = 0, b = 1 };

// A plain record, not a component: it sits inside other fields, alone in cell and two lists deep
// in grid, and itself holds a list of handles.
struct Cell {
    int iValue = 0;
    std::vector<engine::Handle<engine::GameObject>> LIST_OBJ;
    static void Reflect(engine::TypeBuilder<Cell>& t) {
        t.field("iValue", &Cell::iValue).field("LIST_OBJ", &Cell::LIST_OBJ);
    }
};

// A component with a field of every kind, so that the fuzzer reaches every reader.
class Everything : public engine::ComponentT<Everything> {
  public:
    int i = 0;
    float f = 0;
    bool b = false;
    std::string s;
    Kind e = Kind::a;
    engine::Vec2 v2;
    engine::Vec3 v3;
    engine::Color c;
    std::vector<int> list;
    std::array<float, 2> arr{};
    std::vector<bool> flags;
    Cell cell;
    std::vector<std::vector<Cell>> grid;
    engine::Handle<engine::GameObject> obj;
    engine::Handle<Everything> other;
    engine::Handle<engine::Transform> tran;
    engine::Handle<engine::TextAsset> text;
    engine::MethodBinding call;
    std::vector<engine::MethodBinding> calls;
    int pings = 0;
    void Ping() { ++pings; }
    // Takes one argument where Ping takes none, so bindings can be tried with and without a value.
    void Set(int v) { i = v; }
    // Runs the bindings read into calls, so they are invoked and not just parsed; call is read but
    // not invoked here.
    void Awake() override { engine::invokeAll(calls); }

    static void Reflect(engine::TypeBuilder<Everything>& t) {
        t.field("i", &Everything::i)
            .field("f", &Everything::f)
            .field("b", &Everything::b)
            .field("s", &Everything::s)
            .field("e", &Everything::e)
            .field("v2", &Everything::v2)
            .field("v3", &Everything::v3)
            .field("c", &Everything::c)
            .field("list", &Everything::list)
            .field("arr", &Everything::arr)
            .field("flags", &Everything::flags)
            .field("cell", &Everything::cell)
            .field("grid", &Everything::grid)
            .field("obj", &Everything::obj)
            .field("other", &Everything::other)
            .field("tran", &Everything::tran)
            .field("text", &Everything::text)
            .field("call", &Everything::call)
            .field("calls", &Everything::calls)
            .method("Ping", &Everything::Ping)
            .method("Set", &Everything::Set);
    }
};

// Adds no fields, so whatever a scene sets on it has to be found through Everything.
class Derived : public engine::ComponentT<Derived, Everything> {
  public:
    static void Reflect(engine::TypeBuilder<Derived>&) {}
};

// Holds what outlives a single input: the registry, a small content folder on disk and the loader
// that reads from it. Members are destroyed in reverse order, so the loader goes before the assets
// and registry it was built from.
struct Fixture {
    std::filesystem::path root;
    engine::TypeRegistry registry;
    std::unique_ptr<engine::Assets> assets;
    std::unique_ptr<engine::SceneLoader> loader;

    Fixture() {
        spdlog::set_level(spdlog::level::off);
        root = std::filesystem::temp_directory_path() / "oldhouse-fuzz-content";
        std::filesystem::create_directories(root / "templates");
        std::filesystem::create_directories(root / "texts");
        // The temporary stream closes at the end of the statement, so each file is closed before
        // the loader is made.
        auto write = [this](const char* path, const char* text) {
            std::ofstream(root / path) << text;
        };
        write(
            "templates/t.template.json",
            R"({"name": "T", "components": [{"type": "Everything", "obj": "K"}], "children": [{"name": "K"}]})");
        // This template is b, and b holds a as a child: a loop that expansion has to notice, as
        // following it would never end.
        write("templates/a.template.json", R"({"template": "templates/b.template.json"})");
        write("templates/b.template.json",
              R"({"name": "B", "children": [{"template": "templates/a.template.json"}]})");
        write("texts/x.txt", "text");
        engine::RegisterEngineTypes(registry);
        registry.enumeration<Kind>("Kind", {{"a", Kind::a}, {"b", Kind::b}});
        registry.record<Cell>("Cell");
        registry.component<Everything>("Everything");
        registry.component<Derived, Everything>("Derived");
        assets = std::make_unique<engine::Assets>(registry, root);
        loader = std::make_unique<engine::SceneLoader>(registry, *assets);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first call and kept, so the files are written once per process and not for each
    // input.
    static Fixture fx;
    engine::Problems problems;
    // Passing the size keeps zero bytes in the input, which would cut a plain C string short.
    auto prepared = fx.loader->prepareText(std::string(reinterpret_cast<const char*>(data), size),
                                           "fuzz.scene.json", problems);
    // The text is thrown away; the call runs the formatting on messages that came from odd input.
    for (const auto& p : problems.list()) (void)p.format();
    if (prepared) {
        // Each accepted input gets a new world, gone at the end of the block, so its objects do
        // not carry over to the next.
        engine::World world;
        fx.loader->build(world, *prepared, "Fuzz", false);
        world.step();
    }
    return 0;
}
