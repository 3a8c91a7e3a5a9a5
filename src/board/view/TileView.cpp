/*
 * Draws one board cell by mirroring its Tile state on the parts of a component built in the
 * constructor, and runs the cell's fades and hint pulse. The show and play hooks push the tile's
 * current picture, page or flag to those parts, and return at once when there is no live
 * component. Completion callbacks read the state again, so a change made during an animation
 * decides the final look. The hint marker is a sibling of the component, not a part of it, so it
 * is removed separately.
 */
#include "board/view/TileView.h"

#include <algorithm>

#include "board/view/BoardPackage.h"
#include "engine/Log.h"
#include "ui/Component.h"
#include "ui/Controller.h"
#include "ui/Factory.h"
#include "ui/Image.h"
#include "ui/Loader.h"
#include "ui/TimerService.h"
#include "ui/Transition.h"
#include "ui/art/PictureAddress.h"

namespace board {

namespace {
constexpr float kMarkerSize = 75;
constexpr const char* kPulseKey = "hintPulse";

std::string hintMarkerAddress() {
    return std::string(ui::art::kPrefix) + "hint";
}
}  // namespace

HintPulse HintPulse::step(float dtSec) const {
    HintPulse next = *this;
    const float moved = direction == 1 ? alpha + kRatePerSec * dtSec : alpha - kRatePerSec * dtSec;
    if (moved <= kMinAlpha) {
        next.alpha = kMinAlpha;
        next.direction = 1;
    } else if (moved >= kMaxAlpha) {
        next.alpha = kMaxAlpha;
        next.direction = 0;
    } else {
        next.alpha = moved;
    }
    return next;
}

TileView::TileView() {
    view_ = ui::create(kBoardPackage, kCellComponent);
    if (!view_) {
        engine::logError("board", "cell view not built: ", ui::lastBuildError());
        return;
    }
    block_ = view_->find<ui::Loader>("block");
    gemIcon_ = view_->find<ui::Loader>("gemIcon");
    lineLight_ = view_->find<ui::Image>("lineLight");
    preview_ = view_->find<ui::Loader>("previewPicture");
    overlay_ = view_->find<ui::Loader>("overlayPicture");
    clearEffect_ = view_->find<ui::Loader>("clearEffect");
    gemController_ = view_->controller("gem");
    lineController_ = view_->controller("lineLight");
    previewShow_ = view_->transition("previewShow");
    previewHide_ = view_->transition("previewHide");
    lineFadeIn_ = view_->transition("lineFadeIn");
    clearTransition_ = view_->transition("clear");
    // The hooks test only live() before they use these pointers, so a component lacking even one
    // of them is given up whole.
    if (!block_ || !gemIcon_ || !lineLight_ || !preview_ || !overlay_ || !clearEffect_ ||
        !gemController_ || !lineController_ || !previewShow_ || !previewHide_ || !lineFadeIn_ ||
        !clearTransition_) {
        engine::logError("board", "cell view lacks a part; the cell is drawn without it");
        view_->dispose();
        view_.reset();
        return;
    }
    preview_->setAlpha(0);
    overlay_->setAlpha(0);
    overlay_->setVisible(false);
    clearEffect_->setVisible(false);
}

TileView::~TileView() {
    // The marker hangs on the view's parent, so disposing the view alone would leave it there with
    // a frame loop that still calls this object.
    removeMarker();
    if (view_ && !view_->isDisposed())
        view_->dispose();
}

bool TileView::live() const {
    return view_ && !view_->isDisposed();
}

bool TileView::isViewVisible() const {
    return live() && view_->isVisible();
}

void TileView::Destroy() {
    Tile::Destroy();
    removeMarker();
    if (live())
        view_->dispose();  // also takes it off the board view
}

void TileView::showBlock() {
    if (live())
        block_->setUrl(blockPicture());
}

void TileView::showGem() {
    if (!live())
        return;
    gemIcon_->setUrl(gemIcon());
    gemController_->setSelectedIndex(gemPage());
}

void TileView::playPreview(bool on) {
    if (!live())
        return;
    // Stops the earlier run first, so a quick on and off does not leave two transitions playing on
    // the preview at once.
    if (previewPlaying_)
        previewPlaying_->stop(false, false);
    previewPlaying_ = on ? previewShow_ : previewHide_;
    // The transition is the component's: it dies, uncompleted, with it.
    previewPlaying_->play([this] {
        previewPlaying_ = nullptr;
        // Asks previewOn() at the end instead of using the requested value, so the resting alpha
        // matches the tile's state at that moment.
        preview_->setAlpha(previewOn() ? 1.0f : 0.0f);
    });
}

void TileView::showLineHighlight() {
    if (!live())
        return;
    // The page's gear shows or hides the highlight; turning it on fades it in.
    const int page = lineHighlightPage();
    // A repeated request for the page already shown must not start the fade again from alpha 0.
    if (lineController_->selectedIndex() == page)
        return;
    lineController_->setSelectedIndex(page);
    if (page == 1) {
        lineLight_->setAlpha(0);
        lineFadeIn_->play();
    } else {
        lineFadeIn_->stop(true, false);
    }
}

void TileView::playClearEffect() {
    if (!live())
        return;
    clearEffect_->setUrl(clearEffectPicture());
    clearTransition_->play();  // restarts when already playing
}

void TileView::showOverlay(bool animate, bool scale, float durationSeconds) {
    if (!live())
        return;
    ui::Loader* o = overlay_;
    // A new request replaces a fade still running from the last one.
    o->killTweens(false);
    const bool show = overlayShown();
    if (show) {
        o->setVisible(true);
        o->setUrl(overlayUrl());
        // An earlier hide may have left the scale at 0, and without a scale tween nothing else
        // here would bring it back to 1.
        if (!scale)
            o->setScale(1, 1);
    }
    if (!animate) {
        o->setAlpha(show ? 1.0f : 0.0f);
        o->setScale(show ? 1.0f : 0.0f, show ? 1.0f : 0.0f);
        o->setVisible(show);
        o->setUrl(overlayUrl());
        return;
    }
    // A fade-out keeps the old picture on screen while it runs; visibility and address change only
    // in the completion callback.
    const float from = show ? 0.0f : 1.0f, to = show ? 1.0f : 0.0f;
    o->setAlpha(from);
    o->tweenFade(to, durationSeconds).setEase(ui::Ease::QuadIn).onComplete([this] {
        overlay_->setVisible(overlayShown());
        overlay_->setUrl(overlayUrl());
    });
    if (scale) {
        o->setScale(from, from);
        o->tweenScale({to, to}, durationSeconds).setEase(ui::Ease::QuadIn);
    }
}

void TileView::showHintMarker(bool on) {
    // Runs whether the marker is turned on or off, so a second request replaces the marker and
    // restarts its pulse at full alpha instead of adding another.
    removeMarker();
    if (!on || !live() || !view_->parent())
        return;
    marker_ = ui::make<ui::Loader>();
    marker_->setName("hint_" + view_->name());
    marker_->setUrl(hintMarkerAddress());
    marker_->setSize(kMarkerSize, kMarkerSize);
    marker_->setPivot(0.5f, 0.5f, true);
    marker_->setFill(ui::LoaderFill::Fill);
    marker_->setTouchable(false);
    marker_->setPosition(view_->position());
    pulse_ = HintPulse{};
    marker_->setAlpha(pulse_.alpha);
    view_->parent()->addChild(marker_);
    // Owned by the marker: it stops when the marker is disposed.
    ui::timers().frameLoop(*marker_, kPulseKey, [this] { pulseMarker(); });
}

void TileView::pulseMarker() {
    if (!marker_)
        return;
    pulse_ = pulse_.step(ui::timers().deltaSeconds());
    marker_->setAlpha(pulse_.alpha);
}

void TileView::removeMarker() {
    if (!marker_)
        return;
    // Empties marker_ before the dispose call, so anything that looks at it meanwhile finds no
    // marker.
    auto marker = std::move(marker_);
    marker->dispose();  // takes it off the board view and ends its pulse
}

}  // namespace board
