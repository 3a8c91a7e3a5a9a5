#include "board/ShapeCatalog.h"

#include "board/BoardNames.h"
#include "board/ShapeResources.h"
#include "data/records/ShapeData.h"
#include "data/tables/ShapeTable.h"
#include "engine/Log.h"

namespace board {

ShapeCatalog& ShapeCatalog::Instance() {
    static ShapeCatalog catalog;
    return catalog;
}

void ShapeCatalog::clear() {
    entries_.clear();
    ids_.clear();
}

int ShapeCatalog::BuildCatalog() {
    return BuildCatalog(data::ShapeTable::Instance().All());
}

int ShapeCatalog::BuildCatalog(const std::vector<data::ShapeData>& rows) {
    clear();
    int refused = 0;
    for (const data::ShapeData& row : rows) {
        if (entries_.count(row.id)) {
            engine::logError("catalog", "shape id ", row.id, " appears twice; second row refused");
            ++refused;
            continue;
        }
        auto piece =
            ShapePiece::CreatePiece(kMainPackage, row.id, row.resName, {}, 0, -1, 0, false);
        std::vector<Vec2f> offsets;
        for (const PieceCellData& c : piece->cells())
            offsets.push_back(c.baseOffset);
        if (offsets.empty() || !hasWholeOffsets(offsets)) {
            engine::logError("catalog", "shape ", row.id, " (", row.resName,
                             ") has no cells or an offset that is not a whole number");
            ++refused;
            continue;
        }
        auto mask = ShapeMask::fromOffsets(offsets);
        if (!mask) {
            engine::logError("catalog", "shape ", row.id, " does not fit the board");
            ++refused;
            continue;
        }
        entries_.emplace(row.id, Entry{std::move(piece), std::move(*mask)});
        ids_.push_back(row.id);
    }
    return refused;
}

const ShapePiece* ShapeCatalog::GetPrototype(int shapeId) const {
    auto it = entries_.find(shapeId);
    return it == entries_.end() ? nullptr : it->second.prototype.get();
}

const ShapeMask* ShapeCatalog::GetMask(int shapeId) const {
    auto it = entries_.find(shapeId);
    return it == entries_.end() ? nullptr : &it->second.mask;
}

}  // namespace board
