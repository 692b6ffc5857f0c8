#include "engine/platform/safe_value.hpp"

#include <random>

namespace engine {

namespace {

std::uint64_t splitmix(std::uint64_t& state) noexcept {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Applies the key stream of `seed`; applying it twice gives the text back.
void apply_stream(std::uint64_t seed, std::string& text) noexcept {
    std::uint64_t state = seed;
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i % 8 == 0) word = splitmix(state);
        text[i] = static_cast<char>(static_cast<unsigned char>(text[i]) ^
                                    static_cast<unsigned char>(word >> (8 * (i % 8))));
    }
}

}  // namespace

namespace detail {
std::uint64_t next_mask() noexcept {
    // Disguise, not secrecy: a per-thread generator seeded once from the system is enough.
    thread_local std::uint64_t state = [] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }();
    return splitmix(state);
}
}  // namespace detail

std::string SafeString::get() const {
    std::string text = masked_;
    apply_stream(seed_, text);
    return text;
}

void SafeString::set(std::string_view value) {
    seed_ = detail::next_mask();
    masked_.assign(value);
    apply_stream(seed_, masked_);
}

}  // namespace engine
