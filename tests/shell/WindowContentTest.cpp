// Taking a window's package component: the checked form throws, naming the
// item, where a broken install would otherwise leave a window without one.

#include "shell/WindowContent.h"

#include <gtest/gtest.h>

#include <string>

#include "ShellTestEnv.h"
#include "ui/Component.h"
#include "ui/Window.h"

namespace shell::test {
namespace {

class WindowContentTest : public ShellTest {};

TEST_F(WindowContentTest, TheRequiredContentIsThePaneOrAnErrorNamingTheItem) {
    auto window = ui::make<ui::Window>();
    ui::Component& pane = requireContentFrom(*window, "ui://Main/Toast");
    EXPECT_EQ(window->contentPane(), &pane);

    auto bare = ui::make<ui::Window>();
    try {
        requireContentFrom(*bare, "ui://Main/NoSuchWindow");
        ADD_FAILURE() << "no error";
    } catch (const ui::MissingChildError& e) {
        EXPECT_NE(std::string(e.what()).find("ui://Main/NoSuchWindow"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(bare->contentPane(), nullptr) << "nothing half-set";
}

}  // namespace
}  // namespace shell::test
