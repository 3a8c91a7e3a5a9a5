/*
 * Fills the window with its texts and routes the taps into reports. Close, send and a fifth star
 * all pass the stored rating to report, so that field is what ties the stars to the buttons.
 */
#include "shell/FeedbackWindow.h"

#include "shell/WindowContent.h"
#include "shell/WindowNames.h"
#include "ui/Button.h"
#include "ui/Settings.h"
#include "ui/TextInput.h"

namespace shell {

void FeedbackWindow::onInit() {
    if (!initFullScreenModal(*this, kUrl, [this] { FadeWindow::onInit(); }))
        return;
    ui::Component& content = *contentPane();
    findChildren([&] {
        setMessageTexts(content, {{"body/title", "feedback_title"},
                                            {"body/text", "feedback_text"},
                                            {kSendPath, "button_submit"}});
        auto* comment = content.child<ui::TextInput>(kCommentPath);
        comment->setPlaceholder(message("feedback_hint"));
        // Typing starts at the side the UI's language is read from.
        if (ui::settings().rightToLeft)
            comment->setAlign(engine::TextAlign::Right);
        // The rating is read when the button is tapped, not when it is wired, so the latest star
        // counts.
        content.child<ui::Button>(names::kClose)->onClick(lifetime(), [this] { report(rating); });
        content.child<ui::Button>(kSendPath)->onClick(lifetime(), [this] { report(rating); });
        findStars(content);
    });
}

void FeedbackWindow::tapStar(int number) {
    // Once this showing has reported, a late tap can no longer change the kept rating.
    if (hasReported())
        return;
    rating = number;
    lightStars(rating);
    // A tap on star 3 lights three and waits for send or close; star 5 reports at once.
    if (rating == kStarCount)
        report(rating);
}

}  // namespace shell
