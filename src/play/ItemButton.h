#pragma once
// ItemButton: one item of the Adventure HUD (Rotate, Swap or SuperShape): the
// player's stock, whether the item is unlocked in this round and how many
// uses are left, and the state the screen acts on.
//
// A check button: each click flips isSelected() before the click listeners
// run, so a listener reads the new state. The button only shows and counts;
// the screen arms the tray, books uses and keeps GameModel's stock equal to
// the button's. Built by the toolkit for the three item-button items (kUrls);
// it finds its count text, the empty and lock controllers and the highlight
// and normal transitions (each transition may be missing).

#include <array>

#include "ui/Button.h"

namespace ui {
class Controller;
class TextField;
class Transition;
}  // namespace ui

namespace play {

// Values are what the screen switches on; Share is never produced.
enum class ItemButtonState { CanBeUsed = 0, BeLocked = 1, NoMoreTimes = 2, WatchAd = 3, Share = 4 };

class ItemButton : public ui::Button {
public:
    static constexpr const char* kRotateUrl = "ui://Main/RotateItem";
    static constexpr const char* kSwapUrl = "ui://Main/SwapItem";
    static constexpr const char* kSuperShapeUrl = "ui://Main/SuperShapeItem";
    static constexpr std::array<const char*, 3> kUrls = {kSwapUrl, kSuperShapeUrl, kRotateUrl};
    static constexpr const char* kCountName = "badge/count";
    static constexpr const char* kEmptyController = "empty";  // page 1: no stock
    static constexpr const char* kLockController = "lock";    // page 1: locked
    static constexpr const char* kHighlightTransition = "highlight";
    static constexpr const char* kNormalTransition = "normal";
    // Uses of one item allowed in a round.
    static constexpr int kUsesPerRound = 5;

    ItemButton();
    void onConstruct() override;

    // The stock shown; the empty look at 0.
    void setCount(int n);
    int count() const { return stock_; }
    // Nothing without stock; otherwise stock − n and, for n > 0, one fewer
    // use left per unit (never below 0).
    void consume(int n);
    void setUnlocked(bool unlocked);
    bool isUnlocked() const { return unlocked_; }
    void setUsesLeft(int n) { usesLeft_ = n; }
    int getUsesLeft() const { return usesLeft_; }

    // The armed look: the highlight transition plays (looping) until
    // stopHighlight, which plays the normal transition back.
    void startHighlight();
    void stopHighlight();
    bool isHighlighted() const { return highlightPlaying_; }

    // Locked first, then no uses left, then no stock.
    ItemButtonState getState() const;

private:
    int stock_ = 0;
    bool unlocked_ = false;
    int usesLeft_ = kUsesPerRound;
    bool highlightPlaying_ = false;
    ui::TextField* countText_ = nullptr;  // owned by the tree
    ui::Controller* empty_ = nullptr;     // owned by the component
    ui::Controller* lock_ = nullptr;
};

}  // namespace play
