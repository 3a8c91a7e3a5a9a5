#pragma once
// BeginnerGuideData: one step of the beginner guide.

#include <string>
#include <vector>

#include "data/records/RoundData.h"

namespace data {

struct BeginnerGuideData {
    using Row = LayoutRow;

    int id = 0;  // the guide step number
    std::string name;
    std::vector<Row> items;   // the step's board, round layout codes (2-7 for gems)
    std::vector<int> shapes;  // the shape ids dealt for the step

    template <class S, class V>
    static void fields(S& s, V& v) {
        v("id", s.id);
        v("name", s.name);
        v("items", s.items);
        v("shapes", s.shapes);
    }
};

}  // namespace data
