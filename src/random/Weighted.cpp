/*
 * Finds a drawn value's slice by bisection, which needs slices in ascending order without
 * overlaps.
 */
#include "random/Weighted.h"

namespace rnd {

int FindWeightRange(const std::vector<WeightInfo>& ranges, int value) {
    if (ranges.empty())
        return -1;
    int lo = 0;
    int hi = static_cast<int>(ranges.size()) - 1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        const WeightInfo& slice = ranges[static_cast<std::size_t>(mid)];
        if (slice.endWeight < value)
            lo = mid + 1;
        else if (slice.beginWeight <= value)
            return mid;
        else
            hi = mid - 1;
    }
    // With slices 1..3 and 4..9, value 10 ends here as 2, one past the last index.
    return lo;
}

}  // namespace rnd
