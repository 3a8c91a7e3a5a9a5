#pragma once
// ShapeData: one shape of the catalogue.

#include <string>

namespace data {

struct ShapeData {
    int id = 0;
    std::string name;
    std::string resName;  // the shape's UI component; the cell offsets come from it
    std::string note;
    int weight = 0;
    int num = 0;  // cell count; Swap offers a shape of the same count
    int eliminate = 0;

    // Draw weight for the weighted pick.
    int GetWeight() const { return weight; }

    template <class S, class V>
    static void fields(S& s, V& v) {
        v("id", s.id);
        v("name", s.name);
        v("resName", s.resName);
        v("note", s.note);
        v("weight", s.weight);
        v("num", s.num);
        v("eliminate", s.eliminate);
    }
};

}  // namespace data
