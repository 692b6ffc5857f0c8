// A save, from the request to the file on disk, against a plain atomic write of the same
// number of bytes (temporary file, write, flush, rename), alternating in one loop so that both
// see the same disk: the "ratio" counter is what the serialising, encryption, the last good
// copy and the folder flush cost on top of the bytes; "durable_ratio" compares with the plain
// write plus the folder flush, which a save needs to survive a power cut. Records of about 8 KB,
// 70 KB and 1 MB.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/world.hpp"
#include "engine/platform/data_dir.hpp"
#include "engine/platform/secure_file_store.hpp"
#include "game/data/PlayerDataXml.hpp"
#include "game/data/TheDataManager.hpp"

namespace {

using game::TheDataManager;
using Clock = std::chrono::steady_clock;

// A scratch data folder beside the system temp folder, removed at the end.
class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "oldhouse-bench-XXXXXX");
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
        engine::setDataDir(path_);
    }
    ~ScratchDir() {
        engine::setDataDir({});
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// A record with `units` entries in each kind of list, as long play would leave it.
void FillRecord(game::ThePlayerData& d, int units) {
    d.iPlayingTime = 40;
    // What Init gives a first-time player, so that loading it back changes nothing.
    d.strPLAYER_NAME = "PLAYER NAME";
    d.strPlayerCountry = "vietnam";
    for (int i = 0; i < units; ++i) {
        const std::string n = std::to_string(i);
        d.ListPlayerCollectionItem.push_back("item_" + n);
        d.ListPlayerUsedItem.push_back("used_item_" + n);
        d.thisTheStatusOfPuzzles.ListUnlockedPuzzleID.push_back("puzzle_" + n);
        d.thisUnlockedRoomManager.ListUnlockedRoom.push_back("Room_" + n);
        d.thisRoomChacterPos.LIST_POS.push_back({i, {i * 0.37f, -1.25f - i}});
        d.thisTheShowedHint.LIST_SHOWED_HINT.push_back("hint_" + n);
    }
}

std::size_t SealedSize(int units) {
    game::ThePlayerData d;
    FillRecord(d, units);
    return engine::SecureFileStore::seal("playerdata1", game::PlayerDataXml::Write(d)).size();
}

// The number of units whose sealed record is about `bytes` long.
int UnitsFor(std::size_t bytes) {
    const std::size_t per100 = SealedSize(100) - SealedSize(0);
    const std::size_t base = SealedSize(0);
    return bytes <= base ? 0 : static_cast<int>((bytes - base) * 100 / per100);
}

bool PlainAtomicWrite(const std::filesystem::path& target, const std::string& bytes) {
    const std::filesystem::path temp = target.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool written =
        ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    const bool flushed = ::fsync(fd) == 0;
    ::close(fd);
    return written && flushed && std::rename(temp.c_str(), target.c_str()) == 0;
}

// The plain write made durable as a save is: its folder flushed too, so that the rename itself
// survives a power cut.
bool PlainDurableWrite(const std::filesystem::path& target, const std::string& bytes) {
    if (!PlainAtomicWrite(target, bytes)) return false;
    const int fd = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool flushed = ::fsync(fd) == 0;
    ::close(fd);
    return flushed;
}

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_SaveAgainstPlainAtomicWrite(benchmark::State& state) {
    spdlog::set_level(spdlog::level::warn);
    ScratchDir dir;
    engine::World world;
    auto& manager = world.createObject("TheDataManager").addComponent<TheDataManager>();
    world.step();  // start: load
    world.step();  // the first save after loading
    FillRecord(manager.PLAYER_DATA, UnitsFor(static_cast<std::size_t>(state.range(0))));
    manager.Save();
    world.step();
    manager.AwaitWrites();
    const auto bytes = std::filesystem::file_size(dir.path() / "playerdata1");
    const std::string plain(bytes, 'x');

    double save_total = 0, plain_total = 0, durable_total = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (!PlainAtomicWrite(dir.path() / "plain", plain)) {
            state.SkipWithError("the plain write failed");
            break;
        }
        const auto t1 = Clock::now();
        manager.Save();
        world.step();           // the record is sealed in the frame after the request
        manager.AwaitWrites();  // and written on the save thread
        const auto t2 = Clock::now();
        if (!PlainDurableWrite(dir.path() / "durable", plain)) {
            state.SkipWithError("the durable plain write failed");
            break;
        }
        const auto t3 = Clock::now();
        plain_total += Seconds(t1 - t0);
        save_total += Seconds(t2 - t1);
        durable_total += Seconds(t3 - t2);
        state.SetIterationTime(Seconds(t2 - t1));
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["file_bytes"] = static_cast<double>(bytes);
    state.counters["save_us"] = save_total / n * 1e6;
    state.counters["plain_us"] = plain_total / n * 1e6;
    state.counters["ratio"] = plain_total > 0 ? save_total / plain_total : 0;
    state.counters["durable_ratio"] = durable_total > 0 ? save_total / durable_total : 0;
}
BENCHMARK(BM_SaveAgainstPlainAtomicWrite)
    ->ArgName("bytes")
    ->Arg(8 << 10)
    ->Arg(70 << 10)
    ->Arg(1 << 20)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The frames that ask for a save and write it, as the main thread sees them: the write itself
// goes on elsewhere, and is let finish between iterations without being timed. "frame_max_us"
// is the longest frame seen.
void BM_SaveFrame(benchmark::State& state) {
    spdlog::set_level(spdlog::level::warn);
    ScratchDir dir;
    engine::World world;
    auto& manager = world.createObject("TheDataManager").addComponent<TheDataManager>();
    world.step();
    world.step();
    FillRecord(manager.PLAYER_DATA, UnitsFor(static_cast<std::size_t>(state.range(0))));
    double longest = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        manager.Save();
        world.step();  // the frame that asks
        world.step();  // the frame the record is serialised in
        const auto t1 = Clock::now();
        longest = std::max(longest, Seconds(t1 - t0));
        state.SetIterationTime(Seconds(t1 - t0));
        manager.AwaitWrites();  // not timed: the disk, on the save thread
    }
    state.counters["frame_max_us"] = longest * 1e6;
}
// A fixed count: each iteration also waits, untimed, for a flushed write.
BENCHMARK(BM_SaveFrame)
    ->ArgName("bytes")
    ->Arg(8 << 10)
    ->Arg(70 << 10)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Serialising and sealing alone, in memory: the time per byte stays flat as records grow.
void BM_SerialiseAndSeal(benchmark::State& state) {
    ScratchDir dir;  // the installation key is made there, not in the player's folder
    game::ThePlayerData d;
    FillRecord(d, UnitsFor(static_cast<std::size_t>(state.range(0))));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string sealed =
            engine::SecureFileStore::seal("playerdata1", game::PlayerDataXml::Write(d));
        bytes = sealed.size();
        benchmark::DoNotOptimize(sealed.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SerialiseAndSeal)
    ->ArgName("bytes")
    ->Arg(8 << 10)
    ->Arg(70 << 10)
    ->Arg(300 << 10)
    ->Arg(1 << 20)
    ->Arg(4 << 20)
    ->Unit(benchmark::kMicrosecond);

// The document alone, written and read back: where one description of the fields serves
// both directions, this shows what it costs each.
void BM_WriteDocument(benchmark::State& state) {
    ScratchDir dir;
    game::ThePlayerData d;
    FillRecord(d, UnitsFor(static_cast<std::size_t>(state.range(0))));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string xml = game::PlayerDataXml::Write(d);
        bytes = xml.size();
        benchmark::DoNotOptimize(xml.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_WriteDocument)
    ->ArgName("bytes")
    ->Arg(8 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMicrosecond);

void BM_ReadDocument(benchmark::State& state) {
    ScratchDir dir;
    game::ThePlayerData d;
    FillRecord(d, UnitsFor(static_cast<std::size_t>(state.range(0))));
    const std::string xml = game::PlayerDataXml::Write(d);
    for (auto _ : state) {
        auto back = game::PlayerDataXml::Read(xml);
        benchmark::DoNotOptimize(back);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xml.size()));
}
BENCHMARK(BM_ReadDocument)
    ->ArgName("bytes")
    ->Arg(8 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
