#include "engine/Random.h"

#include <cmath>

namespace engine {

int Random::range(int a, int b) {
    if (a >= b)
        return a;
    return std::uniform_int_distribution<int>(a, b)(gen_);
}

float Random::rangeFloat(float a, float b) {
    if (!(a < b))
        return a;
    const float v = a + static_cast<float>((b - a) * unit());
    // Rounding to float can land on b itself; the range is half-open.
    return v < b ? v : std::nextafter(b, a);
}

double Random::unit() {
    // The top 53 bits scaled exactly into [0, 1); never 1.0.
    return static_cast<double>(gen_() >> 11) * 0x1.0p-53;
}

}  // namespace engine
