/*
 * Works out the Adventure map's rows from an illustration's pieces and a position; it reads its
 * input and the message texts and touches no UI object.
 */
#include "meta/IllustrationPieceItem.h"

#include <algorithm>

#include "data/records/IllustrationData.h"
#include "shell/WindowContent.h"

namespace meta {

namespace {

// With startIdx 5 and endIdx 9, position 6 gives (6 + 1 - 5) / 4, so 50; position 12 gives 200,
// clamped to 100.
int pieceProgress(const data::IllustrationDetail& d, int p) {
    if (p < d.startIdx)
        return p == 0 ? 100 : 0;
    const int span = d.endIdx - d.startIdx;
    if (span <= 0)
        return 100;  // a one-round piece: full once reached
    // Single precision and truncation toward zero, as the bar has always read.
    const float share = static_cast<float>(p + 1 - d.startIdx) / static_cast<float>(span) * 100.0f;
    return std::clamp(static_cast<int>(share), 0, 100);
}

}  // namespace

std::vector<PieceRow> BuildPieceRows(const data::IllustrationData& illustration, int position) {
    const int p = position;
    const auto& items = illustration.items;
    const int n = static_cast<int>(items.size());
    std::vector<PieceRow> rows;
    rows.reserve(items.size());
    for (int c = n; c >= 1; --c) {
        const data::IllustrationDetail& d = items[static_cast<std::size_t>(c - 1)];
        PieceRow row;
        row.item.idx = d.idx;
        row.item.res = d.res;
        row.item.type = d.type;
        row.item.describe = shell::message(d.describe.c_str());
        row.item.unlocked = p == 0 || p > d.idx;
        // Of three pieces at position 0, the first two are passed and the third is not.
        row.passed = p != 0 ? p > d.endIdx : c != n;
        row.item.progress = pieceProgress(d, p);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace meta
