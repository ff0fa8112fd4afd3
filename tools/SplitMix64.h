#pragma once

#include <cstdint>

namespace spravka::tools {

// A small generator whose output is the same on every platform and library, unlike the standard distributions:
// the demo directory of a seed must be the same file everywhere.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    // Uniform in [0, bound); the rejection keeps small bounds free of modulo bias.
    std::uint64_t below(std::uint64_t bound) {
        const std::uint64_t threshold = (0 - bound) % bound;
        for (;;) {
            std::uint64_t value = next();
            if (value >= threshold) return value % bound;
        }
    }

    // Uniform in [low, high].
    int between(int low, int high) { return low + int(below(std::uint64_t(high - low) + 1)); }

    bool percent(int chance) { return below(100) < std::uint64_t(chance); }

    // A seed of its own for each (seed, item, stream), so that an item's values do not depend on the items before it.
    static std::uint64_t seedFor(std::uint64_t seed, std::uint64_t item, std::uint64_t stream = 0) {
        SplitMix64 mixer(seed ^ (item * 0xD1B54A32D192ED03u) ^ (stream * 0x8CB92BA72F3D8DD7u));
        mixer.next();
        return mixer.next();
    }

private:
    std::uint64_t state_;
};

}  // namespace spravka::tools
