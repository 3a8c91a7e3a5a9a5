#pragma once
// StateTitleButton: a button whose title is mirrored into a second text and
// which carries a two-page state controller, page 1 marking a hard round.
//
// The Adventure map's play button and the level-complete window's next
// button are built as this class from their package items. The package
// decides what the second text and the marked page look like.

#include <string>

#include "ui/Button.h"

namespace ui {
class Controller;
class TextField;
}  // namespace ui

namespace play {

class StateTitleButton final : public ui::Button {
public:
    // The Adventure map's play button.
    static constexpr const char* kJourneyPlayUrl = "ui://Main/JourneyPlayButton";
    static constexpr const char* kStateController = "state";
    static constexpr const char* kSecondTitleName = "secondTitle";

    void onConstruct() override;

    // The title; writing it sets the second text too.
    const std::string& text() const { return title(); }
    void setText(std::string text);
    void setHardMark(bool marked);
    bool hasHardMark() const;

private:
    ui::Controller* stateController_ = nullptr;  // owned by this component
    ui::TextField* secondTitle_ = nullptr;       // a child, owned by the tree
};

}  // namespace play
