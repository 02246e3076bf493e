#pragma once
// The one seedable source of random numbers, so a run can be replayed.
#include <cstdint>
#include <random>

namespace eng {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 5489u) : gen_(seed) {}
    void Seed(uint64_t seed) { gen_.seed(seed); }
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(gen_);
    }
    // Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive) {
        if (maxInclusive <= minInclusive) return minInclusive;
        return minInclusive + (maxInclusive - minInclusive) * value();
    }
    float value() { return static_cast<float>(std::uniform_int_distribution<uint32_t>(0, 1u << 24)(gen_)) / float(1u << 24); }

private:
    std::mt19937_64 gen_;
};

}  // namespace eng
