/*
 * Updates the stored look of a cell and then calls the matching view hook, so a hook can read the
 * new state. Block and overlay addresses pass through the skin source at the moment they are set,
 * with skin 1 when no source is installed. A gem takes over the block picture while the colour
 * address is still remembered.
 */
#include "board/Tile.h"

#include "ui/art/PictureAddress.h"

namespace board {

namespace {
SkinSource& skinSource() {
    static SkinSource source;
    return source;
}
}  // namespace

void setSkinSource(SkinSource source) {
    skinSource() = std::move(source);
}

int currentSkinId() {
    const auto& source = skinSource();
    return source ? source() : 1;
}

std::string skinColorUrl(const std::string& address) {
    return ui::art::skinColorAddress(address, currentSkinId());
}

// Static because colorUrl() returns a reference, which must outlive the call.
const std::string& Tile::empty() {
    static const std::string text;
    return text;
}

Tile::Tile() = default;

void Tile::SetColor(const std::string& address) {
    if (colorUrl_ && *colorUrl_ == address)
        return;
    colorUrl_ = address;
    blockPicture_ = gemId_ > 0 ? ui::art::gemBlockAddress() : skinColorUrl(address);
    showBlock();
}

void Tile::SetGem(int kind) {
    if (kind != gemId_) {
        gemIcon_ = kind > 0 ? ui::art::gemIconAddress(kind) : std::string();
        gemId_ = kind;
        // Also for kind 0: the caller's next SetColor puts the colour back.
        blockPicture_ = ui::art::gemBlockAddress();
        showBlock();
    }
    gemPage_ = gemId_ == ui::art::kSpecialGemKind ? 1 : 0;
    showGem();
}

void Tile::SetPreview(bool on) {
    if (on == previewOn_)
        return;
    previewOn_ = on;
    playPreview(on);
}

// A tile without a colour cannot be lit. Turning off without force resets the page to 0 but leaves
// visibility as it was; force hides it too.
void Tile::SetLineHighlight(bool on, bool force) {
    const bool blank = colorUrl() == empty();
    const bool lit = on && !blank;
    const int page = lit ? 1 : 0;
    linePage_ = page;
    if (lit || force)
        lineVisible_ = page == 1;
    showLineHighlight();
}

void Tile::PlayClearEffect() {
    // Copied so the effect keeps this picture if the block changes later.
    clearEffectPicture_ = blockPicture_;
    ++clearEffects_;
    playClearEffect();
}

void Tile::SetOverlay(bool show, const std::string& address, bool animate, bool scale,
                      float durationSeconds) {
    overlayUrl_ = skinColorUrl(address);
    overlayShown_ = show;
    showOverlay(animate, scale, durationSeconds);
}

void Tile::SetHintMarker(bool on) {
    hintMarker_ = on;
    showHintMarker(on);
}

void Tile::Destroy() {
    hintMarker_ = false;
    destroyed_ = true;
}

}  // namespace board
