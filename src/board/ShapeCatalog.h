#pragma once
// ShapeCatalog: one invisible prototype piece per row of the shape table.
//
// Built once at start-up, after the tables load; the evaluator and the solver
// read the prototypes' cell offsets (prototypes are never rotated or shown).
// One instance for the application.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/ShapeMask.h"
#include "board/ShapePiece.h"

namespace data {
struct ShapeData;
}

namespace board {

class ShapeCatalog {
public:
    static ShapeCatalog& Instance();

    // Rebuilds the catalogue from the shape table's rows, in table order.
    // A second row with an id already held, a shape resource that is missing,
    // broken or has no cells, and a cell offset that is not a whole number
    // are refused (logged, the row left out). Returns the number of rows
    // refused; start-up stops when there is any.
    int BuildCatalog();
    int BuildCatalog(const std::vector<data::ShapeData>& rows);
    // Why each row of the last build was refused, in table order; each text
    // names the shape and, for a broken component, its file and field.
    const std::vector<std::string>& refusals() const { return refusals_; }

    // The prototype of `shapeId`, or nullptr.
    const ShapePiece* GetPrototype(int shapeId) const;
    // Its cells as a mask; nullptr for an unknown id.
    const ShapeMask* GetMask(int shapeId) const;
    // Ids in table order.
    const std::vector<int>& ids() const { return ids_; }
    bool empty() const { return ids_.empty(); }
    void clear();

private:
    struct Entry {
        std::shared_ptr<ShapePiece> prototype;
        ShapeMask mask;
    };
    std::map<int, Entry> entries_;
    std::vector<int> ids_;
    std::vector<std::string> refusals_;
};

}  // namespace board
