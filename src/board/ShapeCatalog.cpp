/*
 * Turns shape table rows into prototypes and masks looked up by id. A row enters the catalogue
 * only after its resource, offsets and mask all pass; otherwise its reason is logged and kept in
 * refusals_. Each build starts by clearing everything, so pointers from GetPrototype and GetMask
 * must not be held across a rebuild.
 */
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
    refusals_.clear();
}

int ShapeCatalog::BuildCatalog() {
    return BuildCatalog(data::ShapeTable::Instance().All());
}

int ShapeCatalog::BuildCatalog(const std::vector<data::ShapeData>& rows) {
    clear();
    auto refuse = [this](const data::ShapeData& row, const std::string& why) {
        refusals_.push_back("shape " + std::to_string(row.id) + " (" + row.resName + "): " + why);
        engine::logError("catalog", refusals_.back());
    };
    for (const data::ShapeData& row : rows) {
        // Only accepted rows are in entries_, so an id whose first row was refused can still be
        // taken from a later row.
        if (entries_.count(row.id)) {
            refuse(row, "its id appears twice; second row refused");
            continue;
        }
        // Read here for the reason; the piece reads the same component again
        // (its description is cached).
        std::string why;
        const auto cells = shapeResources().cellOffsets(kMainPackage, row.resName, &why);
        if (!cells) {
            refuse(row, why.empty() ? "no such shape resource" : why);
            continue;
        }
        // Gem id 0 keeps initCells from drawing a gem cell, so building the catalogue uses up no
        // random numbers.
        auto piece =
            ShapePiece::CreatePiece(kMainPackage, row.id, row.resName, {}, 0, -1, 0, false);
        const std::vector<Vec2f>& offsets = *cells;
        if (offsets.empty() || !hasWholeOffsets(offsets)) {
            refuse(row, "has no cells or an offset that is not a whole number");
            continue;
        }
        auto mask = ShapeMask::fromOffsets(offsets);
        if (!mask) {
            refuse(row, "does not fit the board");
            continue;
        }
        // Both containers are filled together: the map sorts by id, while ids_ keeps table order.
        entries_.emplace(row.id, Entry{std::move(piece), std::move(*mask)});
        ids_.push_back(row.id);
    }
    return static_cast<int>(refusals_.size());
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
