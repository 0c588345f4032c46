#pragma once

#include <bit>
#include <cstdint>
#include <iterator>
#include <utility>

namespace Quillmoor {

/// A small, fast random source (xoshiro256**). One seed gives one sequence with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed) {
        for (auto& word : state) {  // SplitMix64 spreads the seed over the state.
            std::uint64_t z = seed += 0x9e3779b97f4a7c15;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
            z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
            word = z ^ (z >> 31);
        }
    }

    std::uint64_t Next() {
        const std::uint64_t result = std::rotl(state[1] * 5, 7) * 9;
        const std::uint64_t shifted = state[1] << 17;
        state[2] ^= state[0];
        state[3] ^= state[1];
        state[1] ^= state[2];
        state[0] ^= state[3];
        state[2] ^= shifted;
        state[3] = std::rotl(state[3], 45);
        return result;
    }

    /// From 0 up to, but without, `count`; 0 when there is nothing to choose from.
    int Below(int count) { return count <= 0 ? 0 : static_cast<int>(((Next() >> 32) * count) >> 32); }
    /// From `min` up to, but without, `max`.
    int Range(int min, int max) { return min + Below(max - min); }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From 0 up to, but without, 1.
    float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

    template <class Items>
    decltype(auto) Pick(Items& items) {
        return items[Below(static_cast<int>(std::size(items)))];
    }

    template <class Items>
    void Shuffle(Items& items) {
        for (int left = static_cast<int>(std::size(items)); left > 1; --left) {
            std::swap(items[left - 1], items[Below(left)]);
        }
    }

    /// An independent source to hand to a worker.
    Random Fork() { return Random(Next()); }

private:
    std::uint64_t state[4];
};

}  // namespace Quillmoor
