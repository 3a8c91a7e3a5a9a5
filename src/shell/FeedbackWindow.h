#pragma once
// FeedbackWindow: follows the rating prompt when the player gave fewer than
// five stars: the stars again, a comment box and a send button.
//
// A star tap lights the stars up to it; five stars hide the window and report
// 5 at once. Send and close hide it and report the stars chosen, -1 when
// none was. The choice is kept between showings, so closing a reopened
// window reports the earlier choice again. One report per showing. The
// comment box is never read. Package: ui://Main/FeedbackWindow.

#include "shell/internal/RatingWindow.h"

namespace shell {

class FeedbackWindow final : public internal::RatingWindow {
public:
    static constexpr const char* kUrl = "ui://Main/FeedbackWindow";
    static constexpr const char* kSendPath = "body/send";
    static constexpr const char* kCommentPath = "body/comment";

    // The stars chosen; -1 until a star is tapped.
    int rating = -1;

protected:
    void onInit() override;
    void tapStar(int number) override;
};

}  // namespace shell
