#pragma once
// IllustrationData: an adventure's album picture, revealed piece by piece.

#include <string>
#include <vector>

#include "data/Enums.h"

namespace data {

struct IllustrationDetail {
    int idx = 0;
    int startIdx = 0;  // round positions over which the piece fills
    int endIdx = 0;
    std::string res;       // picture address of the piece
    std::string describe;  // MsgId of the caption
    IllustrationPieceType type{};

    template <class S, class V>
    static void fields(S& s, V& v) {
        v("idx", s.idx);
        v("startIdx", s.startIdx);
        v("endIdx", s.endIdx);
        v("res", s.res);
        v("describe", s.describe);
        v("type", s.type);
    }
};

struct IllustrationData {
    int id = 0;
    std::string name;
    std::string medalRes;
    std::string mainRes;
    std::vector<IllustrationDetail> items;

    template <class S, class V>
    static void fields(S& s, V& v) {
        v("id", s.id);
        v("name", s.name);
        v("medalRes", s.medalRes);
        v("mainRes", s.mainRes);
        v("items", s.items);
    }
};

}  // namespace data
