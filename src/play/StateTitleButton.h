#pragma once
// StateTitleButton: a button whose title is repeated in a second text field
// and which carries a two-page state controller; page 1 marks a hard round.
//
// The Adventure map's play button and the level-complete window's next
// button (kPlayUrl, kNextUrl). The package decides what the mark looks like
// and which of the two titles shows on each page.

#include <string>

#include "ui/Button.h"

namespace ui {
class Controller;
class TextField;
}  // namespace ui

namespace play {

class StateTitleButton : public ui::Button {
public:
    static constexpr const char* kPlayUrl = "ui://Main/PlayLevelButton";
    static constexpr const char* kNextUrl = "ui://Main/NextLevelButton";
    static constexpr const char* kStateController = "StateController";
    static constexpr const char* kSecondTitleName = "SecondTitle";

    void onConstruct() override;

    // The title; setting it writes the second title too.
    const std::string& text() const { return title(); }
    void setText(std::string text);
    void setHardMark(bool marked);
    bool hasHardMark() const;
    ui::TextField* secondTitle() const { return secondTitle_; }

private:
    ui::Controller* state_ = nullptr;      // owned by the component
    ui::TextField* secondTitle_ = nullptr;  // owned by the tree
};

}  // namespace play
