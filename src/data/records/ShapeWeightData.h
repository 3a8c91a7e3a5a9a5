#pragma once
// ShapeWeightData: the weighted shape draw of one play mode and score band.

#include <string>
#include <vector>

namespace data {

struct ShapeWeightRow {
    int shapeId = 0;
    int weight = 0;

    int GetWeight() const { return weight; }

    template <class S, class V>
    static void fields(S& s, V& v) {
        v("shapeId", s.shapeId);
        v("weight", s.weight);
    }
};

struct ShapeWeightData {
    using Row = ShapeWeightRow;

    int id = 0;
    int playMode = 0;  // a PlayMode value
    std::string name;
    int beginScore = 0;  // inclusive
    int endScore = 0;    // exclusive
    std::vector<Row> items;

    template <class S, class V>
    static void fields(S& s, V& v) {
        v("id", s.id);
        v("playMode", s.playMode);
        v("name", s.name);
        v("beginScore", s.beginScore);
        v("endScore", s.endScore);
        v("items", s.items);
    }
};

}  // namespace data
