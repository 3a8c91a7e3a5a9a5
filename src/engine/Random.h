#pragma once
// The game's one uniform random source. Not seeded by the game itself unless
// `--seed` is given; tests seed it for exact sequences.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = std::random_device{}()) : gen_(seed) {}
    void seed(std::uint64_t seed) { gen_.seed(seed); }

    // Uniform integer in [a, b], both ends included. a > b gives a.
    int range(int a, int b);
    // Uniform float in [a, b).
    float rangeFloat(float a, float b);
    // Uniform double in [0, 1).
    double unit();

    std::mt19937_64& generator() { return gen_; }

private:
    std::mt19937_64 gen_;
};

}  // namespace engine
