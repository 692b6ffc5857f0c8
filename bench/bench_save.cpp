// A save of a large record, from the request to the file on disk, next to a plain write and
// rename of the same number of bytes: what the serialising, encryption, flushing and the
// last-good copy cost on top of the bytes themselves.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/world.hpp"
#include "engine/platform/data_dir.hpp"
#include "engine/platform/secure_file_store.hpp"
#include "game/data/PlayerDataXml.hpp"
#include "game/data/TheDataManager.hpp"

namespace {

using game::TheDataManager;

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

void FillLargeRecord(game::ThePlayerData& d) {
    d.iPlayingTime = 40;
    // What Init gives a first-time player, so both benchmarks write the same bytes.
    d.strPLAYER_NAME = "PLAYER NAME";
    d.strPlayerCountry = "vietnam";
    for (int i = 0; i < 500; ++i) {
        (i % 2 ? d.ListPlayerCollectionItem : d.ListPlayerUsedItem)
            .push_back("item_" + std::to_string(i));
    }
    for (int i = 0; i < 100; ++i) {
        d.thisTheStatusOfPuzzles.ListUnlockedPuzzleID.push_back("puzzle_" + std::to_string(i));
    }
    for (int i = 0; i < 200; ++i) {
        d.thisUnlockedRoomManager.Add("Room_" + std::to_string(i));
        d.thisRoomChacterPos.SetCharacterPos(i, {i * 0.37f, -1.25f - i});
    }
    for (int i = 0; i < 300; ++i) {
        d.thisTheShowedHint.AddToShowedList("hint_" + std::to_string(i));
    }
}

void BM_SaveLargeRecordRequestToDisk(benchmark::State& state) {
    spdlog::set_level(spdlog::level::warn);
    ScratchDir dir;
    engine::World world;
    auto& manager = world.createObject("TheDataManager").addComponent<TheDataManager>();
    world.step();  // start: load
    world.step();  // the first save after loading
    FillLargeRecord(manager.PLAYER_DATA);

    for (auto _ : state) {
        manager.Save();
        world.step();  // the write happens in the frame after the request
    }
    const auto bytes = std::filesystem::file_size(dir.path() / "playerdata1");
    state.counters["file_bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SaveLargeRecordRequestToDisk)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same number of bytes, written to a temporary file and renamed into place: the floor any
// save stands on. With the argument 1 the file is flushed before the rename, to show what
// flushing alone costs on this disk.
void BM_PlainWriteAndRenameSameBytes(benchmark::State& state) {
    const bool flush = state.range(0) != 0;
    ScratchDir dir;
    game::ThePlayerData d;
    FillLargeRecord(d);
    const std::string bytes(
        engine::SecureFileStore::seal("playerdata1", game::PlayerDataXml::Write(d)).size(), 'x');
    const auto temp = dir.path() / "plain.tmp";
    const auto target = dir.path() / "plain";

    for (auto _ : state) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0) {
            state.SkipWithError("cannot create the file");
            break;
        }
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        if (flush) ::fsync(fd);
        ::close(fd);
        std::rename(temp.c_str(), target.c_str());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_PlainWriteAndRenameSameBytes)
    ->ArgName("flush")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
