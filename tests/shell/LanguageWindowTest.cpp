// The language window: previews, cancel, confirm and the restart a frame
// later; and the desktop restarter, also under an input script.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "RecordingRestarter.h"
#include "ShellTestEnv.h"
#include "engine/AppConfig.h"
#include "shell/AppRestarter.h"
#include "shell/LanguageWindow.h"
#include "shell/SettingsWindow.h"
#include "shell/WindowNames.h"
#include "ui/Button.h"
#include "ui/List.h"

namespace shell::test {
namespace {

// Opens the language window, taps its items and buttons, and reads the outcome from the stored
// language and the restart counter. SetUp makes the window but does not show it, because the
// stored language is read at opening and most tests set it first.
class LanguageWindowTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        window = ui::make<LanguageWindow>();
    }
    void TearDown() override {
        window->dispose();
        ShellTest::TearDown();
    }
    void open() {
        window->ShowLanguages();
        wait(0.35);
    }
    ui::List& list() { return *window->contentPane()->find<ui::List>(LanguageWindow::kListPath); }
    ui::Button& item(const char* code) { return *list().find<ui::Button>(code); }
    // Scrolls the item into view first, as a player would.
    void tapItem(const char* code) {
        list().scrollToView(list().childIndex(&item(code)));
        tap(item(code));
    }
    // Gives the selected item's name, which is its language code, or "" when the list has no
    // selection.
    std::string selected() {
        const int i = list().selectedIndex();
        return i < 0 ? "" : list().itemAt(i)->name();
    }
    void tapPart(const char* path) { tap(*window->contentPane()->findPath(path)); }
    std::string stored() { return model().language.get(); }

    RecordingRestarter restarter;
    std::shared_ptr<LanguageWindow> window;
};

TEST_F(LanguageWindowTest, TheListHoldsEveryLanguageByItsOwnName) {
    open();
    ASSERT_EQ(list().numItems(), static_cast<int>(data::kLanguageCodes.size()));
    for (std::string_view code : data::kLanguageCodes)
        EXPECT_NE(list().find(code), nullptr) << code;
    EXPECT_EQ(item("Arabic").title(), LanguageWindow::kArabicTitle);
    EXPECT_EQ(item("German").title(), "Deutsch");
}

// With nothing stored, the device's language is only marked: openedLanguage stays "", so a cancel
// can put back "nothing stored". The second half shows that a later opening reads the stored
// language afresh.
TEST_F(LanguageWindowTest, OpeningMarksTheStoredLanguageOrTheDevicesOne) {
    device.language = "German";
    open();
    EXPECT_EQ(selected(), "German") << "nothing stored: the system language";
    EXPECT_EQ(window->openedLanguage, "");
    tapPart(names::kClose);
    wait(0.35);

    model().language.set("Thai");
    open();
    EXPECT_EQ(selected(), "Thai");
    EXPECT_EQ(window->openedLanguage, "Thai");
}

// Cancel returns to the value at opening, not to the preview before the last: "French" goes to
// "Korean", then "Spanish", then back to "French". An empty value comes back as empty.
TEST_F(LanguageWindowTest, APreviewStoresAtOnceAndCancelUndoesEveryPreview) {
    struct Case {
        const char* name;
        const char* storedAtOpening;
    };
    for (const Case& c : {Case{"a stored code", "French"}, Case{"nothing stored", ""}}) {
        SCOPED_TRACE(c.name);
        model().language.set(c.storedAtOpening);
        open();
        tapItem("Korean");
        EXPECT_EQ(stored(), "Korean");
        tapItem("Spanish");
        EXPECT_EQ(stored(), "Spanish");
        EXPECT_TRUE(logged("previewing the language Spanish"));
        tapPart(names::kClose);
        // Checked before the wait, as the value is restored by the tap itself and not at the end
        // of the hide animation.
        EXPECT_EQ(stored(), c.storedAtOpening);
        wait(0.35);
        EXPECT_FALSE(window->isShowing());
        EXPECT_EQ(restarter.restarts, 0);
    }
}

TEST_F(LanguageWindowTest, ConfirmStoresTheSelectionAndRestartsAFrameLater) {
    model().language.set("English");
    open();
    tapItem("Russian");
    window->ConfirmLanguage();
    EXPECT_EQ(stored(), "Russian");
    EXPECT_EQ(restarter.restarts, 0) << "not in the confirm itself";
    step();
    EXPECT_EQ(restarter.restarts, 1);
    EXPECT_TRUE(window->isShowing()) << "the hide animation still plays";
    wait(0.35);
    // Still one: the end of the hide animation does not ask for a second restart.
    EXPECT_EQ(restarter.restarts, 1);
    EXPECT_FALSE(window->isShowing());
}

TEST_F(LanguageWindowTest, AnUnchangedConfirmStillRestarts) {
    model().language.set("Hungarian");
    open();
    tapPart(LanguageWindow::kConfirmPath);
    step();
    EXPECT_EQ(stored(), "Hungarian");
    EXPECT_EQ(restarter.restarts, 1);
}

// With no item selected there is no language to store, so confirm leaves the stored code alone and
// asks for no restart.
TEST_F(LanguageWindowTest, ConfirmWithoutASelectionOnlyCloses) {
    model().language.set("Klingon");  // matches no item, and nothing was selected before
    open();
    ASSERT_EQ(selected(), "");
    tapPart(LanguageWindow::kConfirmPath);
    wait(0.35);
    EXPECT_EQ(stored(), "Klingon");
    EXPECT_EQ(restarter.restarts, 0);
    EXPECT_FALSE(window->isShowing());
}

// The list keeps its selection between openings when the stored code matches no item. Confirm then
// acts on that selection, so "Japanese" replaces the unknown "Elvish" and the app restarts.
TEST_F(LanguageWindowTest, AnUnknownStoredCodeKeepsTheEarlierSelection) {
    model().language.set("Japanese");
    open();
    tapPart(names::kClose);
    wait(0.35);
    model().language.set("Elvish");
    open();
    EXPECT_EQ(selected(), "Japanese");
    window->ConfirmLanguage();
    step();
    EXPECT_EQ(stored(), "Japanese");
    EXPECT_EQ(restarter.restarts, 1);
}

// The language is stored in the confirm itself, but the restart waits for the next frame and
// belongs to the window. Disposing the window in between drops the restart and keeps the stored
// language.
TEST_F(LanguageWindowTest, AWindowDisposedBeforeTheNextFrameRestartsNothing) {
    open();
    tapItem("Vietnamese");
    window->ConfirmLanguage();
    window->dispose();
    step(2);
    EXPECT_EQ(stored(), "Vietnamese");
    EXPECT_EQ(restarter.restarts, 0);
}

TEST_F(LanguageWindowTest, TheSettingsWindowMakesOneLanguageWindowAndTakesItAlong) {
    auto settings = ui::make<SettingsWindow>();
    settings->show();
    wait(0.35);
    tap(*settings->contentPane()->findPath(SettingsWindow::kLanguagePath));
    LanguageWindow* first = settings->languageWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isShowing());
    first->CancelLanguage();
    wait(0.35);
    settings->OpenLanguageWindow();
    EXPECT_EQ(settings->languageWindow(), first);
    settings->dispose();
    // Disposing the settings window ends the language window too but does not free it at once, so
    // it can still be asked here.
    EXPECT_TRUE(first->isDisposed());
}

// The desktop restarter, under the fixture's app or a scripted one.
class DesktopRestarterTest : public ShellTest {};

TEST_F(DesktopRestarterTest, RestartsThroughTheDeviceAndRunsOnWhenThatFails) {
    DesktopAppRestarter restarter;
    restarter.RestartApp();
    EXPECT_EQ(device.restarts, 1);

    // From here the fake device reports failure. It still counts the attempt, hence 2 below, and
    // the app must not be left with a quit request.
    device.restartResult = false;
    restarter.RestartApp();
    EXPECT_EQ(device.restarts, 2);
    EXPECT_TRUE(logged("the restart failed; the game runs on"));
    EXPECT_FALSE(app->quitRequested());
}

TEST_F(DesktopRestarterTest, AScriptedRunIsSavedAndEndsWithZeroInstead) {
    const auto file = std::filesystem::path(TILEDROP_BINARY_DIR) / "restarter-prefs.json";
    // Starts without a file, so that finding one later proves that the restarter saved it.
    std::filesystem::remove(file);
    engine::Prefs stored(file);
    engine::Prefs* previous = engine::installPrefs(&stored);
    stored.setString("language", "Arabic");

    // The old app is destroyed before the new one is built. Assigning straight to `app` would
    // construct the second while the first still lived.
    app.reset();
    engine::AppConfig config;
    config.headless = true;
    config.inputScript = "tour.txt";
    app = std::make_unique<engine::App>(config);

    DesktopAppRestarter().RestartApp();
    EXPECT_EQ(device.restarts, 0) << "the script would play again from its start";
    EXPECT_TRUE(app->quitRequested());
    // The language set above was waiting to be saved, and the restarter has to write it out before
    // the run ends.
    EXPECT_FALSE(stored.dirty());
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(app->run(), 0);
    // Puts the earlier preferences back before `stored` goes out of scope, as the installed
    // pointer would otherwise dangle.
    engine::installPrefs(previous);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace shell::test
