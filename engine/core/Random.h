#pragma once
// The one seedable source of random numbers, so a run can be replayed.
//
// The generator (64-bit Mersenne Twister) is fixed by the C++ standard, but the
// standard distributions are not: libstdc++ and libc++ turn the same bits into
// different numbers. The ranges below are built on the raw bits alone, so a
// seed gives the same numbers with every standard library.
#include <cstdint>
#include <random>

namespace eng {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 5489u) : seed_(seed), gen_(seed) {}
    void Seed(uint64_t seed) {
        seed_ = seed;
        gen_.seed(seed);
    }
    // A source of its own on stream `stream` of this one's seed: a part of the
    // game that draws from its own stream gets the same numbers however many
    // were drawn before it (however its stage was reached).
    RandomSource Stream(uint64_t stream) const { return RandomSource(seed_ + stream); }

    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
        return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(Below(span)));
    }
    // Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive) {
        if (maxInclusive <= minInclusive) return minInclusive;
        return minInclusive + (maxInclusive - minInclusive) * value();
    }
    // In [0, 1], both ends included, in steps of 2^-24 (a float's precision).
    float value() { return static_cast<float>(Below(kSteps + 1)) / static_cast<float>(kSteps); }

private:
    static constexpr uint64_t kSteps = uint64_t{1} << 24;

    // Uniform in [0, n) for n > 0: draws that fall in the short last stretch
    // of the 64-bit range are redrawn, so no value is favoured.
    uint64_t Below(uint64_t n) {
        const uint64_t limit = (0 - n) % n;  // 2^64 mod n
        for (;;) {
            const uint64_t r = gen_();
            if (r >= limit) return r % n;
        }
    }

    uint64_t seed_;
    std::mt19937_64 gen_;
};

}  // namespace eng
