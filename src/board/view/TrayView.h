#pragma once
// TrayView: the screen side of a shape tray.
//
// A play screen keeps one beside its ShapeTray and forwards the view parts
// of ITrayOwner to it (ShapeTray::BringToFront orders the views itself): the slot markers are read
// from the screen's UI root, and every piece the tray deals gets a PieceView (made on first attach)
// added to that root, popped in and made at home in its slot. The UI root
// must outlive the tray view; the pieces' views die with the pieces.

#include <vector>

#include "board/ShapePiece.h"

namespace ui {
class Component;
}

namespace board {

class TrayView {
public:
    // The name prefix of the graph children of the UI root that mark the
    // slots: a package names them SlotMarker0-2 (sibling names differ).
    static constexpr const char* kSlotMarkerName = "SlotMarker";

    explicit TrayView(ui::Component& uiRoot) : root_(&uiRoot) {}

    // Positions of the slot markers (graphs whose name starts with
    // kSlotMarkerName) in the UI root's coordinates, in child order, depth
    // first: markers may sit inside the root's groups.
    std::vector<Vec3f> ReadSlotMarkers() const;
    // Gives `piece` a view when it has none and puts it on the UI root.
    void AttachPiece(ShapePiece& piece);

    ui::Component& root() const { return *root_; }

private:
    ui::Component* root_;
};

}  // namespace board
