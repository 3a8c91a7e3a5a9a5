#pragma once
// SkinExchangeData: one block skin offered in the skin exchange.

#include <string>

#include "data/Enums.h"

namespace data {

struct SkinExchangeData {
    int id = 0;  // skin id, as stored in ownedSkins and skinId
    std::string name;
    std::string res;  // picture address of the skin
    int price = 0;    // skin points, for SkinBuyKind::Points
    SkinBuyKind buyKind{};

    template <class S, class V>
    static void fields(S& s, V& v) {
        v("id", s.id);
        v("name", s.name);
        v("res", s.res);
        v("price", s.price);
        v("buyKind", s.buyKind);
    }
};

}  // namespace data
