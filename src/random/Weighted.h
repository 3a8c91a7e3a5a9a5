#pragma once
// Weighted draws: the one weighted pick of the game (tray shapes, spin-wheel
// sectors). Stateless; the randomness comes from the game's one uniform source.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace rnd {

// Anything that reports a draw weight. Records may implement GetWeight()
// without deriving from this; WeightedPick accepts either (and pointers).
class IWeighted {
public:
    virtual ~IWeighted() = default;
    virtual int GetWeight() const = 0;
};

// One eligible item's slice of the number line 1..total, both ends included.
struct WeightInfo {
    std::int32_t idx = 0;          // index of the item in the source list
    std::int32_t beginWeight = 0;  // first value of the slice
    std::int32_t endWeight = 0;    // last value of the slice
    std::int32_t weight = 0;       // endWeight - beginWeight + 1

    bool operator==(const WeightInfo&) const = default;
};

// An optional predicate over one source item; false makes the item ineligible.
template <class T>
using WeightFilter = std::function<bool(const T&)>;

// Index into `ranges` of the slice holding `value`, by bisection; -1 for an
// empty list. A value outside every slice gives the insertion position.
int FindWeightRange(const std::vector<WeightInfo>& ranges, int value);

namespace detail {

template <class T>
int weightOf(const T& item) {
    if constexpr (std::is_pointer_v<T>) {
        return item ? item->GetWeight() : 0;
    } else if constexpr (requires {
                             item.get();
                             item->GetWeight();
                         }) {
        return item ? item->GetWeight() : 0;  // smart pointers
    } else {
        return item.GetWeight();
    }
}

}  // namespace detail

// Slices of the eligible items in source order, starting at 1. Items with a
// weight of 0 or less, or rejected by `filter`, get none. An item whose weight
// would push the total past the 32-bit range is left out (and logged).
template <class T>
std::vector<WeightInfo> BuildWeightRanges(
    const std::vector<T>& items, const std::type_identity_t<WeightFilter<T>>& filter = {}) {
    std::vector<WeightInfo> slices;
    std::int32_t total = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int w = detail::weightOf(items[i]);
        if (w <= 0 || (filter && !filter(items[i])))
            continue;
        if (w > std::numeric_limits<std::int32_t>::max() - total) {
            engine::logWarn("weights", "item ", i, " left out: total weight overflows");
            continue;
        }
        slices.push_back({static_cast<std::int32_t>(i), total + 1, total + w, w});
        total += w;
    }
    return slices;
}

// Draws `count` source indices in proportion to the items' weights, each draw
// independent (an index may repeat). When `count` is at least the number of
// eligible items, returns every eligible index in source order and draws
// nothing. Count 0 or less, or no eligible item, gives an empty list.
template <class T>
std::vector<int> WeightedPick(const std::vector<T>& items, int count,
                              const std::type_identity_t<WeightFilter<T>>& filter,
                              engine::Random& random) {
    const std::vector<WeightInfo> slices = BuildWeightRanges(items, filter);
    std::vector<int> result;
    if (count >= static_cast<int>(slices.size())) {
        for (const WeightInfo& s : slices)
            result.push_back(s.idx);
        return result;
    }
    if (count <= 0)
        return result;
    const std::int32_t total = slices.back().endWeight;
    result.reserve(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n) {
        const int k = FindWeightRange(slices, random.range(1, total));
        if (k >= 0)
            result.push_back(slices[static_cast<std::size_t>(k)].idx);
    }
    return result;
}

// The same, drawing from the game's one random source.
template <class T>
std::vector<int> WeightedPick(const std::vector<T>& items, int count,
                              const std::type_identity_t<WeightFilter<T>>& filter = {}) {
    return WeightedPick(items, count, filter, engine::random());
}

}  // namespace rnd
