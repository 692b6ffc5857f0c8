// Decoding a room's background, the largest pictures of the house (3840 × 1080 RGBA): what
// the first visit of a room pays before its texture is made, and what a later ask for its
// pixels pays again once the texture holds them and the decoded copy has gone.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/scene/assets.hpp"
#include "engine/scene/media_decode.hpp"

namespace {

void BM_DecodeRoomBackground(benchmark::State& state, const char* room) {
    const std::string file = (engine::contentDir() / "art/rooms" / room).string();
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    int width = 0, height = 0;
    std::string error;
    for (auto _ : state) {
        engine::PixelBuffer pixels;
        if (!engine::decodeImage(bytes, width, height, pixels, error)) {
            state.SkipWithError((file + ": " + error).c_str());
            return;
        }
        benchmark::DoNotOptimize(pixels.data());
    }
    state.counters["width"] = width;
    state.counters["height"] = height;
    state.counters["file_kB"] = static_cast<double>(bytes.size()) / 1000.0;
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(width) * height * 4);
}

// The busiest picture and the plainest one.
BENCHMARK_CAPTURE(BM_DecodeRoomBackground, nursery, "nursery.png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeRoomBackground, cellar, "cellar.png")->Unit(benchmark::kMillisecond);

}  // namespace
