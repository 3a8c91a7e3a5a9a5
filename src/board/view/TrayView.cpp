#include "board/view/TrayView.h"

#include <string_view>

#include "board/view/PieceView.h"
#include "ui/Component.h"
#include "ui/Graph.h"

namespace board {

namespace {

// Depth first, in child order: a marker may sit in a group that the screen
// lays out (its centred body), and still marks a place on the root.
void collectMarkers(const ui::Component& root, const ui::Component& parent,
                    std::vector<Vec3f>& out) {
    const std::string_view prefix = TrayView::kSlotMarkerName;
    for (const auto& child : parent.children()) {
        if (child->name().starts_with(prefix) && dynamic_cast<ui::Graph*>(child.get())) {
            const engine::Vec2 at = parent.localToOther(child->position(), root);
            out.push_back({at.x, at.y, 0});
        } else if (auto* group = dynamic_cast<const ui::Component*>(child.get())) {
            collectMarkers(root, *group, out);
        }
    }
}

}  // namespace

std::vector<Vec3f> TrayView::ReadSlotMarkers() const {
    std::vector<Vec3f> slots;
    collectMarkers(*root_, *root_, slots);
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
