/*
 * Steps through a list of pictures on a repeating timer and draws the current one. The frame index
 * stays within the list, since setting frames resets it and setFrame() clamps it.
 */
#include "ui/MovieClip.h"

#include <algorithm>

#include "ui/TextureCache.h"
#include "ui/TimerService.h"
#include "ui/internal/Draw.h"

namespace ui {

void MovieClip::setFrames(std::vector<std::string> urls) {
    frames_ = std::move(urls);
    frame_ = 0;
    if (!frames_.empty() && width() == 0 && height() == 0) {
        setSize(textureCache().pictureSize(frames_.front()));
    }
}

void MovieClip::setFrame(int index) {
    if (frames_.empty())
        return;
    frame_ = std::clamp(index, 0, static_cast<int>(frames_.size()) - 1);
}

void MovieClip::play(int times) {
    frame_ = 0;
    // Zero or less means endless play.
    timesLeft_ = std::max(0, times);
    playing_ = true;
    timers().add(*this, "play", interval_, TimerService::kForever, [this] { step(); });
}

void MovieClip::stop() {
    playing_ = false;
    timers().remove(this, "play");
}

void MovieClip::step() {
    if (frames_.empty()) {
        stop();
        playEnd_.emit();
        return;
    }
    if (frame_ + 1 < static_cast<int>(frames_.size())) {
        ++frame_;
        return;
    }
    // Zero is tested first and never decremented, so endless play stays endless. After play(2)
    // with 3 frames the clip shows 0, 1, 2, 0, 1, 2 and rests on the last.
    if (timesLeft_ == 0 || --timesLeft_ > 0) {
        frame_ = 0;
        return;
    }
    // Stopping before the event lets a listener call play() again without that being undone here.
    stop();
    playEnd_.emit();
}

void MovieClip::draw(engine::Renderer& r, const engine::Affine& xform, float alpha, float gray) {
    if (frames_.empty())
        return;
    internal::drawPicture(r, frames_[frame_], {0, 0, width(), height()}, xform,
                          {255, 255, 255, 255}, alpha, gray);
}

}  // namespace ui
