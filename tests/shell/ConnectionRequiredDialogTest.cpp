/*
 * Checks when the connection dialog closes and when it reports that. A tap on close, or on retry
 * while online, starts a hide animation, and onHidden runs after it; retry while offline keeps the
 * dialog open and shows a toast. Time is moved by wait(), so a check made straight after a tap
 * sees the state before the animation has run.
 */
#include "shell/ConnectionRequiredDialog.h"

#include <gtest/gtest.h>

#include "ShellTestEnv.h"
#include "shell/UIHelper.h"
#include "ui/Button.h"
#include "ui/Root.h"
#include "ui/TextField.h"

namespace shell::test {
namespace {

class ConnectionRequiredDialogTest : public ShellTest {};

TEST_F(ConnectionRequiredDialogTest, RetryPassesOnlyOnlineAndEveryHideReportsAfterItsAnimation) {
    struct Case {
        const char* name;
        const char* button;
        bool connected;
        bool hides;
    };
    const Case cases[] = {
        {"retry online", "body/retry", true, true},
        {"retry offline", "body/retry", false, false},
        {"close offline", "body/close", false, true},
        {"close online", "body/close", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        device.connected = c.connected;
        int hidden = 0;
        auto dialog = ui::make<ConnectionRequiredDialog>();
        dialog->onHidden = [&] { ++hidden; };
        dialog->show();
        wait(0.35);
        ui::Component* content = dialog->contentPane();
        ASSERT_TRUE(content);
        EXPECT_EQ(content->size(), ui.root().size()) << "full screen";
        EXPECT_EQ(content->find<ui::TextField>("body/title")->text(),
                  model().GetMessage("connection_title"));
        EXPECT_EQ(content->find<ui::Button>("body/retry")->title(), model().GetMessage("button_retry"));

        tap(*content->findPath(c.button));
        EXPECT_EQ(hidden, 0) << "not before the hide animation";
        wait(0.35);
        EXPECT_EQ(dialog->isShowing(), !c.hides);
        EXPECT_EQ(hidden, c.hides ? 1 : 0);
        // A toast counts as shown just while it has a parent, and the "retry offline" row is the
        // one that expects it.
        const bool toasted = UIHelper::Toast() && UIHelper::Toast()->parent();
        EXPECT_EQ(toasted, !c.hides && !c.connected);
        if (toasted) {
            EXPECT_EQ(UIHelper::Toast()->find<ui::TextField>(UIHelper::kToastText)->text(),
                      model().GetMessage(ConnectionRequiredDialog::kNoConnectionMessage));
        }
        dialog->dispose();
        wait(1.5);  // the toast goes
    }
}

TEST_F(ConnectionRequiredDialogTest, ADisposedDialogReportsNothing) {
    int hidden = 0;
    auto dialog = ui::make<ConnectionRequiredDialog>();
    dialog->onHidden = [&] { ++hidden; };
    dialog->show();
    wait(0.35);
    dialog->hide();
    // Stops 0.1 seconds into the hide animation, before onHidden is due. dispose() must cancel the
    // pending report, as the longer wait after it confirms.
    wait(0.1);
    dialog->dispose();
    wait(0.5);
    EXPECT_EQ(hidden, 0);
}

}  // namespace
}  // namespace shell::test
