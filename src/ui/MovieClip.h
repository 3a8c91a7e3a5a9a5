#pragma once
// MovieClip: plays a sequence of pictures at a fixed frame interval, once,
// a number of times or looped, and reports the end of play.

#include <functional>
#include <string>
#include <vector>

#include "arch/Signal.h"
#include "ui/Object.h"

namespace ui {

class MovieClip : public Object {
public:
    void setFrames(std::vector<std::string> urls);
    const std::vector<std::string>& frames() const { return frames_; }
    void setInterval(float seconds) { interval_ = seconds; }
    float interval() const { return interval_; }

    // Plays from the first frame `times` times (0: looped until stopped);
    // after the last it stays on the last frame and emits the end.
    void play(int times = 1);
    void stop();
    bool isPlaying() const { return playing_; }
    int frame() const { return frame_; }
    void setFrame(int index);

    [[nodiscard]] arch::Connection onPlayEnd(std::function<void()> fn) {
        return playEnd_.connect(std::move(fn));
    }

protected:
    void draw(engine::Renderer& r, const engine::Affine& xform, float alpha, float gray) override;
    void onDispose() override { playEnd_.disconnectAll(); }

private:
    void step();

    std::vector<std::string> frames_;
    float interval_ = 0.1f;
    int frame_ = 0;
    int timesLeft_ = 0;
    bool playing_ = false;
    arch::Signal<> playEnd_;
};

}  // namespace ui
