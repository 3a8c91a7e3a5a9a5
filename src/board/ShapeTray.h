#pragma once
// ShapeTray: the pieces the player can drag (up to three, one per slot) and
// the rules that decide which shapes are dealt.
//
// A round may script its shapes; otherwise, when the board is getting full
// and the mode's odds say so, the placement evaluator deals snug shapes;
// otherwise shapes are drawn by weight from the band of the mode and the
// progress, and a number of them is guaranteed to fit somewhere. Every
// random draw comes from the game's one source, in a fixed order, so a
// seeded game is reproducible. The tray lives as long as its play screen,
// which owns it and must outlive it.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/PlacementEvaluator.h"
#include "board/ShapePiece.h"

namespace data {
class GameModel;
struct ShapeData;
}  // namespace data

namespace board {

class Board;

// The play screen as the tray sees it.
class ITrayOwner {
public:
    virtual ~ITrayOwner() = default;
    virtual Board& board() = 0;
    virtual data::GameModel& gameModel() = 0;
    virtual int Score() = 0;
    // Gem kind -> count still to collect; none when the screen deals no gems.
    virtual std::optional<std::map<int, int>> GetRemainingGemGoals() = 0;
    // Positions of the slot markers in the UI root, in child order (slot 1
    // is the middle). Read again at every deal.
    virtual std::vector<Vec3f> ReadSlotMarkers() = 0;
    // A new piece goes on screen (views add it to the UI root and pop it in).
    virtual void AttachPiece(ShapePiece& /*piece*/) {}
    // The piece's current child index among the UI root's children.
    virtual void BringPieceToFront(ShapePiece& /*piece*/) {}
};

class ShapeTray {
public:
    using PiecePtr = std::shared_ptr<ShapePiece>;

    explicit ShapeTray(ITrayOwner& owner);
    ~ShapeTray();
    ShapeTray(const ShapeTray&) = delete;
    ShapeTray& operator=(const ShapeTray&) = delete;

    // Replaces the whole tray. `progress` is the score in Classic, the
    // percentage of the round goal in Adventure and Challenge; `count` is 3,
    // or 1 for a single piece in the middle slot.
    void DealShapes(bool smallOnly, int progress, int count);
    void SetScriptedShapes(std::optional<std::vector<int>> ids);
    void RollHelperThreshold();
    void RaiseHelperThreshold();
    // The Swap item: a best-fit shape in place of `piece`, keeping its gem,
    // position and slot. Returns the new piece.
    PiecePtr ReplaceWithHelperShape(ShapePiece& piece);

    ShapePiece* GetPiece(int i) const;
    ShapePiece* FindPieceByShapeId(int id) const;
    // Takes the piece out of the tray; returns it so the caller may keep it.
    PiecePtr RemovePiece(ShapePiece& piece, bool dispose);
    void ClearPieces();
    void DestroyTray();
    void SetAllGreyed(bool flag);
    void SetAllShown(bool flag);
    void SetRotateMode(bool flag);
    void SetSwapMode(bool flag);
    void ShowSuperShape();
    void HideSuperShape(bool destroy);
    void BringToFront(ShapePiece& piece);
    std::map<int, int> TrayGemCounts() const;

    std::vector<PieceState> SaveShapeStates() const;
    void RestoreShapeStates(const std::vector<PieceState>& states);
    // A validated saved round: scripted ids, their index, the pieces and
    // the dealt count.
    void RestoreFromBoardState(const data::BoardState& state);
    // What a saved round keeps of the tray.
    void RestoreFrom(std::optional<std::vector<int>> shapeIds, int shapeArrayIndex,
                     const std::vector<PieceState>& states, int spawnCount);

    const std::vector<PiecePtr>& pieces() const { return pieces_; }
    const std::optional<std::vector<int>>& scriptedIds() const { return scriptedIds_; }
    int scriptedIndex() const { return scriptedIndex_; }
    int dealtCount() const { return dealtCount_; }
    void setDealtCount(int n) { dealtCount_ = n; }
    float helperThreshold() const { return helperThreshold_; }
    void setHelperThreshold(float t) { helperThreshold_ = t; }
    bool revived() const { return revived_; }
    ShapePiece* superPiece() const { return superPiece_.get(); }
    const std::vector<Vec3f>& slotPositions() const { return slotPositions_; }
    PlacementEvaluator& evaluator() { return evaluator_; }
    // How many pieces the last DealShapes took from the best-fit helper.
    int lastHelperCount() const { return lastHelperCount_; }

    // Rule steps, public for tests.
    bool HelperWanted(int progress);
    int PickGemKind();
    const data::ShapeData* PickShapeData(int progress, bool smallOnly,
                                         const std::vector<int>* excluded);

private:
    void ReadSlotPositions();
    bool DealOneShape(int slot, int progress, bool smallOnly, bool mustFit);
    PiecePtr DrawFittingShape(int progress, bool smallOnly, int slot);
    int NextScriptedShapeId();
    PiecePtr makePiece(const data::ShapeData& row, int slot);
    Vec3f slotPosition(int slot) const;
    void addPiece(PiecePtr piece, Vec3f position);

    ITrayOwner* owner_;
    std::vector<PiecePtr> pieces_;
    std::vector<Vec3f> slotPositions_;
    std::optional<std::vector<int>> scriptedIds_;
    int scriptedIndex_ = 0;
    int dealtCount_ = 0;
    PlacementEvaluator evaluator_;
    float helperThreshold_ = 0;
    bool revived_ = false;
    PiecePtr superPiece_;
    int lastHelperCount_ = 0;
};

}  // namespace board
