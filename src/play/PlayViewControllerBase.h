#pragma once
// PlayViewControllerBase: the base of the three play screens (Classic,
// Adventure, Challenge). Never shown by itself.
//
// Owns the screen's Board and ShapeTray and the tray's view; turns the drag
// events of the tray pieces into a live preview on the board and into
// placements; runs every placement through afterPlacement, whose virtual
// steps the screens fill (score, animation, round over); saves at the save
// points; and offers the feedback effects the score animations play (popups,
// praise, combo glow, shake, new-record banner) and the beginner guide's hand.
//
// A screen builds its panel in onCreate (setUiRoot) from a package holding the
// children named below; its onStart calls this onStart first, then lays out
// its HUD and starts or restores a round. Its onDestroy calls this one.
//
// Lifetime: sequences are this component's routines and stop with it; every
// popup, tween and effect lives in the screen's panel (or, for the item
// introductions and the gem flights, is disposed at teardown), so nothing of
// a screen fires after it is gone. A piece dropped on the board lives until the placement sequence
// that reads it has ended.
//
// Hooks a screen may override: the virtual operations below, in the order
// they are listed, plus OnSafeAreaStripSized and the engine hooks (calling
// this class's).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arch/Connection.h"
#include "board/AudioManager.h"
#include "board/Board.h"
#include "board/PieceEvents.h"
#include "board/ShapeTray.h"
#include "board/view/TrayView.h"
#include "data/Enums.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"
#include "play/EffectHolder.h"
#include "play/ScoreData.h"
#include "shell/ViewControllerBase.h"
#include "ui/Tween.h"

namespace data {
class GameModel;
}
namespace ui {
class Button;
class Component;
class Image;
struct InputEvent;
class Loader;
class Window;
}  // namespace ui
namespace board {
class BoardView;
}

namespace play {

class GemItem;  // the Adventure HUD's gem counter

class PlayViewControllerBase : public shell::ViewControllerBase,
                               public board::IBoardHost,
                               public board::ITrayOwner {
public:
    // Children of every play screen's panel.
    static constexpr const char* kBoardName = "board";  // ui://Board/Board
    static constexpr const char* kPauseButtonName = "pauseButton";
    static constexpr const char* kTestButton1Name = "testBtn1";
    static constexpr const char* kTestButton2Name = "testBtn2";
    static constexpr const char* kComboEffectGraphName = "ComboEffects";
    static constexpr const char* kPraiseGraphName = "praise";

    // Popups of the main package, each with the transition kPopupTransition.
    static constexpr const char* kPopupPackage = "Main";
    static constexpr const char* kPopupTransition = "t0";
    static constexpr const char* kScorePopup = "PointsPopup";
    static constexpr const char* kComboPopup = "ComboPopup";
    static constexpr const char* kPraisePopups[5] = {"Unbelievable", "Good", "Great", "Excellent",
                                                     "Amazing"};
    static constexpr const char* kNewRecordBanner = "RecordBanner";
    static constexpr const char* kPopupText = "number";    // score and combo popups
    static constexpr const char* kPopupEffect = "effect";  // the combo popup's graph
    static constexpr const char* kRotateIntro = "RotateIntroPopup";
    static constexpr const char* kSwapIntro = "SwapIntroPopup";
    static constexpr const char* kSuperShapeIntro = "SuperShapeIntroPopup";
    static constexpr const char* kIntroCloseButton = "close_btn";
    static constexpr const char* kGuideHandUrl = "ui://Art/hand";

    static constexpr int kTargetFrameRate = 120;
    static constexpr float kGemFlightWaitSec = 0.8f;
    static constexpr float kGuideGlideSec = 3.0f;
    static constexpr float kShakeSec = 0.3f;
    static constexpr float kShakeAmplitude = 10;
    static constexpr float kIntroFadeSec = 0.3f;
    // A gem's flight to its counter: it pops up from the start size, flies,
    // and shrinks to the counter's size with a turn as it lands.
    static constexpr float kFlyerStartSize = 60;
    static constexpr float kFlyerGrowSize = 150;
    static constexpr float kFlyerGrowSec = 0.3f;
    static constexpr float kFlyerMoveSec = 0.4f;
    static constexpr float kFlyerLandSec = 0.3f;

    // --- board::ITrayOwner and board::IBoardHost ---
    board::Board& board() override { return *Board; }
    data::GameModel& gameModel() override { return *GameModel; }
    int Score() override { return score_; }
    // Gem kind -> count still to collect (the board's hook); none here.
    std::optional<std::map<int, int>> GetRemainingGemGoals() override;
    std::vector<board::Vec3f> ReadSlotMarkers() override;
    void AttachPiece(board::ShapePiece& piece) override;
    // Where a cleared gem of `gemKind` flies (the board's hook); none here.
    std::optional<board::GemFlyTarget> getGemFlyTarget(int gemKind) override;
    board::Vec3f boardToRoot(board::Vec2f point) override;
    std::optional<board::Vec2f> pieceProbe(const board::ShapePiece& piece) override;

    // --- Pure rules of the effects ---
    // Clamps a popup's centre x so its width stays inside [0, boardWidth].
    static float clampPopupX(float x, float popupWidth, float boardWidth);
    // The praise particle effect of a clear of `level` lines (-1: emptied
    // board); empty for levels with none (0 and 1).
    static std::string_view praiseEffectName(int level);
    // The combo popup's own burst by combo count (at least 1).
    static std::string_view comboPopupEffectName(int combo);
    // The combo glow over the board by combo count; empty for 0 and below.
    // Tier 4 drops to tier 3 on a known API level below 30 when asked to.
    static std::string_view comboEffectName(int combo, int apiLevel, bool lowPerformance);
    // The colour of a block colour address; the default for any other text.
    static engine::Color colorOf(std::string_view colorUrl);

    // --- Pure rules of the scoring ---
    // Points for clearing `lines` lines at once; none for none.
    static int clearScore(int lines);
    // Progress 0-100 of `done` of `total`, in single precision and truncated;
    // 100 for a total of 0 or less (a goal of nothing is met).
    static int goalPercent(int done, int total);
    // Whether the in-play item `kind` (Rotate, Swap, SuperShape) is unlocked
    // in the Adventure round `roundId`; any other kind never is.
    static bool itemUnlockedIn(data::ItemKind kind, int roundId);

protected:
    // Shorthands every play screen uses.
    static board::AudioManager* audio();
    static std::int64_t nowSeconds();
    static int remoteInt(const std::string& key);
    // An interstitial at `placement`, when the ad controller lets one show.
    static void tryInterstitial(const char* placement);
    // The store reaches the disk now (it otherwise does at pause and quit).
    static void flushStore();

    // Engine hooks: set-up (after ViewControllerBase's start), the save when
    // the app goes to the background, teardown.
    void onStart() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

    // --- Virtual operations, in slot order ---
    // The HUD counter of a gem kind (Adventure); none here.
    virtual GemItem* getGemTarget(int gemKind);
    // The super shape was dropped (Adventure uses up the item).
    virtual void onSuperShapePlaced() {}
    // (getGemFlyTarget, above.)
    // The placement sequence; screens run it inside their own.
    virtual engine::Routine afterPlacement(std::shared_ptr<board::ShapePiece> piece);
    // Effects and popups of a placement; must set InputEnabled again when
    // play may go on. Empty here.
    virtual engine::Routine playScoreAnimation(engine::Vec2 position, ScoreData score,
                                               std::string colorUrl, std::vector<int> rows,
                                               std::vector<int> columns,
                                               std::vector<board::CollectFlyInfo> gemFlights);
    // The round is over; here it only sets RoundEnded.
    virtual engine::Routine roundOver(bool won);
    // The save point; nothing here.
    virtual void saveGame() {}
    // False here, with `won` true: a screen that keeps this plays forever.
    virtual bool isRoundOver(bool& won);
    // Preview while dragging (the stage's touch move).
    virtual void onTouchMove(ui::InputEvent& e);
    // A piece is picked up.
    virtual void onDragStart(const board::DragStarEvent& e);
    // The base's part of every round start; screens call it first.
    virtual void startRound();
    // The pause menu's restart: an interstitial after the first tray, then startRound.
    virtual void restartRound();
    // What the tray deals by: the score here.
    virtual int getScore() { return score_; }
    // The pause menu's home.
    virtual void goHome();
    // (GetRemainingGemGoals, above.)
    // The score of one placement; all zero here.
    virtual ScoreData scorePlacement(const std::vector<int>& rows, const std::vector<int>& columns,
                                     const std::vector<board::CollectFlyInfo>& gemFlights,
                                     const board::ShapePiece& piece);

    // --- Shared operations ---
    // For onCreate: the screen's panel from its package item, fitted to the
    // screen and kept so (none, logged, when the package cannot build it).
    void createPanel(const char* package, const char* component);
    void onDragEnd(const board::DragEndEvent& e);
    // Saves, then shows the pause menu (made on first use).
    void openPauseMenu();
    // Whether every preview cell lies on the guide step's target.
    bool isOnGuideTarget(int step) const;
    // The guide's demonstration: a still copy of the first tray piece and a
    // hand glide from the piece (moved by `offset`, scaled by `scale`) to
    // `target` (UI root coordinates) for ever, until stopGuideHand.
    void showGuideHand(engine::Vec2 target, engine::Vec2 offset, engine::Vec2 scale);
    void stopGuideHand();
    void resetRoundState();
    // Greys the tray pieces that fit nowhere; true when one is greyed.
    bool greyOutUnplaceable();
    // The tray holds pieces and none fits anywhere.
    bool noShapeFits() const;
    void countRewardUse(bool shared, int count);
    // The combo counters after a placement that cleared `lines` lines: a
    // clear within two placements of the one before raises ComboNum, a third
    // placement in a row without one ends the streak. A clear is also sent
    // as a ClearLineTaskEvent.
    void countCombo(int lines);
    // Rewards come from rewarded ads, never from sharing.
    static bool isShareMode() { return false; }
    // The one-time item introductions by the current Adventure round.
    void showItemIntroductions();
    // The anchor of a placement's popups (board view coordinates).
    engine::Vec2 scorePopupPosition(const std::vector<int>& rows, const std::vector<int>& columns,
                                    engine::Vec2 drop) const;

    // --- Feedback effects; positions in board view coordinates ---
    void showScorePopup(engine::Vec2 position, int points, engine::Vec2 offset);
    void showComboPopup(engine::Vec2 position, int combo);
    void comboEffectSequence(int combo);
    void showPraisePopup(engine::Vec2 position, int level, engine::Vec2 offset);
    void showPraiseEffect(int level);
    void showNewRecordBanner();
    // The popups of a clearing placement worth `total`: when it emptied the
    // board, the board-cleared effect and praise at the centre, the flash,
    // then the score above the centre; otherwise the praise of `lines` lines
    // (two or more) and the score at `position`.
    engine::Routine showClearPopups(engine::Vec2 position, int lines, int total, bool emptied);
    void shakeScreen();
    // A gem's picture pops up where its cell was (record.startPos, panel
    // coordinates) and flies on the top-level root to its counter; `done`
    // runs when it lands, never once the screen is gone, and at once when
    // there is no root to fly on.
    void FlyGemToCounter(const board::CollectFlyInfo& record, std::function<void()> done);

    // --- Fields ---
    int score_ = 0;
    engine::Vec2 DropPosition;  // board view coordinates, at the last preview
    std::shared_ptr<ui::Window> PauseMenu;
    std::string LastPreviewLines;
    std::unique_ptr<board::Board> Board;
    board::BoardView* BoardPanel = nullptr;  // in the panel's tree
    ui::Button* PauseButton = nullptr;
    int ComboNum = 0;
    int GoalProgress = 0;
    int EliminateTimes = 0;
    data::GameModel* GameModel = nullptr;
    bool InputEnabled = true;
    int NonEliminateTimes = 0;
    std::optional<board::CellSet> PreviewCells;
    std::weak_ptr<board::ShapePiece> DraggedPiece;
    std::unique_ptr<board::ShapeTray> Tray;
    int BeginnerGuideStep = 1;
    ui::Button* TestButton1 = nullptr;
    ui::Button* TestButton2 = nullptr;
    bool RoundEnded = false;
    int ShareTimes = 0;
    std::int64_t RoundStartTime = 0;  // Unix seconds
    int ReviveTimes = 0;
    int MovesLeft = -1;  // -1: no move limit
    ui::TweenRef GuideShapeTween, GuideHandTween;
    std::shared_ptr<board::ShapePiece> GuideCopy;
    std::shared_ptr<ui::Image> GuideHand;
    std::optional<EffectHolder> ComboEffectHolder, PraiseEffectHolder;
    // Gem pictures in flight, on the top-level root (disposed at teardown).
    std::vector<std::weak_ptr<ui::Loader>> gemFlyers_;

private:
    void forgetPreview();
    // Adds a popup of the main package to the panel at `position` (board view
    // coordinates, x clamped) and disposes it when its transition has played.
    ui::Component* placePopup(std::shared_ptr<ui::Component> popup, engine::Vec2 position);
    void showIntroPopup(const char* component);

    std::unique_ptr<board::TrayView> trayView_;
    std::vector<std::weak_ptr<ui::Component>> introPopups_;  // on the installed root
    engine::Vec2 shakeOrigin_;
    ui::TweenRef shake_;
    arch::Lifetime life_;  // last: released before the fields its callbacks use
};

}  // namespace play
