/*
 * Checks weighted picking, which lays the items of positive weight end to end on a line of whole
 * numbers from 1, draws a number up to the total and finds the slice that holds it. Slices and
 * search are tested alone with exact values; whole picks are tested exactly where the result is
 * known and by chi-squared where only frequencies are. Results are indices into the input list,
 * also when a filter or a zero weight leaves items out.
 */
#include "random/Weighted.h"

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "support/ChiSquared.h"

namespace {

struct Item {
    int weight = 0;
    int tag = 0;
    int GetWeight() const { return weight; }
};

// The tag equals the index, so a filter can choose items by position.
std::vector<Item> items(std::initializer_list<int> weights) {
    std::vector<Item> out;
    int tag = 0;
    for (int w : weights)
        out.push_back({w, tag++});
    return out;
}

TEST(WeightedPick, CasesThatDrawNothing) {
    struct Case {
        const char* name;
        std::vector<Item> items;
        int count;
        bool rejectAll;
        std::vector<int> expected;
    };
    // Once count reaches the number of eligible items, each is returned once in list order:
    // weights 2, 0, 7, 1 with count 3 give 0, 2, 3.
    const Case cases[] = {
        {"empty list", {}, 3, false, {}},
        {"all weights zero or negative", items({0, -4, 0}), 1, false, {}},
        {"filter rejects everything", items({5, 5}), 1, true, {}},
        {"count equals eligible", items({2, 0, 7, 1}), 3, false, {0, 2, 3}},
        {"count above eligible", items({2, 7, 1}), 9, false, {0, 1, 2}},
        {"count zero", items({2, 7}), 0, false, {}},
        {"negative count", items({2, 7}), -1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Random random(42);
        // A copy of the state before the call; equality afterwards proves that the generator was
        // not advanced.
        engine::Random before = random;
        rnd::WeightFilter<Item> filter;
        if (c.rejectAll)
            filter = [](const Item&) { return false; };
        EXPECT_EQ(rnd::WeightedPick(c.items, c.count, filter, random), c.expected);
        EXPECT_TRUE(random.generator() == before.generator()) << "a random number was drawn";
    }
}

TEST(WeightedPick, SlicesFollowEachOtherFromOne) {
    const auto slices = rnd::BuildWeightRanges(items({3, 0, 5, -1, 2}));
    // Fields are index, first number, last number and weight. Weights 0 and -1 take no room, so 5
    // follows 3 directly as 4..8.
    const std::vector<rnd::WeightInfo> expected = {{0, 1, 3, 3}, {2, 4, 8, 5}, {4, 9, 10, 2}};
    EXPECT_EQ(slices, expected);
}

TEST(WeightedPick, FilterRemovesItemsFromTheNumberLine) {
    const auto list = items({3, 5, 2});
    const auto slices =
        rnd::BuildWeightRanges<Item>(list, [](const Item& i) { return i.tag != 1; });
    // Without the middle item the last one moves from 9..10 to 4..5 but keeps index 2.
    const std::vector<rnd::WeightInfo> expected = {{0, 1, 3, 3}, {2, 4, 5, 2}};
    EXPECT_EQ(slices, expected);
}

TEST(FindWeightRange, Bisection) {
    const std::vector<rnd::WeightInfo> two = {{0, 1, 3, 3}, {1, 4, 8, 5}};
    std::vector<rnd::WeightInfo> many;
    // Seven slices of ten: 1..10, 11..20, up to 61..70.
    for (int i = 0; i < 7; ++i)
        many.push_back({i, 10 * i + 1, 10 * i + 10, 10});
    struct Case {
        const std::vector<rnd::WeightInfo>* ranges;
        int value;
        int expected;
    };
    const std::vector<rnd::WeightInfo> none;
    // A value past the end gives the number of slices (9 gives 2, 71 gives 7), one below the first
    // gives 0, and an empty list gives -1. Both ends belong to a slice: 40 is in the fourth, 41 in
    // the fifth.
    const Case cases[] = {
        {&none, 1, -1}, {&two, 1, 0},   {&two, 3, 0},   {&two, 4, 1},   {&two, 8, 1},
        {&two, 9, 2},   {&two, 0, 0},   {&many, 1, 0},  {&many, 35, 3}, {&many, 61, 6},
        {&many, 70, 6}, {&many, 71, 7}, {&many, 40, 3}, {&many, 41, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "size " << c.ranges->size() << " value " << c.value);
        EXPECT_EQ(rnd::FindWeightRange(*c.ranges, c.value), c.expected);
    }
}

TEST(WeightedPick, SameSeedSameSequence) {
    const auto list = items({1, 2, 3, 4, 5});
    engine::Random a(7), b(7);
    EXPECT_EQ(rnd::WeightedPick(list, 4, {}, a), rnd::WeightedPick(list, 4, {}, b));
    engine::Random c(8);
    // Each draw is one number from 1..total.
    engine::Random d(8);
    const auto picked = rnd::WeightedPick(list, 1, {}, c);
    // The weights add up to 15. With the same seed, d repeats the number that c used for its pick.
    const int r = d.range(1, 15);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], rnd::FindWeightRange(rnd::BuildWeightRanges(list), r));
}

TEST(WeightedPick, FollowsTheWeights) {
    struct Case {
        const char* name;
        std::vector<Item> items;
        bool skipOdd;
        std::uint64_t seed;
    };
    const Case cases[] = {
        {"mixed weights", items({1, 2, 3, 4, 0, 10}), false, 11},
        {"one heavy item", items({1, 1, 1, 1, 96}), false, 12},
        {"filtered", items({5, 9, 5, 9, 5, 9}), true, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rnd::WeightFilter<Item> filter;
        if (c.skipOdd)
            filter = [](const Item& i) { return i.tag % 2 == 0; };
        // Only what a pick may return counts: the mixed weights total 20, so the item of weight 10
        // has probability 0.5.
        double total = 0;
        for (const Item& i : c.items)
            if (i.weight > 0 && (!filter || filter(i)))
                total += i.weight;
        std::vector<double> probs;
        // Excluded items keep a place with probability 0, so that probs and counts share indices.
        for (const Item& i : c.items)
            probs.push_back(i.weight > 0 && (!filter || filter(i)) ? i.weight / total : 0.0);
        engine::Random random(c.seed);
        auto sample = [&] {
            std::vector<int> counts(c.items.size(), 0);
            // Single draws, as the tray and the wheel make them.
            for (int n = 0; n < 20000; ++n)
                for (int idx : rnd::WeightedPick(c.items, 1, filter, random))
                    ++counts[static_cast<std::size_t>(idx)];
            return counts;
        };
        double chi = 0;
        EXPECT_TRUE(testsupport::fitsDistribution(sample, probs, &chi)) << "chi-squared " << chi;
    }
}

TEST(WeightedPick, DrawsAreIndependentWithinOneCall) {
    // Two items of equal weight, two draws per call: both orders and both
    // repeats appear equally often.
    const auto list = items({1, 1, 1});
    engine::Random random(21);
    auto sample = [&] {
        // Slots tell whether each of the two picks was item 0. That has chance 1/3 per draw, so
        // both give 1/9, one in a given order 2/9 and neither 4/9.
        std::vector<int> counts(4, 0);
        for (int n = 0; n < 20000; ++n) {
            const auto picked = rnd::WeightedPick(list, 2, {}, random);
            EXPECT_EQ(picked.size(), 2u);
            counts[static_cast<std::size_t>((picked[0] == 0 ? 0 : 1) * 2 +
                                            (picked[1] == 0 ? 0 : 1))]++;
        }
        return counts;
    };
    const std::vector<double> probs = {1.0 / 9, 2.0 / 9, 2.0 / 9, 4.0 / 9};
    EXPECT_TRUE(testsupport::fitsDistribution(sample, probs));
}

struct Sector : rnd::IWeighted {
    explicit Sector(int w) : w_(w) {}
    int GetWeight() const override { return w_; }
    int w_;
};

TEST(WeightedPick, TakesInterfacePointers) {
    Sector a(0), b(4), c(6);
    // The zero weight and the null are passed over without shifting indices. Two items remain,
    // fewer than the five asked for, so both come back.
    const std::vector<const rnd::IWeighted*> list = {&a, &b, nullptr, &c};
    EXPECT_EQ(rnd::WeightedPick(list, 5), (std::vector<int>{1, 3}));
}

TEST(WeightedPick, TotalBeyondThirtyTwoBitsLeavesTheRestOut) {
    // The second item would bring the total to 4,000,000,000, beyond a signed 32-bit integer, and
    // is left out. The third still fits and ends at 2,000,000,005.
    const auto list = items({2'000'000'000, 2'000'000'000, 5});
    const auto slices = rnd::BuildWeightRanges(list);
    ASSERT_EQ(slices.size(), 2u);
    EXPECT_EQ(slices[1].idx, 2);
    EXPECT_EQ(slices[1].endWeight, 2'000'000'005);
}

}  // namespace
