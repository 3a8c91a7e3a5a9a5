#pragma once
// Chi-squared goodness of fit for tests of random draws.

#include <cmath>
#include <cstddef>
#include <vector>

namespace testsupport {

// Pearson's statistic of observed counts against expected probabilities
// (which sum to 1); cells with probability 0 must have no observations.
inline double chiSquared(const std::vector<int>& observed, const std::vector<double>& probs) {
    double total = 0;
    for (int o : observed)
        total += o;
    double chi = 0;
    for (std::size_t i = 0; i < observed.size(); ++i) {
        const double expected = probs[i] * total;
        if (expected <= 0) {
            if (observed[i] != 0)
                return INFINITY;
            continue;
        }
        const double d = observed[i] - expected;
        chi += d * d / expected;
    }
    return chi;
}

// Upper quantile of the chi-squared distribution with `df` degrees of freedom
// for the standard normal quantile `z` (Wilson-Hilferty; close enough for a
// pass threshold). z = 2.326 is the 99 % point, 3.719 the 99.99 % point.
inline double chiSquaredQuantile(int df, double z) {
    const double k = df;
    const double a = 2.0 / (9.0 * k);
    const double t = 1.0 - a + z * std::sqrt(a);
    return k * t * t * t;
}

constexpr double kStrictZ = 2.326;  // 1 % false failures on a first sample
constexpr double kLooseZ = 3.719;   // 0.01 % on the second

// Draws one sample of counts with `sample()`; passes when the first sample
// fits at the strict threshold or a second one at the loose threshold, so a
// correct draw almost never fails while a wrong one still does.
template <class Sample>
bool fitsDistribution(Sample sample, const std::vector<double>& probs, double* lastChi = nullptr) {
    int df = -1;
    for (double p : probs)
        if (p > 0)
            ++df;
    double chi = chiSquared(sample(), probs);
    if (lastChi)
        *lastChi = chi;
    if (chi <= chiSquaredQuantile(df, kStrictZ))
        return true;
    chi = chiSquared(sample(), probs);
    if (lastChi)
        *lastChi = chi;
    return chi <= chiSquaredQuantile(df, kLooseZ);
}

}  // namespace testsupport
