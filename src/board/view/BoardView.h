#pragma once
// BoardView: the board's component (ui://Board/Board) with its cell views,
// hit test and line-clear streaks.
//
// The play screen builds it from the package, keeps it in its UI tree and
// builds the Board through makeBoard(); the Board's cells then own their
// TileViews, whose components are children of this view. Streaks run as
// routines on the UI timer service that stop as soon as this view or the
// streak's own holder is disposed; nothing of them fires afterwards.

#include <memory>
#include <vector>

#include "board/Board.h"
#include "engine/Image.h"
#include "engine/Particles.h"
#include "engine/Routine.h"
#include "ui/Component.h"

namespace ui {
class Graph;
}

namespace board {

class BoardView : public ui::Component {
public:
    // Centres of the streaks of row 0 and column 0; row y lies 80·y lower,
    // column x 80·x further right (the middle of the 640-unit field).
    static constexpr Vec2f kRowEffectOrigin{335, 54};
    static constexpr Vec2f kColumnEffectOrigin{54, 335};
    static constexpr float kLineEffectSec = 1.0f;
    // Effect templates are authored in effect units of this many design units.
    static constexpr float kEffectDisplayScale = 128;

    // Registers this class for ui://Board/Board; the first scene calls it once.
    static void registerClass();
    // Builds the view from the package; nullptr (logged) when that fails.
    static std::shared_ptr<BoardView> create();

    void onConstruct() override;

    // The Board over this view: one TileView per placeholder, added here at
    // the placeholder's centre. The view must outlive the board's use of it.
    std::unique_ptr<Board> makeBoard(IBoardHost* host);
    TileFactory tileFactory();
    // Placeholders in child order (64 in the shipped package).
    const std::vector<ui::Object*>& slots() const { return slots_; }

    // The cell under a point of this view's coordinates (none outside the
    // hit area), and a point of another object in this view's coordinates:
    // what a screen's drag probe needs.
    BoardCell* cellAt(Board& board, engine::Vec2 local) const;
    engine::Vec2 toBoard(const ui::Object& object, engine::Vec2 objectLocal) const;

    // One row streak per row, then one column streak per column, all at once.
    void PlayLineClearEffects(engine::Color color, const std::vector<int>& rows,
                              const std::vector<int>& columns);
    engine::RoutineHandle RowClearEffect(engine::Color color, int y);
    engine::RoutineHandle ColumnClearEffect(engine::Color color, int x);
    // Start colour, local scaling and the screen-fit scale of an effect.
    static void TintEffect(engine::ParticleEmitter& effect, engine::Color color);

    // The streak templates (effect units).
    static engine::ParticleSettings rowEffectTemplate();
    static engine::ParticleSettings columnEffectTemplate();

    // Streak holders now on the board (tests).
    int runningEffects() const;

private:
    engine::RoutineHandle startStreak(engine::Color color, Vec2f centre,
                                      engine::ParticleSettings settings);

    std::vector<ui::Object*> slots_;  // children of this view
};

}  // namespace board
