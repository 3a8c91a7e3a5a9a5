#pragma once
// Events a shape piece sends on the game's bus. `Target` is valid while the
// event is delivered; keep a shared_ptr from the tray to hold it longer.

namespace board {

class ShapePiece;

struct DragStarEvent {
    ShapePiece* Target = nullptr;  // the drag began
};
struct DragEndEvent {
    ShapePiece* Target = nullptr;  // the finger was lifted while dragging
};
struct ShapeRotateEvent {
    ShapePiece* Target = nullptr;  // the piece turned (RotateBy)
};
struct ShapeSwapEvent {
    ShapePiece* Target = nullptr;  // a replacement was asked for in swap mode
};

}  // namespace board
