#pragma once
// ActivityData: one adventure, a timed sequence of rounds with an album.

#include <string>
#include <vector>

namespace data {

struct RoundInfo {
    int index = 0;  // position in the adventure, from 1
    int roundId = 0;

    template <class S, class V>
    static void fields(S& s, V& v) {
        v("index", s.index);
        v("roundId", s.roundId);
    }
};

struct ActivityData {
    int id = 0;
    std::string name;
    int duration = 0;  // seconds
    std::string uiPackageName;
    std::string uiResName;
    int illustrationId = 0;
    std::vector<RoundInfo> items;

    // Round id at `position` (from 1); 0 when none.
    int GetRoundAt(int position) const;
    // Position of `roundId`; 0 when the adventure lacks it.
    int GetPositionOf(int roundId) const;
    // The round after `roundId`; 0 when it is missing or the last.
    int GetNextRound(int roundId) const;

    template <class S, class V>
    static void fields(S& s, V& v) {
        v("id", s.id);
        v("name", s.name);
        v("duration", s.duration);
        v("uiPackageName", s.uiPackageName);
        v("uiResName", s.uiResName);
        v("illustrationId", s.illustrationId);
        v("items", s.items);
    }
};

}  // namespace data
