#include "shell/FeedbackWindow.h"

#include "data/GameModel.h"
#include "data/TileDropGame.h"
#include "shell/WindowNames.h"
#include "shell/internal/WindowContent.h"
#include "ui/Button.h"
#include "ui/Settings.h"
#include "ui/TextInput.h"

namespace shell {

void FeedbackWindow::onInit() {
    if (!internal::setContentFrom(*this, kUrl))
        return;
    FadeWindow::onInit();
    makeFullScreen();
    setModal(true);
    ui::Component& content = *contentPane();
    internal::findChildren([&] {
        internal::setMessageTexts(content, {{"body/title", "feedback_title"},
                                            {"body/text", "feedback_text"},
                                            {kSendPath, "button_submit"}});
        auto* comment = content.child<ui::TextInput>(kCommentPath);
        comment->setPlaceholder(data::TileDropGame::Instance().gameModel().GetMessage("feedback_hint"));
        // Typing starts at the side the UI's language is read from.
        if (ui::settings().rightToLeft)
            comment->setAlign(engine::TextAlign::Right);
        content.child<ui::Button>(names::kClose)->onClick(lifetime(), [this] { report(); });
        content.child<ui::Button>(kSendPath)->onClick(lifetime(), [this] { report(); });
        stars_ = internal::findStars(content);
        for (int i = 0; i < internal::kStarCount; ++i)
            stars_[i]->onClick(lifetime(), [this, i] { tapStar(i + 1); });
    });
}

void FeedbackWindow::doShowAnimation() {
    answered_ = false;
    FadeWindow::doShowAnimation();
}

void FeedbackWindow::tapStar(int number) {
    if (answered_)
        return;
    rating = number;
    internal::lightStars(stars_, rating);
    if (rating == internal::kStarCount)
        report();
}

void FeedbackWindow::report() {
    if (answered_)
        return;
    answered_ = true;
    hide();
    onRated(rating);
}

}  // namespace shell
