/*
 * Fills the tray slots and keeps the pieces until they are placed, swapped or cleared. A deal
 * clears the old pieces, may let the evaluator fill slots first, then fills the rest from the
 * script or by weighted draw, redrawing where a fit is still owed. Pieces join the tray through
 * addPiece, except the super piece, which is held apart. The gem choice looks at the board and the
 * tray together, so a piece must be added before the next one is made. Random draws share one
 * generator, so moving or skipping one changes what follows in a seeded game.
 */
#include "board/ShapeTray.h"

#include <algorithm>

#include "board/Board.h"
#include "board/BoardNames.h"
#include "board/RemoteValues.h"
#include "data/GameModel.h"
#include "data/records/RoundData.h"
#include "data/records/ShapeData.h"
#include "data/tables/RoundTable.h"
#include "data/tables/ShapeTable.h"
#include "data/tables/ShapeWeightTable.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "random/Weighted.h"
#include "ui/art/PictureAddress.h"

namespace board {

namespace {

constexpr const char* kTag = "tray";

// A fresh uniform 0..9 at each mention, as the helper odds are written.
int draw10() {
    return engine::random().range(0, 9);
}

// Maps 0 and negative ids to null without a table lookup; callers take null as "no such shape" and
// fall back to a draw.
const data::ShapeData* shapeRow(int id) {
    return id > 0 ? data::ShapeTable::Instance().GetById(id) : nullptr;
}

}  // namespace

// The evaluator is bound to owner.board() here, so the owner must have its board and slot markers
// ready before it builds the tray. Rolling the threshold also uses up one random draw.
ShapeTray::ShapeTray(ITrayOwner& owner) : owner_(&owner), evaluator_(owner.board()) {
    ReadSlotPositions();
    dealtCount_ = 0;
    RollHelperThreshold();
}

// DestroyTray clears owner_, so a tray already destroyed by hand is not torn down a second time.
ShapeTray::~ShapeTray() {
    if (owner_)
        DestroyTray();
}

void ShapeTray::ReadSlotPositions() {
    slotPositions_ = owner_ ? owner_->ReadSlotMarkers() : std::vector<Vec3f>{};
}

// A slot without a marker gets a default position, so a screen with fewer markers than pieces
// still deals.
Vec3f ShapeTray::slotPosition(int slot) const {
    if (slot >= 0 && slot < static_cast<int>(slotPositions_.size()))
        return slotPositions_[static_cast<std::size_t>(slot)];
    return {};
}

void ShapeTray::addPiece(PiecePtr piece, Vec3f position) {
    piece->setPosition(position);
    if (owner_)
        owner_->AttachPiece(*piece);
    pieces_.push_back(std::move(piece));
}

ShapeTray::PiecePtr ShapeTray::makePiece(const data::ShapeData& row, int slot) {
    // The colour is drawn before the gem kind, the gem cell inside CreatePiece.
    const std::string color = RandomBlockColorUrl();
    const int gem = PickGemKind();
    return ShapePiece::CreatePiece(kMainPackage, row.id, row.resName, color, gem, -1, slot, false);
}

void ShapeTray::DealShapes(bool smallOnly, int progress, int count) {
    ReadSlotPositions();
    ClearPieces();
    lastHelperCount_ = 0;
    // A single piece goes to slot 1, the middle. It skips the helper and carries no promise to
    // fit.
    if (count == 1) {
        DealOneShape(1, progress, smallOnly, false);
        return;
    }
    engine::logInfo(kTag, "dealing at progress ", progress);
    Board& board = owner_->board();
    const int occupied = board.CountOccupied();
    int helperDealt = 0;
    // Decided once per deal: if the script has even one id left, the helper is passed over for the
    // whole deal, and slots beyond the script's end are filled by ordinary draws.
    const bool scripting = scriptedIds_ && scriptedIndex_ < static_cast<int>(scriptedIds_->size());
    if (!scripting) {
        // Always asked, so its draws happen even when the board is too empty.
        const bool wanted = HelperWanted(progress);
        if (occupied >= 9 && wanted) {
            const std::vector<int> ids = evaluator_.PickHelperShapes(count);
            for (std::size_t k = 0; k < ids.size(); ++k) {
                const data::ShapeData* row = shapeRow(ids[k]);
                const std::string resName = row ? row->resName : std::string();
                const std::string color = RandomBlockColorUrl();
                const int gem = PickGemKind();
                auto piece = ShapePiece::CreatePiece(kMainPackage, ids[k], resName, color, gem, -1,
                                                     static_cast<int>(k), false);
                addPiece(std::move(piece), slotPosition(static_cast<int>(k)));
                ++dealtCount_;
            }
            // The evaluator may return fewer ids than asked. With one helper piece out of three,
            // count drops to 2 and the loop below fills slots 1 and 2.
            helperDealt = static_cast<int>(ids.size());
            count -= helperDealt;
            engine::logInfo(kTag, "best-fit helper dealt ", helperDealt);
        }
    }
    lastHelperCount_ = helperDealt;
    // Counts pieces that must still fit among those dealt by the loop below; helper pieces do not
    // reduce it.
    int guaranteed = 2;
    switch (owner_->gameModel().playMode) {
        case data::PlayMode::Classic:
            guaranteed = progress <= 3000 ? 3 : 2;
            break;
        case data::PlayMode::Adventure:
            guaranteed = progress <= 80 ? 3 : 2;
            break;
        case data::PlayMode::Challenge:
            guaranteed = 2;
            break;
    }
    // A piece that fits by luck also uses up one guarantee. With 2 guaranteed and 3 to deal, the
    // third piece is left to chance once the first two fit. As each piece is tested against the
    // present board alone, the guarantee does not cover placing them one after another.
    for (int i = 0; i < count; ++i)
        if (DealOneShape(helperDealt + i, progress, smallOnly, guaranteed > 0))
            --guaranteed;
}

// Returns whether the dealt piece fits the board now, which is what lets DealShapes count down its
// guarantee. An unknown scripted id still uses up its place in the script and is replaced by a
// draw.
bool ShapeTray::DealOneShape(int slot, int progress, bool smallOnly, bool mustFit) {
    const Vec3f position = slotPosition(slot);
    ++dealtCount_;
    const int id = NextScriptedShapeId();
    const data::ShapeData* row = shapeRow(id);
    if (!row)
        row = PickShapeData(progress, smallOnly, nullptr);
    if (!row) {
        engine::logError(kTag, "no shape to deal: the shape table is empty");
        return false;
    }
    PiecePtr piece = makePiece(*row, slot);
    Board& board = owner_->board();
    bool fits = board.CanPlaceAnywhere(*piece);
    // This applies to scripted shapes too: one that does not fit is swapped for a drawn shape
    // while a guarantee is open. The rejected piece has already used its colour and gem draws.
    if (!fits && mustFit) {
        piece->DisposePiece();
        piece = DrawFittingShape(progress, smallOnly, slot);
        if (!piece)
            return false;
        fits = board.CanPlaceAnywhere(*piece);
    }
    addPiece(std::move(piece), position);
    return fits;
}

// Makes up to 20 candidates and stops at the first that fits. After 20 misses the last one is
// returned anyway, so the caller has to test the fit again.
ShapeTray::PiecePtr ShapeTray::DrawFittingShape(int progress, bool smallOnly, int slot) {
    std::vector<int> excluded;
    PiecePtr candidate;
    Board& board = owner_->board();
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (candidate)
            candidate->DisposePiece();
        const data::ShapeData* row = PickShapeData(progress, smallOnly, &excluded);
        if (!row)
            return candidate;
        candidate = makePiece(*row, slot);
        if (board.CanPlaceAnywhere(*candidate))
            break;
        // Keeps the weighted draw from offering this shape again. The small-shape draw and the
        // uniform fallback in PickShapeData do not look at the list.
        excluded.push_back(row->id);
    }
    return candidate;
}

// Hands out the next scripted id and moves the index on; 0 means the script is absent or used up.
int ShapeTray::NextScriptedShapeId() {
    if (scriptedIds_ && scriptedIndex_ < static_cast<int>(scriptedIds_->size()))
        return (*scriptedIds_)[static_cast<std::size_t>(scriptedIndex_++)];
    return 0;
}

// Tries three sources in turn: ids 1 to 3 when small shapes are wanted, the weight band of the
// mode and progress, then a uniform pick from the whole table. A missing row or an empty pick
// moves on to the next source, so null comes back only when the table is empty.
const data::ShapeData* ShapeTray::PickShapeData(int progress, bool smallOnly,
                                                const std::vector<int>* excluded) {
    const auto& shapes = data::ShapeTable::Instance();
    if (smallOnly) {
        if (const data::ShapeData* row = shapes.GetById(engine::random().range(1, 3)))
            return row;
    }
    const data::ShapeWeightData* band =
        data::ShapeWeightTable::Instance().FindRow(owner_->gameModel().playMode, progress);
    if (band) {
        rnd::WeightFilter<data::ShapeWeightRow> filter;
        if (excluded && !excluded->empty())
            filter = [excluded](const data::ShapeWeightRow& item) {
                return std::find(excluded->begin(), excluded->end(), item.shapeId) ==
                       excluded->end();
            };
        const std::vector<int> picked = rnd::WeightedPick(band->items, 1, filter);
        if (!picked.empty())
            if (const data::ShapeData* row =
                    shapes.GetById(band->items[static_cast<std::size_t>(picked[0])].shapeId))
                return row;
    }
    const auto& all = shapes.All();
    if (all.empty())
        return nullptr;
    return &all[static_cast<std::size_t>(
        engine::random().range(0, static_cast<int>(all.size()) - 1))];
}

// Prefers kinds with fewer gems in play than the goal still needs, then kinds below three times
// that need. With 4 remaining, 3 in play makes a kind needed, 4 to 11 makes it surplus, and 12
// drops it. The result 0 means a piece without a gem, and no random draw is made for it.
int ShapeTray::PickGemKind() {
    if (!owner_)
        return 0;
    const auto goals = owner_->GetRemainingGemGoals();
    if (!goals)
        return 0;
    std::map<int, int> present = owner_->board().CountGems();
    for (const auto& [kind, n] : TrayGemCounts())
        present[kind] += n;
    std::vector<int> needed, surplus;
    for (const auto& [kind, remaining] : *goals) {
        if (remaining <= 0)
            continue;
        const auto it = present.find(kind);
        if (it == present.end() || it->second < remaining)
            needed.push_back(kind);
        else if (it->second < 3 * remaining)
            surplus.push_back(kind);
    }
    const std::vector<int>& from = !needed.empty() ? needed : surplus;
    if (from.empty())
        return 0;
    return from[static_cast<std::size_t>(
        engine::random().range(0, static_cast<int>(from.size()) - 1))];
}

bool ShapeTray::HelperWanted(int progress) {
    const data::GameModel& model = owner_->gameModel();
    switch (model.playMode) {
        case data::PlayMode::Classic:
            // With a threshold of 1000, progress 799 gets help without a draw, 800 to 1000 gets it
            // in 7 of 10 draws, and 1001 gets none.
            if (helperThreshold_ < static_cast<float>(progress))
                return false;
            if (static_cast<float>(progress) / helperThreshold_ < 0.8f)
                return true;
            return draw10() > 2;
        case data::PlayMode::Challenge:
            return draw10() > 5;
        case data::PlayMode::Adventure: {
            const int round = model.currentRoundId.get();
            if (round < 6)
                return true;
            // The draw happens only after a revive, because && stops early; swapping the operands
            // would shift later draws in games without one.
            if (revived_ && draw10() > 2)
                return true;
            const data::RoundData* row = data::RoundTable::Instance().GetById(round);
            const int difficult = row ? row->difficult : 0;
            const int skill = model.adventureSkill.get();
            if (difficult == 0) {
                if (skill < 3) {
                    if (progress <= 50)
                        return true;
                    if (progress <= 70 && draw10() >= 8)
                        return true;
                } else {
                    if (progress <= 20)
                        return true;
                    if (progress <= 50 && draw10() > 6)
                        return true;
                    // Progress of exactly 50 can reach this after failing the test above, and so
                    // gets a second draw.
                    if (progress >= 50 && progress <= 70 && draw10() == 9)
                        return true;
                }
            } else if (difficult == 1) {
                // Drawn before progress is looked at, so this branch uses one draw whatever the
                // progress is.
                const int r = draw10();
                if (progress < 16 || (progress <= 30 && r > 6))
                    return true;
            }
            return model.adventureLossStreak.get() > 2;
        }
    }
    return false;
}

// A base of 1000 gives a threshold between 600 and 1200.
void ShapeTray::RollHelperThreshold() {
    const int base =
        remoteValues().GetRemoteInt(kSpawnShapeHelperScoreKey, kSpawnShapeHelperScoreDefault);
    helperThreshold_ = engine::random().rangeFloat(0.6f, 1.2f) * static_cast<float>(base);
    engine::logInfo(kTag, "helper threshold ", helperThreshold_);
}

// Grows the threshold by half, or to 1.2 times the score if that is more: from 1000 at score 2000
// it becomes 2400, not 1500. HelperWanted in Classic then sees 2000 / 2400, about 0.83, and so
// draws instead of granting help outright.
void ShapeTray::RaiseHelperThreshold() {
    helperThreshold_ *= 1.5f;
    const float byScore = static_cast<float>(owner_->Score()) * 1.2f;
    if (byScore > helperThreshold_)
        helperThreshold_ = byScore;
    revived_ = true;
    engine::logWarn(kTag, "helper threshold raised to ", helperThreshold_);
}

ShapeTray::PiecePtr ShapeTray::ReplaceWithHelperShape(ShapePiece& piece) {
    // Gem, position and slot are copied first because RemovePiece disposes the piece and may drop
    // the last reference to it.
    const int gem = piece.gemId();
    const Vec3f position = piece.position();
    const int slot = piece.slotIndex();
    RemovePiece(piece, true);
    const std::vector<int> ids = evaluator_.PickHelperShapes(1);
    const data::ShapeData* row = ids.empty() ? nullptr : shapeRow(ids[0]);
    // Without a usable helper shape, a small one is drawn. If that fails as well, null is returned
    // and the old piece is already gone.
    if (!row)
        row = PickShapeData(0, true, nullptr);
    if (!row)
        return nullptr;
    const std::string color = RandomBlockColorUrl();
    auto replacement =
        ShapePiece::CreatePiece(kMainPackage, row->id, row->resName, color, gem, -1, slot, false);
    PiecePtr result = replacement;
    // The new piece goes to the end of pieces_, so an index there need not match the slot number
    // afterwards.
    addPiece(std::move(replacement), position);
    return result;
}

// The index is the position in pieces_, not the slot; it shifts when an earlier piece is removed.
ShapePiece* ShapeTray::GetPiece(int i) const {
    if (i < 0 || i >= static_cast<int>(pieces_.size()))
        return nullptr;
    return pieces_[static_cast<std::size_t>(i)].get();
}

ShapePiece* ShapeTray::FindPieceByShapeId(int id) const {
    for (const auto& p : pieces_)
        if (p->shapeId() == id)
            return p.get();
    return nullptr;
}

// The reference is moved out before the erase, so the piece lives on in the returned pointer even
// when disposed. A piece not in the tray gives null and is left alone.
ShapeTray::PiecePtr ShapeTray::RemovePiece(ShapePiece& piece, bool dispose) {
    auto it = std::find_if(pieces_.begin(), pieces_.end(),
                           [&](const PiecePtr& p) { return p.get() == &piece; });
    if (it == pieces_.end())
        return nullptr;
    PiecePtr taken = std::move(*it);
    pieces_.erase(it);
    if (dispose)
        taken->DisposePiece();
    return taken;
}

void ShapeTray::ClearPieces() {
    for (auto& p : pieces_)
        p->DisposePiece();
    pieces_.clear();
}

// After this owner_ is null, so calls that use it unchecked, such as DealShapes and
// RaiseHelperThreshold, must not follow.
void ShapeTray::DestroyTray() {
    if (superPiece_) {
        superPiece_->DisposePiece();
        superPiece_.reset();
    }
    ClearPieces();
    owner_ = nullptr;
}

void ShapeTray::SetAllGreyed(bool flag) {
    for (auto& p : pieces_)
        p->SetGreyed(flag);
}

void ShapeTray::SetAllShown(bool flag) {
    for (auto& p : pieces_)
        p->SetShown(flag);
}

void ShapeTray::SetRotateMode(bool flag) {
    for (auto& p : pieces_)
        p->SetRotateMode(flag);
}

// The swap flight belongs to ShapePiece as a whole, so ending it takes one call and works with an
// empty tray.
void ShapeTray::SetSwapMode(bool flag) {
    for (auto& p : pieces_)
        p->swapMode = flag;
    if (!flag)
        ShapePiece::EndSwapFlight();
}

// The super piece is made once and reused until it is destroyed. It stays out of pieces_, so
// saving, gem counts and ClearPieces pass it by.
void ShapeTray::ShowSuperShape() {
    SetAllShown(false);
    if (!superPiece_) {
        superPiece_ = ShapePiece::CreatePiece(kMainPackage, kSuperShapeId, kSuperShapeRes,
                                              ui::art::neutralBlockAddress(), 0, -1, 0, true);
        superPiece_->setPosition(slotPosition(1));
    }
    superPiece_->SetShown(true);
    if (owner_)
        owner_->AttachPiece(*superPiece_);
}

void ShapeTray::HideSuperShape(bool destroy) {
    SetAllShown(true);
    if (!superPiece_)
        return;
    superPiece_->SetShown(false);
    // Detaching pairs with the AttachPiece that ShowSuperShape repeats at each showing.
    if (superPiece_->view())
        superPiece_->view()->detach();
    if (destroy) {
        superPiece_->DisposePiece();
        superPiece_.reset();
    }
}

// Moves the view to the highest child index held by a tray piece, then lets the owner do its own
// reordering. With no views, top stays -1 and the index is not touched.
void ShapeTray::BringToFront(ShapePiece& piece) {
    int top = -1;
    for (const auto& p : pieces_)
        if (p->view())
            top = std::max(top, p->view()->childIndex());
    if (piece.view() && top >= 0)
        piece.view()->setChildIndex(top);
    if (owner_)
        owner_->BringPieceToFront(piece);
}

std::map<int, int> ShapeTray::TrayGemCounts() const {
    std::map<int, int> counts;
    for (const auto& p : pieces_)
        if (p->gemId() > 0)
            ++counts[p->gemId()];
    return counts;
}

std::vector<PieceState> ShapeTray::SaveShapeStates() const {
    std::vector<PieceState> states;
    for (const auto& p : pieces_)
        states.push_back(p->ToShapeState());
    return states;
}

// k counts accepted pieces only, so skipped entries leave no gap: known ids 5 and 7 saved as 5, 0,
// 7 land in slots 0 and 1. If nothing usable is left, a fresh deal of three fills the tray.
void ShapeTray::RestoreShapeStates(const std::vector<PieceState>& states) {
    ClearPieces();
    ReadSlotPositions();
    int k = 0;
    for (const PieceState& s : states) {
        // Id 0 and ids the shape table does not know are skipped.
        if (s.shapeId == 0 || !shapeRow(s.shapeId) || k >= 3)
            continue;
        auto piece = ShapePiece::CreatePiece(kMainPackage, s.shapeId, s.resName, s.colorUrl,
                                             s.gemId, s.gemShowPos, k, false);
        addPiece(std::move(piece), slotPosition(k));
        ++k;
    }
    if (k == 0)
        DealShapes(false, 0, 3);
}

void ShapeTray::RestoreFrom(std::optional<std::vector<int>> shapeIds, int shapeArrayIndex,
                            const std::vector<PieceState>& states, int spawnCount) {
    // The script is set before the pieces because the fallback deal may read from it. The dealt
    // count is set last because that deal would raise it.
    scriptedIds_ = std::move(shapeIds);
    scriptedIndex_ = shapeArrayIndex;
    RestoreShapeStates(states);
    dealtCount_ = spawnCount;
}

void ShapeTray::RestoreFromBoardState(const data::BoardState& state) {
    RestoreFrom(state.shapeIds, state.shapeArrayIndex, state.shapeStates, state.spawnCount);
}

// Takes effect at the next deal and restarts at the first id; nullopt ends scripting. Pieces in
// the tray stay.
void ShapeTray::SetScriptedShapes(std::optional<std::vector<int>> ids) {
    scriptedIds_ = std::move(ids);
    scriptedIndex_ = 0;
}

}  // namespace board
