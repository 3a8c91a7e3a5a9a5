#pragma once
// BadgeData: the month badge pictures; months take the ids in turn.

#include <string>

namespace data {

struct BadgeData {
    int id = 0;
    std::string defaultBadgeRes;  // no trophy
    std::string goldBadgeRes;
    std::string silverBadgeRes;
    std::string bronzeBadgeRes;

    template <class S, class V>
    static void fields(S& s, V& v) {
        v("id", s.id);
        v("defaultBadgeRes", s.defaultBadgeRes);
        v("goldBadgeRes", s.goldBadgeRes);
        v("silverBadgeRes", s.silverBadgeRes);
        v("bronzeBadgeRes", s.bronzeBadgeRes);
    }
};

}  // namespace data
