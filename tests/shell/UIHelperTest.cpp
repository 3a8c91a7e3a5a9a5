/*
 * Exercises UIHelper's static functions through the shell fixture: the toast's life on the UI
 * root, string lookup by dotted key, and facts read from the device. The toast tests advance game
 * time with wait() and look at alpha, parent and child order in between, so each wait counts on
 * from the earlier ones. The string tests install XML into the process-wide string table, which
 * the fixture clears before and after each test. The device tests write the headless device's
 * fields directly and expect the next call to see the new values.
 */
#include "shell/UIHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "ShellTestEnv.h"
#include "data/tables/MsgTable.h"
#include "engine/Files.h"
#include "shell/DeviceInfo.h"
#include "shell/PopupWindow.h"
#include "ui/Root.h"
#include "ui/TextField.h"

namespace shell::test {
namespace {

class UIHelperTest : public ShellTest {
protected:
    ui::Component* toast() { return UIHelper::Toast(); }
    // Needs a toast to have been shown already, since the component is used without a null check.
    std::string toastText() { return toast()->find<ui::TextField>(UIHelper::kToastText)->text(); }
    // On top means a direct child of the root and the last one in its child order. With no toast
    // at all the result is false.
    bool toastOnTop() {
        return toast() && toast()->parent() == &ui.root() &&
               ui.root().childIndex(toast()) == ui.root().numChildren() - 1;
    }
};

TEST_F(UIHelperTest, AToastFadesInOverEverythingAndIsTakenOffAfterItsTime) {
    // A modal window opened before the toast gives the toast something to cover.
    struct Popup final : PopupWindow {
        void onInit() override {
            auto pane = ui::make<ui::Component>();
            pane->setSize(300, 200);
            setContentPane(pane);
            PopupWindow::onInit();
            setModal(true);
        }
    };
    auto window = ui::make<Popup>();
    window->show();
    UIHelper::ShowToast("Saved!", 1.0f);
    ASSERT_TRUE(toast());
    EXPECT_TRUE(toastOnTop()) << "over the window";
    EXPECT_EQ(toast()->size(), ui.root().size());
    EXPECT_EQ(toastText(), "Saved!");
    // No frame has run since ShowToast, so this is the fade's starting value.
    EXPECT_EQ(toast()->alpha(), 0);
    // The fade-in lasts 0.3 s, so 0.15 s is halfway and the eased alpha is 0.5 * 0.5 = 0.25. The
    // tolerance allows for wait() rounding up to whole frames.
    wait(0.15);
    EXPECT_NEAR(toast()->alpha(), 0.25, 0.05) << "quadratic ease-in";
    wait(0.17);
    EXPECT_EQ(toast()->alpha(), 1);
    wait(0.7);  // 1.02 s: hiding
    EXPECT_TRUE(toastOnTop());
    EXPECT_LT(toast()->alpha(), 1);
    // This brings the total to 1.34 s, just past the 1 s of display plus the 0.3 s fade-out.
    wait(0.32);
    EXPECT_EQ(toast()->parent(), nullptr);
    EXPECT_FALSE(toast()->isDisposed()) << "kept for the next toast";

    // A toast takes touches from nobody.
    EXPECT_FALSE(toast()->isOpaque());
}

TEST_F(UIHelperTest, ASecondToastTakesOverDuringDisplayAndDuringFadeOut) {
    struct Case {
        const char* name;
        double secondAt;  // the first toast shows for 1 s, then fades for 0.3 s
    };
    const Case cases[] = {{"while shown", 0.5}, {"while fading out", 1.1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UIHelper::ShowToast("first", 1.0f);
        wait(c.secondAt);
        UIHelper::ShowToast("second", 2.0f);
        EXPECT_EQ(toastText(), "second");
        EXPECT_EQ(toast()->alpha(), 0) << "the fade-in starts again";
        // The first toast's hide, and a fade-out's end, would fall here.
        wait(1.5 - c.secondAt);
        // At 1.5 s the first toast's hide at 1.0 s and its fade-out end at 1.3 s have both passed.
        // The second toast is then 1.0 s or 0.4 s old, in either case past its 0.3 s fade-in, so a
        // leftover timer or tween would show up here.
        EXPECT_TRUE(toastOnTop());
        EXPECT_EQ(toast()->alpha(), 1);
        // Two seconds after the second call it hides.
        wait(c.secondAt + 2.0 - 1.5 - 0.05);
        // This is 1.95 s after the second call, 0.05 s before its own hide is due.
        EXPECT_EQ(toast()->alpha(), 1);
        // Ends 2.35 s after the second call, past the 2 s display and the 0.3 s fade-out. The next
        // case therefore starts with the toast off the root.
        wait(0.4);
        EXPECT_EQ(toast()->parent(), nullptr);
    }
}

TEST_F(UIHelperTest, ATranslatedToastShowsTheInstalledString) {
    ASSERT_TRUE(ui::strings().install(
        R"(<strings><group name="toast"><item name="no_hint">No hint</item></group></strings>)"));
    UIHelper::ShowTranslatedToast("toast.no_hint", 1);
    EXPECT_EQ(toastText(), "No hint");
    // A missing key must replace the earlier text with an empty one, not leave "No hint" standing.
    UIHelper::ShowTranslatedToast("toast.missing", 1);
    EXPECT_EQ(toastText(), "");
}

TEST_F(UIHelperTest, GetTranslationSplitsAtTheFirstSeparator) {
    // Group "a" holds both "b.c" and "b", so the key "a.b.c" tells the two ways of splitting
    // apart: at the last separator it would ask for a group "a.b", which does not exist.
    ASSERT_TRUE(ui::strings().install(R"(<strings>
        <group name="toast"><item name="no_connection">Offline</item></group>
        <group name="a"><item name="b.c">kept</item><item name="b">plain</item></group>
      </strings>)"));
    struct Case {
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"toast.no_connection", "Offline"},
        {"a.b.c", "kept"},  // the item keeps the second separator
        {"a.b", "plain"},
        {"toast", ""},       // no separator
        {"toast.", ""},      // no item
        {".no_connection", ""},
        {"nogroup.no_connection", ""},
        {"toast.missing", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(UIHelper::GetTranslation(c.key), c.expected);
    }
}

TEST_F(UIHelperTest, EveryLanguagesStringsHoldEveryMessageUnderItsGroupAndItem) {
    for (std::string_view code : data::kLanguageCodes) {
        SCOPED_TRACE(std::string(code));
        const auto xml = engine::readResourceText("strings/" + std::string(code) + ".xml");
        ASSERT_TRUE(xml);
        ASSERT_TRUE(ui::strings().install(*xml));
        // GetMessage goes by the model's language, so it has to be switched together with the
        // installed strings before the two are compared.
        model().language.set(std::string(code));
        int checked = 0;
        for (const auto& m : data::MsgTable::Instance().All()) {
            std::string key = m.MsgId;
            // Only the first underscore becomes the separator, so an id like "toast_no_hint" turns
            // into "toast.no_hint" and later underscores stay in the item name. This relies on
            // every id containing an underscore.
            key[key.find('_')] = UIHelper::kTranslationSeparator;
            ASSERT_EQ(UIHelper::GetTranslation(key), model().GetMessage(m.MsgId)) << m.MsgId;
            ++checked;
        }
        // Without this an empty message table would let the loop pass with nothing compared.
        EXPECT_GT(checked, 100);
    }
}

TEST_F(UIHelperTest, DeviceFactsComeFromTheDevice) {
    device.version = 321;
    device.api = 34;
    device.connected = false;
    EXPECT_EQ(UIHelper::GetVersionCode(), 321);
    EXPECT_EQ(DeviceInfo::GetApiLevel(), 34);
    EXPECT_FALSE(UIHelper::IsConnected());
    device.connected = true;
    // A negative level is handed through unchanged, not turned into 0 or an error.
    device.api = -1;
    EXPECT_TRUE(UIHelper::IsConnected());
    EXPECT_EQ(DeviceInfo::GetApiLevel(), -1);

    struct Case {
        const char* systemLanguage;
        const char* expected;
    };
    // Plain "Chinese" is taken as the simplified form, and a system language with no match falls
    // back to English.
    const Case languages[] = {
        {"Chinese", "ChineseSimplified"}, {"ChineseTraditional", "ChineseTraditional"},
        {"Arabic", "Arabic"},             {"Hungarian", "Hungarian"},
        {"Unknown", "English"},
    };
    for (const auto& c : languages) {
        device.language = c.systemLanguage;
        EXPECT_EQ(UIHelper::GetDefaultLanguage(), c.expected) << c.systemLanguage;
    }
}

TEST_F(UIHelperTest, ATallScreenIsNarrowerThanFiftySixHundredths) {
    struct Case {
        int w, h;
        bool tall;
    };
    // The ratio is width over height: 1080 / 1920 = 0.5625 is not tall, while 1080 / 2400 = 0.45
    // and 559 / 1000 = 0.559 are. A height of 0 counts as not tall.
    const Case cases[] = {
        {1080, 1920, false},  // 9 : 16
        {1080, 2400, true},   // 9 : 20
        {56, 100, false},     // exactly 0.56 in single precision lies just above
        {559, 1000, true},
        {1080, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(UIHelper::IsTallScreen(c.w, c.h), c.tall);
        // The overload without arguments takes its size from the device, so it must agree with the
        // one given the same numbers.
        device.widthPx = c.w;
        device.heightPx = c.h;
        EXPECT_EQ(UIHelper::IsTallScreen(), c.tall);
    }
}

}  // namespace
}  // namespace shell::test
