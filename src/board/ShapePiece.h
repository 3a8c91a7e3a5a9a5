#pragma once
// ShapePiece: one shape the player can see and drag.
//
// The piece's rules part is plain data: its shape, colour, gem, slot and the
// cells with their current offsets, so dealing, fitting and solving work
// without any view. Owned through shared_ptr by the tray (or the catalogue
// for prototypes); events carry a plain pointer that is valid while they are
// delivered. DisposePiece releases everything the piece created and may be
// called more than once.
//
// A view (see board/view/PieceView.h) attaches through IPieceView: the piece
// owns it, tells it about every change of state and disposes it with itself.

#include <memory>
#include <string>
#include <vector>

#include "board/PieceCellData.h"
#include "data/save/BoardState.h"

namespace board {

struct Vec3f {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vec3f&) const = default;
};

// What a saved round keeps of a piece.
using PieceState = data::ShapeState;

class ShapePiece;

// What a view of a piece hears. Every hook runs after the piece's own state
// changed; a view reads that state back from the piece.
class IPieceView {
public:
    virtual ~IPieceView() = default;
    virtual void onMoved() {}
    virtual void onScaled() {}
    virtual void onRotated() {}
    virtual void onGreyed() {}
    virtual void onShown() {}
    virtual void onRotateMode() {}
    virtual void onHighlight(int /*index*/) {}
    virtual void onSwapRequested() {}
    // Draw order among the parent's children; -1 without a parent.
    virtual int childIndex() const { return -1; }
    virtual void setChildIndex(int /*index*/) {}
    // Off screen but kept (the super shape between two uses).
    virtual void detach() {}
    // The piece is being disposed: release every view object now.
    virtual void onDisposed() {}
};

class ShapePiece : public std::enable_shared_from_this<ShapePiece> {
public:
    // Builds a piece from its shape resource (see ShapeResources). gemShowPos
    // -1 draws the gem cell (from the game's random source) when gemId > 0.
    static std::shared_ptr<ShapePiece> CreatePiece(const std::string& packageName, int shapeId,
                                                   const std::string& resName,
                                                   const std::string& colorUrl, int gemId,
                                                   int gemShowPos, int slotIndex, bool mayOverlap);
    // The same from offsets already at hand (the catalogue, tests).
    static std::shared_ptr<ShapePiece> FromOffsets(int shapeId, const std::vector<Vec2f>& offsets,
                                                   const std::string& colorUrl = {}, int gemId = 0,
                                                   int gemShowPos = -1, int slotIndex = 0,
                                                   bool mayOverlap = false);

    ~ShapePiece();
    ShapePiece(const ShapePiece&) = delete;
    ShapePiece& operator=(const ShapePiece&) = delete;

    // Turns the piece by `degrees` (positive is clockwise on screen) and
    // recomputes every offset from its base offset; sends ShapeRotateEvent.
    void RotateBy(int degrees);
    void SetGreyed(bool flag);
    // Shown pieces are visible and accept touches.
    void SetShown(bool flag);
    bool shown() const { return shown_; }
    // Rotate mode: a tap turns the piece; leaving it turns the piece back.
    void SetRotateMode(bool flag);
    bool rotateMode() const { return rotateMode_; }
    bool swapMode = false;  // set by the tray: a tap asks for a replacement
    // Swap mode: asks for a replacement (ShapeSwapEvent) unless another
    // piece is still flying away in a swap, so one use of the item never
    // replaces two pieces. Returns whether the request went out. The guard
    // holds until that piece is disposed or swap mode ends (EndSwapFlight).
    bool RequestSwap();
    bool swapRequested() const { return swapRequested_; }
    // The piece whose swap request is still in flight, or nullptr.
    static ShapePiece* SwapInFlight();
    static void EndSwapFlight();
    // Line highlight of one cell while the piece is previewed on the board.
    // Setting the flag it already has does nothing.
    void SetHighlight(int index, bool on);
    void ClearHighlights();
    PieceState ToShapeState() const;
    // A still copy with the same shape, colour and gem kind (its gem cell
    // drawn afresh), slot and greyed state, at this piece's position; no view.
    std::shared_ptr<ShapePiece> CloneForDemo() const;
    void DisposePiece();

    // The view, owned by the piece; nullptr for a headless piece. Attaching
    // replaces (and disposes) an earlier view.
    void attachView(std::shared_ptr<IPieceView> view);
    IPieceView* view() const { return view_.get(); }

    const std::vector<PieceCellData>& cells() const { return cells_; }
    int cellCount() const { return static_cast<int>(cells_.size()); }
    const std::string& packageName() const { return packageName_; }
    int shapeId() const { return shapeId_; }
    const std::string& resName() const { return resName_; }
    const std::string& colorUrl() const { return colorUrl_; }
    int gemId() const { return gemId_; }
    int gemShowPos() const { return gemShowPos_; }
    int slotIndex() const { return slotIndex_; }
    bool mayOverlap() const { return mayOverlap_; }
    int rotation() const { return rotation_; }
    bool greyed() const { return greyed_; }
    bool isHighlighted(int index) const;
    bool isDisposed() const { return disposed_; }

    // Where the piece stands and how large it is drawn, in the UI root's
    // units; the view follows these.
    Vec3f position() const { return position_; }
    void setPosition(Vec3f p);
    Vec2f scale() const { return scale_; }
    void setScale(Vec2f s);

private:
    ShapePiece() = default;
    void initCells(const std::vector<Vec2f>& offsets);

    std::string packageName_;
    int shapeId_ = 0;
    std::string resName_;
    std::string colorUrl_;
    int gemId_ = 0;
    int gemShowPos_ = -1;
    int slotIndex_ = 0;
    bool mayOverlap_ = false;
    int rotation_ = 0;
    bool greyed_ = false;
    bool disposed_ = false;
    bool shown_ = true;
    bool rotateMode_ = false;
    bool swapRequested_ = false;
    std::vector<PieceCellData> cells_;
    std::vector<bool> highlights_;
    Vec3f position_;
    Vec2f scale_{0.5f, 0.5f};
    std::shared_ptr<IPieceView> view_;
};

}  // namespace board
