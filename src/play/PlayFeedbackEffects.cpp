// PlayViewControllerBase: the feedback effects of a placement (popups,
// praise, combo glow, shake, new-record banner) and the item introductions.

#include <array>
#include <cmath>
#include <numbers>

#include "board/AudioManager.h"
#include "board/view/BoardView.h"
#include "data/GameModel.h"
#include "data/MessageFormat.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "play/EffectTable.h"
#include "play/FlightCurve.h"
#include "play/PlayViewControllerBase.h"
#include "services/RemoteConfigManager.h"
#include "shell/DeviceInfo.h"
#include "ui/Button.h"
#include "ui/Factory.h"
#include "ui/FullScreen.h"
#include "ui/Graph.h"
#include "ui/Loader.h"
#include "ui/Root.h"
#include "ui/TextField.h"
#include "ui/Transition.h"
#include "ui/art/PictureAddress.h"

namespace play {

namespace {

constexpr const char* kTag = "play";
constexpr const char* kPraiseText = "text";
constexpr const char* kPraiseNote = "note";

// Colours of the line streaks and praise, by block colour 1-8: the blocks'
// hues, lighter, so the sparks glow over the blocks they clear.
constexpr std::array<const char*, 8> kBlockEffectColors = {
    "#FF7A6E", "#FFB65C", "#FFE37A", "#8BE07F", "#7FD9F7", "#6F92F0", "#B48AF0", "#FF9BCF"};
// Used when the address names no block colour, or one outside 1-8.
constexpr const char* kDefaultEffectColor = "#FFF4D6";

// One praise level's popup, text and sound. The sound is a member pointer, so the caller can check
// that the audio manager exists before it plays.
struct Praise {
    int popup;  // index into kPraisePopups
    const char* message;
    void (board::AudioManager::*sound)();
};

// By level: 0 (emptied board), 2, 3, 4 and anything else (5 or more lines).
Praise praiseOf(int level) {
    using A = board::AudioManager;
    // Level 1 would fall into the default and get the top praise; showPraisePopup turns it away
    // before calling this.
    switch (level) {
        case 0:
            return {0, "praise_unbelievable", &A::PlayUnbelievable};
        case 2:
            return {1, "praise_good", &A::PlayGood};
        case 3:
            return {2, "praise_great", &A::PlayGreat};
        case 4:
            return {3, "praise_excellent", &A::PlayExcellent};
        default:
            return {4, "praise_amazing", &A::PlayAmazing};
    }
}

// Fills the named child whether the package built it as a text field or as a label. A child that
// is neither is passed over silently.
void setText(ui::Component& c, const char* child, const std::string& text) {
    if (auto* field = c.find<ui::TextField>(child))
        field->setText(text);
    else if (auto* label = c.find<ui::Label>(child))
        label->setTitle(text);
}

}  // namespace

// --- Pure rules ---

float PlayViewControllerBase::clampPopupX(float x, float popupWidth, float boardWidth) {
    // x is the popup's centre. On a board 700 wide, a popup 200 wide is held between 100 and 600:
    // x = 650 gives 600, and x = 50 gives 100.
    const float half = popupWidth * 0.5f;
    if (x + half > boardWidth)
        return boardWidth - half;
    if (x - half < 0)
        return half;
    return x;
}

std::string_view PlayViewControllerBase::praiseEffectName(int level) {
    // The emptied board is -1 here, while praiseOf and showPraisePopup use 0 for it. Levels 0 and
    // 1 give an empty name, which showPraiseEffect takes as nothing to show.
    switch (level) {
        case -1:
            return effects::kBoardCleared;
        case 0:
        case 1:
            return {};
        case 2:
            return effects::kLines2;
        case 3:
            return effects::kLines3;
        case 4:
            return effects::kLines4;
        default:
            return effects::kLinesMany;
    }
}

std::string_view PlayViewControllerBase::comboPopupEffectName(int combo) {
    // The limits belong to the tier above: 4 gives the first popup effect, 5 the second, 19 the
    // fourth and 20 the fifth. There is no empty result, so even a combo of 0 gets the first.
    if (combo < 5)
        return effects::kComboPopup1;
    if (combo < 10)
        return effects::kComboPopup2;
    if (combo < 15)
        return effects::kComboPopup3;
    if (combo < 20)
        return effects::kComboPopup4;
    return effects::kComboPopup5;
}

std::string_view PlayViewControllerBase::comboEffectName(int combo, int apiLevel,
                                                         bool lowPerformance) {
    // An empty name means no glow. From 15 on the result depends on the phone: with lowPerformance
    // set, API level 29 stays at kCombo3, while 30 and -1 get kCombo4. Without the flag the API
    // level has no effect.
    if (combo <= 0)
        return {};
    if (combo < 5)
        return effects::kCombo1;
    if (combo < 10)
        return effects::kCombo2;
    if (combo < 15)
        return effects::kCombo3;
    // Older phones keep up with the third tier only.
    if (lowPerformance && apiLevel != -1 && apiLevel < 30)
        return effects::kCombo3;
    return effects::kCombo4;
}

engine::Color PlayViewControllerBase::colorOf(std::string_view colorUrl) {
    // The result may be empty, so it is tested before it is read. Block colours count from 1 and
    // the table from 0: colour 3 reads entry 2.
    const auto color = ui::art::colorOf(colorUrl);
    const char* html = color && *color >= 1 && *color <= static_cast<int>(kBlockEffectColors.size())
                           ? kBlockEffectColors[static_cast<std::size_t>(*color - 1)]
                           : kDefaultEffectColor;
    engine::Color c;
    engine::parseColor(html, c);
    return c;
}

// --- Popups ---

ui::Component* PlayViewControllerBase::placePopup(std::shared_ptr<ui::Component> popup,
                                                  engine::Vec2 position) {
    // position is in the board panel's coordinates. A null result means that nothing is on screen.
    // Otherwise the pointer holds only until the popup's transition ends, because the popup then
    // disposes itself.
    if (!popup || !uiRoot || !BoardPanel)
        return nullptr;
    // Clamped before the conversion below, while x and the panel's width are still in the same
    // coordinates.
    position.x = clampPopupX(position.x, popup->width(), BoardPanel->width());
    popup->setPivot(0.5f, 0.5f, true);
    popup->setPosition(BoardPanel->localToOther(position, *uiRoot));
    popup->setTouchable(false);
    uiRoot->addChild(popup);
    ui::Component* raw = popup.get();
    if (ui::Transition* t = raw->transition(kPopupTransition)) {
        // The transition is the popup's own: it stops, uncalled, when the
        // popup goes with the screen.
        t->playOnce([raw] { raw->dispose(); });
    } else {
        // The end of the transition is what removes a popup. Without one it would stay over the
        // board, so it goes at once.
        engine::logError(kTag, raw->resourceUrl(), " has no transition ", kPopupTransition);
        raw->dispose();
        return nullptr;
    }
    return raw;
}

void PlayViewControllerBase::showScorePopup(engine::Vec2 position, int points,
                                            engine::Vec2 offset) {
    auto popup = ui::create(kPopupPackage, kScorePopup);
    if (!popup)
        return;
    setText(*popup, kPopupText, "+" + std::to_string(points));
    placePopup(popup, {position.x + offset.x, position.y + offset.y});
}

void PlayViewControllerBase::showComboPopup(engine::Vec2 position, int combo) {
    // The glow below doesn't depend on the popup: comboEffectSequence runs even when the popup
    // can't be created.
    if (auto popup = ui::create(kPopupPackage, kComboPopup)) {
        setText(*popup, kPopupText,
                data::FormatMessage(GameModel->GetMessage("hud_combo"), combo));
        if (auto* graph = popup->find<ui::Graph>(kPopupEffect))
            EffectHolder(*graph).show(comboPopupEffectName(combo));
        // The popup's graph holds the effect: both go when the popup does.
        placePopup(popup, position);
    }
    comboEffectSequence(combo);
}

void PlayViewControllerBase::comboEffectSequence(int combo) {
    // The holder is made on first use and kept for later combos. When the graph isn't found the
    // holder stays empty, so the next call searches again.
    if (!ComboEffectHolder) {
        auto* graph = uiRoot ? uiRoot->findNearest<ui::Graph>(kComboEffectGraphName) : nullptr;
        if (!graph)
            return;
        ComboEffectHolder.emplace(*graph);
    }
    // Clearing comes before the name is chosen, so a combo of 0 or less, which has no name,
    // switches the running glow off.
    ComboEffectHolder->clear();
    using services::RemoteConfigManager;
    const bool low =
        RemoteConfigManager::GetConfigInt(RemoteConfigManager::KLowPerformanceEffectsOptimization) ==
        1;
    const std::string_view name = comboEffectName(combo, shell::DeviceInfo::GetApiLevel(), low);
    if (!name.empty())
        ComboEffectHolder->show(name);
}

void PlayViewControllerBase::showPraisePopup(engine::Vec2 position, int level,
                                             engine::Vec2 offset) {
    // A single line gets neither praise nor its sound.
    if (level == 1)
        return;
    const Praise praise = praiseOf(level);
    // Played before the popup is created, so the praise is heard even if the popup can't be built.
    if (auto* a = board::AudioManager::Instance())
        (a->*praise.sound)();
    auto popup = ui::create(kPopupPackage, kPraisePopups[praise.popup]);
    if (!popup)
        return;
    setText(*popup, kPraiseText, GameModel->GetMessage(praise.message));
    if (level == 0)
        setText(*popup, kPraiseNote, GameModel->GetMessage("praise_board_clear"));
    placePopup(popup, {position.x + offset.x, position.y + offset.y});
}

void PlayViewControllerBase::showPraiseEffect(int level) {
    const std::string_view name = praiseEffectName(level);
    if (name.empty())
        return;
    // Found on the first effect and reused from then on. A failed search leaves the holder empty
    // and is repeated, and logged, at the next effect.
    if (!PraiseEffectHolder) {
        auto* graph = uiRoot ? uiRoot->findNearest<ui::Graph>(kPraiseGraphName) : nullptr;
        if (!graph) {
            engine::logError(kTag, "no praise graph '", kPraiseGraphName, "' for ", name);
            return;
        }
        PraiseEffectHolder.emplace(*graph);
    }
    PraiseEffectHolder->show(name);
}

void PlayViewControllerBase::showNewRecordBanner() {
    if (auto* a = board::AudioManager::Instance())
        a->PlayNewRecord();
    // The sound above has already started, so a missing banner or root costs only the picture.
    auto banner = ui::create(kPopupPackage, kNewRecordBanner);
    if (!banner || !uiRoot)
        return;
    setText(*banner, kPraiseText, GameModel->GetMessage("hud_new_record"));
    banner->setPivot(0.5f, 0.5f, true);
    // Centred across, a third of the way down: a root of 1080 x 1920 gives (540, 640). The point
    // is already in uiRoot's coordinates, so the banner skips placePopup with its board clamp and
    // conversion.
    banner->setPosition(uiRoot->width() * 0.5f, uiRoot->height() / 3);
    banner->setTouchable(false);
    uiRoot->addChild(banner);
    ui::Component* raw = banner.get();
    if (ui::Transition* t = raw->transition(kPopupTransition))
        t->playOnce([raw] { raw->dispose(); });
    else
        raw->dispose();
}

engine::Routine PlayViewControllerBase::showClearPopups(engine::Vec2 position, int lines,
                                                        int total, bool emptied) {
    // An emptied board takes precedence over the line count, and its popups use the board's centre
    // instead of position. The -1 and the 0 below both stand for the emptied board, each in its
    // own function's numbering.
    if (emptied) {
        showPraiseEffect(-1);
        const board::Vec2f c = Board->GetCenterCellPosition();
        const engine::Vec2 centre{c.x, c.y};
        showPraisePopup(centre, 0, {0, 0});
        // The praise shows during the flash, and the score waits until the flash is over. The
        // other two branches finish without waiting.
        co_await Board->FlashBoard();
        showScorePopup(centre, total, {0, -70});
    } else if (lines > 1) {
        // The offsets of 35 and -35 keep the two popups 70 apart around the same point, the same
        // distance as on the emptied board. A single line has no praise to avoid and uses the
        // point itself.
        showPraisePopup(position, lines, {0, 35});
        showScorePopup(position, total, {0, -35});
    } else {
        showScorePopup(position, total, {0, 0});
    }
}

void PlayViewControllerBase::shakeScreen() {
    // The haptic comes before the root check, so a refusal is felt even when there is no panel to
    // shake.
    if (auto* a = board::AudioManager::Instance())
        a->HapticRefuse();
    if (!uiRoot)
        return;
    // A shake already running ends first, so the panel returns to where it stood.
    if (shake_.isRunning())
        shake_.kill(true);
    // Read only after the old shake has been ended. Taken mid-shake, an offset position would
    // become the new origin, and the panel would drift a little with each overlapping shake.
    shakeOrigin_ = uiRoot->position();
    ui::Component* root = uiRoot.get();
    const engine::Vec2 origin = shakeOrigin_;
    // Fixed frequencies, not the game's random source: a seeded game stays the same.
    shake_ = ui::tweens()
                 .to(0.f, 1.f, kShakeSec)
                 .setEase(ui::Ease::Linear)
                 .setTarget(*root)
                 .onUpdate([root, origin](const ui::TweenValue& v) {
                     // The swing fades in a straight line: full amplitude at the start, half at
                     // v.x = 0.5 and 0 at the end, so the panel arrives at its origin without a
                     // jump.
                     const float fade = kShakeAmplitude * (1 - v.x);
                     // One full turn over the whole shake. The factors 9 and 7 below make x swing
                     // nine times and y seven, so the path isn't a straight line back and forth.
                     const float a = v.x * 2 * std::numbers::pi_v<float>;
                     root->setPosition(origin.x + fade * std::sin(a * 9),
                                       origin.y + fade * std::sin(a * 7 + 1));
                 })
                 .onComplete([root, origin] { root->setPosition(origin); });
}

// --- Gem flights ---

void PlayViewControllerBase::FlyGemToCounter(const board::CollectFlyInfo& record,
                                             std::function<void()> done) {
    ui::Root* root = ui::installedRoot();
    if (!root || !uiRoot) {
        // done runs even when no gem can fly, so a caller that counts landings still gets its
        // call. It may be empty, hence the test.
        if (done)
            done();
        return;
    }
    // The record's points are in uiRoot's coordinates, but the flyer becomes a child of the UI
    // root, so both ends are converted.
    const engine::Vec2 start = uiRoot->localToOther({record.startPos.x, record.startPos.y}, *root);
    const engine::Vec2 end = uiRoot->localToOther({record.targetPos.x, record.targetPos.y}, *root);
    auto flyer = ui::make<ui::Loader>();
    flyer->setUrl(record.iconUrl);
    flyer->setFill(ui::LoaderFill::Fill);
    flyer->setSize(kFlyerStartSize, kFlyerStartSize);
    flyer->setPivot(0.5f, 0.5f, true);
    flyer->setPosition(start);
    flyer->setTouchable(false);
    root->addChild(flyer);
    // The list holds weak references. Dropping the expired ones before each addition keeps it from
    // growing with every gem that has landed.
    std::erase_if(gemFlyers_, [](const auto& weak) { return weak.expired(); });
    gemFlyers_.push_back(flyer);
    ui::Loader* raw = flyer.get();
    const engine::Vec2 landSize{record.targetSize.x, record.targetSize.y};
    // Every tween targets the flyer: disposing it (as it lands, or with the
    // screen) ends them all, uncompleted, so nothing lands on a gone screen.
    flyer->tweenResize({kFlyerGrowSize, kFlyerGrowSize}, kFlyerGrowSec)
        .setEase(ui::Ease::BackOut)
        .onComplete([raw, start, end, landSize, done = std::move(done)] {
            // Second stage, begun once the flyer has grown: move, resize and turn run together.
            // Only the end of the move disposes the flyer and calls done, and disposing comes
            // first, so done finds the gem already gone.
            FlyAlongCurve(*raw, start, end, kFlyerMoveSec).onComplete([raw, done] {
                raw->dispose();
                if (done)
                    done();
            });
            raw->tweenResize(landSize, kFlyerLandSec);
            raw->tweenRotate(360, kFlyerLandSec);
        });
}

// --- Item introductions ---

bool PlayViewControllerBase::itemUnlockedIn(data::ItemKind kind, int roundId) {
    // The first round in which each item is available; it stays available in later rounds. Round 5
    // has Rotate and Swap but not SuperShape, and round 2 has none. A kind outside the table
    // counts as locked.
    struct Unlock {
        data::ItemKind kind;
        int firstRound;
    };
    static constexpr Unlock kUnlocks[] = {{data::ItemKind::Rotate, 3},
                                          {data::ItemKind::Swap, 5},
                                          {data::ItemKind::SuperShape, 7}};
    for (const Unlock& u : kUnlocks)
        if (u.kind == kind)
            return roundId >= u.firstRound;
    return false;
}

void PlayViewControllerBase::showItemIntroductions() {
    // The three checks are independent, so one call can add several popups: in round 7 with all
    // flags at 0, all three come up, Rotate first. Setting a flag to 1 keeps later calls from
    // showing that introduction again.
    data::GameModel& m = *GameModel;
    const int r = m.currentRoundId.get();
    if (itemUnlockedIn(data::ItemKind::Rotate, r) && m.rotateUnlocked.get() == 0) {
        showIntroPopup(kRotateIntro);
        m.rotateUnlocked.set(1);
    }
    if (itemUnlockedIn(data::ItemKind::Swap, r) && m.swapUnlocked.get() == 0) {
        showIntroPopup(kSwapIntro);
        m.swapUnlocked.set(1);
    }
    if (itemUnlockedIn(data::ItemKind::SuperShape, r) && m.superShapeUnlocked.get() == 0) {
        showIntroPopup(kSuperShapeIntro);
        m.superShapeUnlocked.set(1);
    }
}

void PlayViewControllerBase::showIntroPopup(const char* component) {
    ui::Root* root = ui::installedRoot();
    auto popup = root ? ui::create(kPopupPackage, component) : nullptr;
    if (!popup)
        return;
    struct Texts {
        const char* component;
        const char* title;
        const char* text;
    };
    static constexpr Texts kTexts[] = {
        {kRotateIntro, "item_rotate", "tip_rotate_unlocked"},
        {kSwapIntro, "item_swap", "tip_swap_unlocked"},
        {kSuperShapeIntro, "item_super_shape", "tip_super_shape_unlocked"}};
    // Wrapped in a string_view so that the names are compared by their characters; == on two char
    // pointers would compare addresses.
    for (const Texts& t : kTexts)
        if (std::string_view(t.component) == component) {
            setText(*popup, "body/title", GameModel->GetMessage(t.title));
            setText(*popup, "body/text", GameModel->GetMessage(t.text));
        }
    ui::keepFullScreen(*popup);
    root->addChild(popup);
    introPopups_.push_back(popup);
    auto* close = popup->find<ui::Button>(std::string("body/") + kIntroCloseButton);
    if (!close) {
        engine::logError(kTag, popup->resourceUrl(), " has no close button");
        return;
    }
    close->setTitle(GameModel->GetMessage("button_ok"));
    ui::Component* raw = popup.get();
    // The handler is tied to the popup's own lifetime, because it uses the raw pointer to it.
    close->onClick(raw->lifetime(), [raw] {
        // Touch goes off before the fade starts, so a second tap on the button can't start another
        // fade.
        raw->setTouchable(false);
        raw->tweenFade(0, kIntroFadeSec).setEase(ui::Ease::QuadIn).onComplete([raw] {
            raw->dispose();
        });
    });
}

}  // namespace play
