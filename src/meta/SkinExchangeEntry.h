#pragma once
// SkinExchangeEntry: one skin of the exchange as the window shows it, rebuilt
// from the skin table and the player's skins at every opening.

#include <string>

#include "data/Enums.h"

namespace meta {

struct SkinExchangeEntry {
    int id = 0;
    int price = 0;        // skin points, for SkinBuyKind::Points
    bool locked = false;  // not owned yet
    std::string res;      // picture of the skin
    data::SkinBuyKind buyKind = data::SkinBuyKind::Points;
};

}  // namespace meta
