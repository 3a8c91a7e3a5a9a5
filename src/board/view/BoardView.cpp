/*
 * Puts the cell views on the board's component and plays the streaks for cleared lines. The class
 * has to be registered before create() builds the view, and onConstruct() must fill slots_ before
 * makeBoard() runs, because the tile factory takes each cell's centre from there. The streak calls
 * all end in startStreak(), which hosts an emitter in a temporary child, and a timer routine
 * removes that child again.
 */
#include "board/view/BoardView.h"

#include <cmath>
#include <string>

#include "board/ScreenScale.h"
#include "board/view/BoardPackage.h"
#include "board/view/EffectInstance.h"
#include "board/view/TileView.h"
#include "engine/Log.h"
#include "ui/Factory.h"
#include "ui/Graph.h"
#include "ui/TimerService.h"

namespace board {

namespace {

constexpr const char* kStreakName = "lineEffect";

// Waits out the streak, then removes its holder. Holds the holder itself, so
// the frame never points at freed memory; the timer service stops it when
// the holder or the board view is disposed.
engine::Routine streakLife(std::shared_ptr<ui::Graph> holder) {
    co_await engine::waitSeconds(BoardView::kLineEffectSec);
    // Lets go of the hosted emitter first, then disposes the empty holder.
    holder->host(nullptr);
    holder->dispose();
}

// Holds for 0 to 99 only: 7 gives "07" and 63 gives "63".
std::string twoDigits(int n) {
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

}  // namespace

void BoardView::registerClass() {
    ui::registerClass<BoardView>(kBoardUrl);
}

std::shared_ptr<BoardView> BoardView::create() {
    return ui::create<BoardView>(kBoardPackage, kBoardComponent);
}

void BoardView::onConstruct() {
    // The list is built afresh from the children, in their order, since a placeholder's index is
    // its cell number. The pointers are borrowed and stay good only while those children exist.
    slots_.clear();
    const std::string prefix = kSlotPrefix;
    for (const auto& c : children())
        if (c->name().compare(0, prefix.size(), prefix) == 0)
            slots_.push_back(c.get());
    if (slots_.size() != 64)
        engine::logError("board", "board view has ", slots_.size(), " cell placeholders, not 64");
}

TileFactory BoardView::tileFactory() {
    // Called by the Board's constructor only, while this view is alive.
    return [this](int x, int y) -> std::unique_ptr<Tile> {
        auto tile = std::make_unique<TileView>();
        if (ui::Component* v = tile->view()) {
            // Cells count row by row: x 3, y 2 gives 2 * 8 + 3 = 19, so slots_[19] and the name
            // "cell19".
            const std::size_t n = static_cast<std::size_t>(y * 8 + x);
            engine::Vec2 centre{
                Board::kGridOrigin + Board::kCellSize * (static_cast<float>(x) + 0.5f),
                Board::kGridOrigin + Board::kCellSize * (static_cast<float>(y) + 0.5f)};
            // With too few placeholders the centre computed from the grid constants stays in
            // force, so the tile still gets a place.
            if (n < slots_.size()) {
                const ui::Object* slot = slots_[n];
                centre = {slot->x() + slot->width() / 2, slot->y() + slot->height() / 2};
            }
            v->setName("cell" + twoDigits(static_cast<int>(n)));
            v->setPosition(centre);
            addChild(tile->viewPtr());
        }
        return tile;
    };
}

std::unique_ptr<Board> BoardView::makeBoard(IBoardHost* host) {
    return std::make_unique<Board>(host, Vec2f{width(), height()}, tileFactory());
}

BoardCell* BoardView::cellAt(Board& board, engine::Vec2 local) const {
    return board.GetCellAt({local.x, local.y});
}

engine::Vec2 BoardView::toBoard(const ui::Object& object, engine::Vec2 objectLocal) const {
    return object.localToOther(objectLocal, *this);
}

void BoardView::PlayLineClearEffects(engine::Color color, const std::vector<int>& rows,
                                     const std::vector<int>& columns) {
    for (int y : rows)
        RowClearEffect(color, y);
    for (int x : columns)
        ColumnClearEffect(color, x);
}

engine::RoutineHandle BoardView::RowClearEffect(engine::Color color, int y) {
    // Row 3 is centred at y 54 + 80 * 3 = 294; x is 335 for every row.
    return startStreak(
        color, {kRowEffectOrigin.x, kRowEffectOrigin.y + Board::kCellSize * static_cast<float>(y)},
        rowEffectTemplate());
}

engine::RoutineHandle BoardView::ColumnClearEffect(engine::Color color, int x) {
    return startStreak(
        color,
        {kColumnEffectOrigin.x + Board::kCellSize * static_cast<float>(x), kColumnEffectOrigin.y},
        columnEffectTemplate());
}

engine::RoutineHandle BoardView::startStreak(engine::Color color, Vec2f centre,
                                             engine::ParticleSettings settings) {
    // An empty handle tells the caller that nothing was started.
    if (isDisposed())
        return {};
    auto holder = ui::make<ui::Graph>();
    holder->setName(kStreakName);
    holder->setFillColor({0, 0, 0, 0});
    holder->setTouchable(false);
    holder->setPivot(0.5f, 0.5f, true);
    holder->setPosition(centre.x, centre.y);
    addChild(holder);
    auto instance = std::make_unique<EffectInstance>(settings);
    // Colour and scale go in before start(), so the opening burst already has them.
    TintEffect(instance->emitter(), color);
    instance->emitter().start();
    holder->host(std::move(instance), kEffectDisplayScale);
    // Taken before the move below empties `holder`; the service needs the address to tie the
    // routine to both objects.
    const ui::Object* touches = holder.get();
    return ui::timers().startRoutine(streakLife(std::move(holder)), {touches, this});
}

void BoardView::TintEffect(engine::ParticleEmitter& effect, engine::Color color) {
    engine::ParticleSettings& s = effect.settings();
    s.startColor = color;
    // Multiplies the scale already there, so a second call on the same emitter would scale it
    // twice.
    s.localScale *= GetScreenScale();
}

engine::ParticleSettings BoardView::rowEffectTemplate() {
    // A flat burst of sparks along the 640-unit row, drifting outwards.
    engine::ParticleSettings s;
    s.endColor = {255, 255, 255, 0};
    s.lifetimeSeconds = 0.55f;
    s.lifetimeJitter = 0.2f;
    s.speedMin = 0.15f;
    s.speedMax = 0.6f;
    s.directionDegrees = -90;
    s.spreadDegrees = 360;
    s.sizeStart = 0.16f;
    s.sizeEnd = 0.02f;
    // In effect units: 5.0 * 128 is the full 640 of a row, before the screen scale.
    s.area = {5.0f, 0.35f};
    s.burstCount = 90;
    s.ratePerSecond = 80;
    s.durationSeconds = 0.25f;
    // The burst of 90 plus 80 a second for 0.25 s makes about 110 particles, well below this cap.
    s.maxParticles = 200;
    return s;
}

engine::ParticleSettings BoardView::columnEffectTemplate() {
    // Everything but direction and area comes from the row template, so a change there alters both
    // streaks.
    engine::ParticleSettings s = rowEffectTemplate();
    s.directionDegrees = 0;
    s.area = {0.35f, 5.0f};
    return s;
}

int BoardView::runningEffects() const {
    int n = 0;
    // Streaks are recognised by name alone, so no other child may be called kStreakName.
    for (const auto& c : children())
        if (c->name() == kStreakName && !c->isDisposed())
            ++n;
    return n;
}

}  // namespace board
