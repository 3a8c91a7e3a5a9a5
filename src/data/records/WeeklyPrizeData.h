#pragma once
// WeeklyPrizeData: the prize chests of one week.

#include <string>
#include <vector>

namespace data {

struct WeeklyPrizeDetail {
    int idx = 0;     // stage number
    int itemId = 0;  // an ItemData id
    int num = 0;
    int point = 0;  // weekly points needed to open the stage

    template <class S, class V>
    static void fields(S& s, V& v) {
        v("idx", s.idx);
        v("itemId", s.itemId);
        v("num", s.num);
        v("point", s.point);
    }
};

struct WeeklyPrizeData {
    int id = 0;
    std::string name;
    std::vector<WeeklyPrizeDetail> items;

    template <class S, class V>
    static void fields(S& s, V& v) {
        v("id", s.id);
        v("name", s.name);
        v("items", s.items);
    }
};

}  // namespace data
