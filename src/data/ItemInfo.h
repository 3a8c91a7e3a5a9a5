#pragma once
// ItemInfo: one granted or shown item and its count.

#include <string>

namespace data {

struct ItemInfo {
    int id = 0;  // an ItemData id
    std::string name;
    int num = 0;
    std::string url;  // icon address

    bool operator==(const ItemInfo&) const = default;

    template <class S, class V>
    static void fields(S& s, V& v) {
        v("id", s.id);
        v("name", s.name);
        v("num", s.num);
        v("url", s.url);
    }
};

}  // namespace data
