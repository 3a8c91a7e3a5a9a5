/*
 * Checks that the shuffle keeps its elements and its input, repeats for the same seed and has the
 * distribution of a stable sort by random keys. The last test finds the expected probabilities by
 * enumeration, then compares a large sample with them by chi-squared.
 */
#include "random/Shuffle.h"

#include <algorithm>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "support/ChiSquared.h"

namespace {

TEST(Shuffle, ShortListsAreCopies) {
    engine::Random random(3);
    EXPECT_TRUE(rnd::Shuffle(std::vector<int>{}, random).empty());
    EXPECT_EQ(rnd::Shuffle(std::vector<std::string>{"only"}, random),
              (std::vector<std::string>{"only"}));
}

TEST(Shuffle, KeepsTheElementsAndTheInput) {
    engine::Random random(4);
    // The 1 occurs twice, so a lost or doubled equal element would show in the sorted comparison.
    const std::vector<int> input = {5, 1, 4, 1, 9, 2, 6};
    const std::vector<int> copy = input;
    std::vector<int> out = rnd::Shuffle(input, random);
    EXPECT_EQ(input, copy);
    std::vector<int> sortedIn = input, sortedOut = out;
    std::sort(sortedIn.begin(), sortedIn.end());
    std::sort(sortedOut.begin(), sortedOut.end());
    EXPECT_EQ(sortedIn, sortedOut);
}

TEST(Shuffle, SameSeedSameOrder) {
    const std::vector<int> input = {1, 2, 3, 4, 5, 6, 7, 8};
    engine::Random a(99), b(99);
    EXPECT_EQ(rnd::Shuffle(input, a), rnd::Shuffle(input, b));
}

// The order follows one key per element from 0..n-1 and a stable sort, which
// is not uniform over the permutations: ties keep the input order. The
// expected frequencies are found by going through every key vector.
TEST(Shuffle, OrdersFollowTheKeyDraw) {
    const std::vector<int> input = {0, 1, 2};
    std::map<std::vector<int>, int> ways;
    // All 27 key vectors are equally likely. Ten of them are non-decreasing and keep 0, 1, 2,
    // while only keys 2, 1, 0 give the full reversal, so these orders have probabilities 10/27 and
    // 1/27.
    for (int k0 = 0; k0 < 3; ++k0)
        for (int k1 = 0; k1 < 3; ++k1)
            for (int k2 = 0; k2 < 3; ++k2) {
                std::vector<int> keys = {k0, k1, k2}, order = {0, 1, 2};
                std::stable_sort(order.begin(), order.end(),
                                 [&](int a, int b) { return keys[a] < keys[b]; });
                ++ways[order];
            }
    std::vector<std::vector<int>> perms;
    std::vector<double> probs;
    for (const auto& [perm, n] : ways) {
        perms.push_back(perm);
        probs.push_back(n / 27.0);
    }
    ASSERT_EQ(perms.size(), 6u);
    engine::Random random(5);
    // Captures the generator by reference, so a repeated call continues with fresh numbers.
    auto sample = [&] {
        std::vector<int> counts(perms.size(), 0);
        for (int n = 0; n < 27000; ++n) {
            const auto out = rnd::Shuffle(input, random);
            const auto it = std::find(perms.begin(), perms.end(), out);
            // An unknown order is reported but not counted, as it has no slot.
            EXPECT_NE(it, perms.end());
            if (it != perms.end())
                ++counts[static_cast<std::size_t>(it - perms.begin())];
        }
        return counts;
    };
    double chi = 0;
    EXPECT_TRUE(testsupport::fitsDistribution(sample, probs, &chi)) << "chi-squared " << chi;
}

}  // namespace
