/*
 * Bodies of the record lookups: layout cell codes, gem goals, round order, package counts and
 * message columns. They work on loaded rows and answer a missing entry with 0, an empty cell or
 * nullptr instead of failing. Only the gem goals keep a result, stored in the row itself.
 */
#include <algorithm>

#include "data/records/ActivityData.h"
#include "data/records/ItemData.h"
#include "data/records/MsgData.h"
#include "data/records/RoundData.h"

namespace data {

int LayoutRow::at(int x) const {
    switch (x) {
        case 0:
            return x1;
        case 1:
            return x2;
        case 2:
            return x3;
        case 3:
            return x4;
        case 4:
            return x5;
        case 5:
            return x6;
        case 6:
            return x7;
        case 7:
            return x8;
        default:
            return 0;
    }
}

LayoutCell decodeLayoutCell(int code) {
    if (code == 1)
        return {true, 0, 0};
    // Gem codes sit one above their kind, so code 5 gives gem kind 4; codes 8 to 10 match no
    // branch and decode as empty.
    if (code >= 2 && code <= 7)
        return {true, code - 1, 0};
    if (code == 100)
        return {true, 99, 0};
    if (code >= 11 && code <= 19)
        return {true, 0, code - 10};
    return {};
}

// The first call fixes the answer: diamond columns changed later do not show. The reference points
// into this row and lives no longer than it.
const std::vector<GemGoal>& RoundData::GetGemGoals() const {
    if (!gemGoalsCache) {
        const int types[] = {diamondType1, diamondType2, diamondType3, diamondType4, diamondType5};
        const int nums[] = {diamondNum1, diamondNum2, diamondNum3, diamondNum4, diamondNum5};
        std::vector<GemGoal> goals;
        // Slots past the fifth have no columns: they read as 0, so no goal.
        const int used = std::min(diamondTypeNum, 5);
        for (int i = 0; i < used; ++i) {
            // Type 3 gives kind 2; types 0 and 1 give -1 and 0 and are dropped, so a goal's index
            // can be lower than its slot.
            int kind = types[i] - 1;
            if (kind > 0)
                goals.push_back({kind, nums[i]});
        }
        gemGoalsCache = std::move(goals);
    }
    return *gemGoalsCache;
}

int ActivityData::GetRoundAt(int position) const {
    for (const auto& r : items) {
        if (r.index == position)
            return r.roundId;
    }
    return 0;
}

int ActivityData::GetPositionOf(int roundId) const {
    for (const auto& r : items) {
        if (r.roundId == roundId)
            return r.index;
    }
    return 0;
}

int ActivityData::GetNextRound(int roundId) const {
    int position = GetPositionOf(roundId);
    // Without this check an unknown round would continue at position 1, the first round.
    if (position == 0)
        return 0;
    return GetRoundAt(position + 1);
}

int ItemData::CountAt(std::size_t position) const {
    if (itemsNum.empty())
        return 0;
    // With counts {5, 2}, position 3 reads index 1 and gives 2.
    return itemsNum[std::min(position, itemsNum.size() - 1)];
}

namespace {
struct ColumnFinder {
    std::string_view wanted;
    const std::string* found = nullptr;
    void operator()(const char* name, const std::string& text) {
        if (!found && wanted == name)
            found = &text;
    }
};
}  // namespace

// Walks only the language columns, so "ID" or "MsgId" finds nothing. The pointer refers into this
// record.
const std::string* MsgData::Text(std::string_view language) const {
    ColumnFinder finder{language};
    languageFields(*this, finder);
    return finder.found;
}

}  // namespace data
