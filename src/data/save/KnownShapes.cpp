/*
 * Answers shape questions through one process-wide pointer, using the shape table while that
 * pointer is null.
 */
#include "data/save/KnownShapes.h"

#include "data/tables/ShapeTable.h"

namespace data {

namespace {
class TableShapes final : public IKnownShapes {
public:
    bool knowsShapeId(int shapeId) const override {
        return ShapeTable::Instance().GetById(shapeId) != nullptr;
    }
    bool knowsResName(const std::string& resName) const override {
        for (const auto& row : ShapeTable::Instance().All()) {
            // An empty name is never known, even if a row has an empty resName.
            if (!resName.empty() && row.resName == resName)
                return true;
        }
        return false;
    }
};

const IKnownShapes* installed = nullptr;
}  // namespace

const IKnownShapes& knownShapes() {
    static TableShapes table;
    return installed ? *installed : table;
}

const IKnownShapes* installKnownShapes(const IKnownShapes* shapes) {
    const IKnownShapes* previous = installed;
    installed = shapes;
    // Handing back the old pointer, nullptr included, lets the caller restore it later.
    return previous;
}

}  // namespace data
