#pragma once
// Shuffle: a list in random order, from the game's one uniform random source.

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/Engine.h"
#include "engine/Random.h"

namespace rnd {

// Returns a new list with the elements of `list` in random order; `list` is
// not changed. Every element gets a key drawn uniformly from 0..n-1 (keys may
// repeat) and the elements are stably sorted by key, so equal keys keep their
// input order. Draws exactly n numbers.
template <class T>
std::vector<T> Shuffle(const std::vector<T>& list, engine::Random& random) {
    const int n = static_cast<int>(list.size());
    std::vector<int> keys(list.size());
    for (int& key : keys)
        key = random.range(0, n - 1);
    std::vector<std::size_t> order(list.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<T> result;
    result.reserve(list.size());
    for (std::size_t i : order)
        result.push_back(list[i]);
    return result;
}

template <class T>
std::vector<T> Shuffle(const std::vector<T>& list) {
    return Shuffle(list, engine::random());
}

}  // namespace rnd
