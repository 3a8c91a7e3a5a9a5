#pragma once
// TileView: a board cell's Tile drawn by the board package's cell component.
//
// The Tile keeps the state; this class mirrors it on the component's parts
// (block, gem icon, preview, line highlight, clear effect, overlay) and owns
// the cell's hint marker, a picture added to the board view over the cell.
// It holds the cell component; the board view holds it as a child. Destroy,
// or the TileView's own destruction, disposes the component and the marker,
// which ends their tweens, transitions and pulse without completion. When
// the board view is disposed first, the hooks find a disposed component and
// do nothing.

#include <memory>

#include "board/Tile.h"

namespace ui {
class Component;
class Controller;
class Image;
class Loader;
class Transition;
}  // namespace ui

namespace board {

// One step of a hint marker's pulse: alpha swings between 0.25 and 1 at 1.2
// a second, turning at either end. Direction 0 fades out, 1 fades in.
struct HintPulse {
    static constexpr float kMinAlpha = 0.25f;
    static constexpr float kMaxAlpha = 1.0f;
    static constexpr float kRatePerSec = 1.2f;
    float alpha = kMaxAlpha;
    int direction = 0;
    HintPulse step(float dtSec) const;
};

class TileView final : public Tile {
public:
    // Builds the component from the board package; if that fails (logged),
    // the tile works as plain state.
    TileView();
    ~TileView() override;
    TileView(const TileView&) = delete;
    TileView& operator=(const TileView&) = delete;

    void Destroy() override;

    ui::Component* view() const { return view_.get(); }
    std::shared_ptr<ui::Component> viewPtr() const { return view_; }
    bool isViewVisible() const;
    // The marker while one is shown, and its pulse.
    ui::Loader* hintMarker() const { return marker_.get(); }
    HintPulse hintPulse() const { return pulse_; }

    // Parts of the component (null without one), for tests and effects.
    ui::Loader* blockLoader() const { return block_; }
    ui::Loader* gemLoader() const { return gemIcon_; }
    ui::Loader* previewLoader() const { return preview_; }
    ui::Loader* overlayLoader() const { return overlay_; }
    ui::Loader* clearEffectLoader() const { return clearEffect_; }
    ui::Image* lineLight() const { return lineLight_; }

protected:
    void showBlock() override;
    void showGem() override;
    void playPreview(bool on) override;
    void showLineHighlight() override;
    void playClearEffect() override;
    void showOverlay(bool animate, bool scale, float durationSeconds) override;
    void showHintMarker(bool on) override;

private:
    bool live() const;
    void removeMarker();
    void pulseMarker();

    std::shared_ptr<ui::Component> view_;
    ui::Loader* block_ = nullptr;  // parts owned by view_
    ui::Loader* gemIcon_ = nullptr;
    ui::Controller* gemController_ = nullptr;
    ui::Image* lineLight_ = nullptr;
    ui::Controller* lineController_ = nullptr;
    ui::Loader* preview_ = nullptr;
    ui::Loader* overlay_ = nullptr;
    ui::Loader* clearEffect_ = nullptr;
    ui::Transition* previewShow_ = nullptr;
    ui::Transition* previewHide_ = nullptr;
    ui::Transition* lineFadeIn_ = nullptr;
    ui::Transition* clearTransition_ = nullptr;
    ui::Transition* previewPlaying_ = nullptr;
    std::shared_ptr<ui::Loader> marker_;
    HintPulse pulse_;
};

}  // namespace board
