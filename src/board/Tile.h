#pragma once
// Tile: the view of one board cell.
//
// This class keeps what the cell shows (block picture, gem icon, preview and
// line highlights, overlay layer) and the two values the board rules read
// back: the gem kind and the colour address last given. The looks follow the
// player's selected block skin. Without a view attached it is plain state,
// which is all a headless game needs.

#include <functional>
#include <optional>
#include <string>

namespace board {

// The selected block skin, read when a picture is chosen. The shell installs
// one that reads the game model; until then skin 1 (the default set).
using SkinSource = std::function<int()>;
void setSkinSource(SkinSource source);
int currentSkinId();

// The picture a block address shows under the current skin.
std::string skinColorUrl(const std::string& address);

class Tile {
public:
    Tile();
    virtual ~Tile() = default;

    void SetColor(const std::string& address);
    void SetGem(int kind);
    void SetPreview(bool on);
    void SetLineHighlight(bool on, bool force);
    void PlayClearEffect();
    void SetOverlay(bool show, const std::string& address, bool animate, bool scale,
                    float durationSeconds);
    // The pulsing hint marker over the cell; a second `true` replaces the
    // marker shown instead of stacking another.
    void SetHintMarker(bool on);
    virtual void Destroy();

    int gemId() const { return gemId_; }
    // The last address given to SetColor (before skin remapping); the empty
    // text while none was given.
    const std::string& colorUrl() const { return colorUrl_ ? *colorUrl_ : empty(); }
    bool hasColor() const { return colorUrl_.has_value(); }

    // What is shown (for views and tests).
    const std::string& blockPicture() const { return blockPicture_; }
    const std::string& gemIcon() const { return gemIcon_; }
    int gemPage() const { return gemPage_; }
    bool previewOn() const { return previewOn_; }
    int lineHighlightPage() const { return linePage_; }
    bool lineHighlightVisible() const { return lineVisible_; }
    bool overlayShown() const { return overlayShown_; }
    const std::string& overlayUrl() const { return overlayUrl_; }
    const std::string& clearEffectPicture() const { return clearEffectPicture_; }
    int clearEffectsPlayed() const { return clearEffects_; }
    bool hintMarkerShown() const { return hintMarker_; }
    bool destroyed() const { return destroyed_; }

protected:
    // Hooks for a view: called after the state above changed.
    virtual void showBlock() {}
    virtual void showGem() {}
    virtual void playPreview(bool /*on*/) {}
    virtual void showLineHighlight() {}
    virtual void playClearEffect() {}
    virtual void showOverlay(bool /*animate*/, bool /*scale*/, float /*durationSeconds*/) {}
    virtual void showHintMarker(bool /*on*/) {}

private:
    static const std::string& empty();

    std::optional<std::string> colorUrl_;
    std::string blockPicture_;
    std::string gemIcon_;
    int gemId_ = 0;
    int gemPage_ = 0;
    bool previewOn_ = false;
    int linePage_ = 0;
    bool lineVisible_ = false;
    bool overlayShown_ = false;
    std::string overlayUrl_;
    std::string clearEffectPicture_;
    int clearEffects_ = 0;
    bool hintMarker_ = false;
    bool destroyed_ = false;
};

}  // namespace board
