#pragma once
// DailyChallengeData: the rounds of one challenge day.

#include <string>
#include <vector>

namespace data {

struct DailyChallengeData {
    int id = 0;
    std::string name;
    std::vector<int> clearRoundIds;    // DailyClear rounds, in play order
    std::vector<int> collectRoundIds;  // DailyCollect rounds, in play order
    int scoreRoundId = 0;              // the DailyScore round

    template <class S, class V>
    static void fields(S& s, V& v) {
        v("id", s.id);
        v("name", s.name);
        v("clearRoundIds", s.clearRoundIds);
        v("collectRoundIds", s.collectRoundIds);
        v("scoreRoundId", s.scoreRoundId);
    }
};

}  // namespace data
