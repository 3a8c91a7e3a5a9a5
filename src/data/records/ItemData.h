#pragma once
// ItemData: one item, or a package of items.

#include <string>
#include <vector>

#include "data/Enums.h"

namespace data {

struct ItemData {
    int id = 0;
    std::string name;
    std::string url;  // icon address
    ItemKind itemKind{};
    std::vector<int> itemIds;   // Package: contained item ids
    std::vector<int> itemsNum;  // Package: counts by position; the last repeats

    // Count of the contained item at `position`: itemsNum[min(p, size-1)],
    // 0 when itemsNum is empty.
    int CountAt(std::size_t position) const;

    template <class S, class V>
    static void fields(S& s, V& v) {
        v("id", s.id);
        v("name", s.name);
        v("url", s.url);
        v("itemKind", s.itemKind);
        v("itemIds", s.itemIds);
        v("itemsNum", s.itemsNum);
    }
};

}  // namespace data
