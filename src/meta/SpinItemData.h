#pragma once
// SpinItemData: one sector of the lucky spin's wheel and its prize.

#include <vector>

namespace meta {

struct SpinItemData {
    int idx = 0;     // 1-8: the sector's place, clockwise from the top
    int itemId = 0;  // ItemData id of the prize
    int num = 0;     // prize count
    int weight = 0;  // chance weight among the eight

    // For rnd::WeightedPick.
    int GetWeight() const { return weight; }

    // The wheel's eight sectors in place order; the weights add up to 370.
    static std::vector<SpinItemData> WheelSectors() {
        return {{1, 1, 1, 100}, {2, 2, 1, 100}, {3, 3, 1, 100}, {4, 5, 5, 5},
                {5, 1, 2, 20},  {6, 2, 2, 20},  {7, 3, 2, 20},  {8, 5, 5, 5}};
    }
};

}  // namespace meta
