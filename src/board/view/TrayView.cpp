#include "board/view/TrayView.h"

#include <string_view>

#include "board/view/PieceView.h"
#include "ui/Component.h"
#include "ui/Graph.h"

namespace board {

std::vector<Vec3f> TrayView::ReadSlotMarkers() const {
    std::vector<Vec3f> slots;
    const std::string_view prefix = kSlotMarkerName;
    for (const auto& child : root_->children())
        if (child->name().starts_with(prefix) && dynamic_cast<ui::Graph*>(child.get()))
            slots.push_back({child->x(), child->y(), 0});
    return slots;
}

void TrayView::AttachPiece(ShapePiece& piece) {
    if (piece.isDisposed())
        return;
    PieceView* view = PieceView::of(piece);
    if (!view)
        view = PieceView::create(piece).get();
    if (view)
        view->AttachTo(*root_);
}

}  // namespace board
