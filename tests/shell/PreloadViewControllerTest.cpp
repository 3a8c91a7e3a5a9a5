/*
 * Runs the start-up screen on a virtual clock against scripted service answers, and checks when it
 * leaves, for which scene, and when the connection dialog holds it. Stored settings and device
 * state go in first, then createStartup() builds the screen, and frame(), runFor() or
 * runUntilLeft() feed it the Answers as time passes. One table covers whole runs with fixed
 * answers; the single tests change the answers or the network midway to reach states the table
 * cannot. A second table checks what creation alone sets up for each stored language, and the last
 * test what happens when the strings file does not parse.
 */
#include "shell/PreloadViewController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "StartupTestEnv.h"
#include "board/Tile.h"
#include "board/view/PieceView.h"
#include "engine/Files.h"
#include "engine/SoundClips.h"
#include "shell/ConnectionRequiredDialog.h"
#include "shell/UIHelper.h"
#include "ui/Button.h"
#include "ui/Settings.h"
#include "ui/Strings.h"
#include "ui/TextField.h"

// The tables name only the fields a case changes.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace shell::test {
namespace {

using Answers = StartupTest::Answers;

// The table case using this expects the start-up to leave between 1.9 and 2.3 s, a narrow window
// around the scripted close.
Answers appOpenClosesAt2() {
    Answers a;
    a.appOpenClosesAfter = 2;
    return a;
}
Answers appOpenNeverLoads() {
    Answers a;
    a.appOpenLoads = false;
    return a;
}
Answers analyticsFails() {
    Answers a;
    a.analyticsOk = false;
    return a;
}
Answers adsAnswer(const char* result) {
    Answers a;
    a.ads = result;
    return a;
}

// The start-up as one table: what the services answer and what is stored or
// true of the device, against what the player sees and where the game goes.
enum class AppOpen { NotDue, NeverLoads, ShownAndStays, ShownThenClosed };
// A case that sets only its name is a connected first run with no gate and no ad due, leaving
// within 0.5 s for classic play without a dialog. Designated initializers must follow the
// declaration order, so a field moved here means reordering the table rows too.
struct StartupCase {
    const char* name;  // the test's name
    Answers answers;
    // 1 turns the connection gate on; which regions it covers depends on the list below.
    int checkConnect = 0;
    // Comma-separated regions the gate applies to. Empty means every region; "DE,FR" leaves a US
    // device ungated, "DE,US" gates it.
    const char* countries = "";
    // Empty stands for a device whose region is unknown; a list of countries then does not match
    // it.
    const char* region = "US";
    bool connected = true;
    // Makes the ad due and selects the checks, but does not script the ad: that comes from
    // `answers`, so the two must agree. ShownAndStays works with the default answers, NeverLoads
    // needs appOpenNeverLoads().
    AppOpen appOpen = AppOpen::NotDue;
    // 0 also makes the test expect play mode Classic; with 1 the mode must stay untouched.
    int guideCompleted = 0;
    // Expected:
    bool dialog = false;
    // When false the test returns early, so leavesBy, notBefore and scene are not looked at.
    bool leaves = true;
    double leavesBy = 0.5;  // seconds, at the latest
    double notBefore = 0;
    const char* scene = scenes::kClassicPlay;
};

// The gate rows differ by one input at a time. With checkConnect 1 and no network, "DE,US" holds a
// US device behind the dialog for the whole run, while "DE,FR" lets it leave within 0.5 s. A
// failed analytics start also lets a gated offline device through. The last two rows differ in how
// the ad wait ends: a closed ad leaves although the dialog was seen, the ten-second tick does not.
const StartupCase kStartupCases[] = {
    {.name = "FirstRunGoesStraightIntoTheGuidedGame", .connected = false},
    {.name = "AReturningPlayerGoesHome", .guideCompleted = 1, .scene = scenes::kHome},
    {.name = "GateForEveryRegionOffline", .checkConnect = 1, .connected = false, .dialog = true,
     .leaves = false},
    {.name = "GateForEveryRegionOnline", .checkConnect = 1},
    {.name = "GateForOtherRegionsOnly", .checkConnect = 1, .countries = "DE,FR",
     .connected = false},
    {.name = "GateForThisRegion", .checkConnect = 1, .countries = "DE,US", .connected = false,
     .dialog = true, .leaves = false},
    {.name = "NoRegionKnownAndAListOfOthers", .checkConnect = 1, .countries = "DE",
     .region = "", .connected = false},
    {.name = "AnalyticsFailedNoGateThisRun", .answers = analyticsFails(), .checkConnect = 1,
     .connected = false},
    {.name = "AdsFailedToStart", .answers = adsAnswer("failed"), .guideCompleted = 1,
     .scene = scenes::kHome},
    {.name = "AdsRefusedByConsent", .answers = adsAnswer("refused"), .guideCompleted = 1,
     .scene = scenes::kHome},
    {.name = "AnAppOpenAdNeverLoadedLeavesAtTheTenSecondTick", .answers = appOpenNeverLoads(),
     .appOpen = AppOpen::NeverLoads, .leavesBy = 11.1, .notBefore = 10},
    {.name = "AnAppOpenAdOnScreenHoldsTheStartup", .appOpen = AppOpen::ShownAndStays,
     .leaves = false},
    {.name = "TheAppOpenCloseLeavesWithoutTheGate", .answers = appOpenClosesAt2(),
     .checkConnect = 1, .connected = false, .appOpen = AppOpen::ShownThenClosed, .dialog = true,
     .leavesBy = 2.3, .notBefore = 1.9},
    {.name = "TheTenSecondTickBehindAFailingGateKeepsTheDialog", .answers = appOpenNeverLoads(),
     .checkConnect = 1, .connected = false, .appOpen = AppOpen::NeverLoads, .dialog = true,
     .leaves = false},
};

class StartupTable : public StartupTest, public ::testing::WithParamInterface<StartupCase> {};

TEST_P(StartupTable, LeavesOnceOrHoldsWithTheDialog) {
    const StartupCase& c = GetParam();
    model().checkConnect.set(c.checkConnect);
    model().checkConnectCountries.set(c.countries);
    model().guideCompleted.set(c.guideCompleted);
    // Five active days make the app-open ad due, none keep it out of the run.
    model().activeDays.set(c.appOpen == AppOpen::NotDue ? 0 : 5);
    // Starts at 0 so that the 1 expected after leaving can only have been written during the run,
    // and a 0 shows that a held start-up did not touch it.
    model().homeTab.set(0);
    // Set to something other than Classic, so the check at the end can tell a written mode from an
    // untouched one.
    model().playMode = data::PlayMode::Challenge;
    device.region = c.region;
    device.connected = c.connected;

    createStartup();
    EXPECT_EQ(progress(), 0);
    bool sawDialog = false;
    double leftAt = -1;
    // 12.5 s lies beyond the latest allowed leave of 11.1 s, so a case expected to hold has also
    // outlasted the ten-second tick.
    while (now < 12.5 && leftAt < 0) {
        frame(c.answers);
        // Remembered over all frames, because a dialog seen early need not be there on the frame
        // that leaves.
        sawDialog = sawDialog || dialogShowing();
        if (left())
            leftAt = now;
    }
    EXPECT_EQ(sawDialog, c.dialog);
    EXPECT_EQ(left(), c.leaves) << "after " << now << " s";
    if (c.appOpen == AppOpen::ShownAndStays || c.appOpen == AppOpen::ShownThenClosed) {
        EXPECT_TRUE(appOpenShown());
    }
    if (!c.leaves) {
        EXPECT_EQ(model().homeTab.get(), 0);
        return;
    }
    EXPECT_LE(leftAt, c.leavesBy);
    EXPECT_GE(leftAt, c.notBefore);
    EXPECT_EQ(app->sceneName(), c.scene);
    EXPECT_EQ(model().homeTab.get(), 1);
    if (c.guideCompleted == 0) {
        EXPECT_EQ(model().playMode, data::PlayMode::Classic);
    } else {
        EXPECT_EQ(model().playMode, data::PlayMode::Challenge) << "left as it was";
    }
    EXPECT_EQ(progress(), 100);
    // A flag left on would let an ad that finishes loading later open on top of the game.
    EXPECT_FALSE(appOpen->showWhenLoaded) << "no app-open ad over the next scene";
    // Nothing requests a second scene: the later conditions find it left.
    const std::string scene = app->sceneName();
    for (int i = 0; i < 240; ++i)
        frame(c.answers);
    EXPECT_EQ(app->sceneName(), scene);
    // The scene name alone cannot show a second request for the same scene; the number of log
    // lines can.
    EXPECT_EQ(std::count(logLines.begin(), logLines.end(),
                         std::string("startup: leaving for ") + scene),
              1);
}

INSTANTIATE_TEST_SUITE_P(Startup, StartupTable, ::testing::ValuesIn(kStartupCases),
                         [](const ::testing::TestParamInfo<StartupCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // each name must be unique, hence the run-together case names.
                             return std::string(info.param.name);
                         });

// Holds back the answers and releases them in stages, so each level of the bar can be read: 50
// with nothing answered, 70 once analytics has, 90 with remote and ads as well, 100 only on
// leaving. The three runs add up to 15.3 s, well past the ten-second tick, yet the failing gate
// keeps the bar at 90.
TEST_F(StartupTest, ProgressClimbsWithEachStepAndIsFullWhenLeaving) {
    model().checkConnect.set(1);
    device.connected = false;
    model().activeDays.set(5);  // an app-open ad is due and never loads
    Answers a;
    a.answerAnalytics = false;
    a.answerRemote = false;
    a.answerAds = false;
    a.appOpenLoads = false;
    createStartup();
    EXPECT_EQ(progress(), 0);
    runFor(a, 5.1);
    EXPECT_EQ(progress(), 50);
    a.answerAnalytics = true;
    runFor(a, 5.1);
    EXPECT_EQ(progress(), 70);
    a.answerRemote = true;
    a.answerAds = true;
    runFor(a, 5.1);
    EXPECT_EQ(progress(), 90);
    ASSERT_TRUE(dialogShowing()) << "offline behind the gate";
    EXPECT_FALSE(left());

    // Back online, the player retries: the dialog goes and the start-up leaves.
    device.connected = true;
    tap(*screen->connectionDialog->contentPane()->findPath("body/retry"));
    EXPECT_TRUE(runUntilLeft(a, 0.5));
    EXPECT_EQ(progress(), 100);
}

// The two buttons react differently to a failed test: retry keeps the dialog and adds a toast,
// close hides the dialog, which then returns by itself.
TEST_F(StartupTest, OneDialogComesBackAfterEveryFailedRetestAndARetryWithoutNetworkToasts) {
    model().checkConnect.set(1);
    device.connected = false;
    Answers a;
    createStartup();
    runFor(a, 0.5);
    ASSERT_TRUE(dialogShowing());
    // Kept to compare against later, so a newly built dialog would be noticed.
    auto dialog = screen->connectionDialog;
    ui::Object* retry = dialog->contentPane()->findPath("body/retry");
    ui::Object* close = dialog->contentPane()->findPath("body/close");
    ASSERT_TRUE(retry && close);

    tap(*retry);
    ASSERT_TRUE(UIHelper::Toast());
    EXPECT_EQ(UIHelper::Toast()->find<ui::TextField>(UIHelper::kToastText)->text(),
              model().GetMessage("toast_no_connection"));
    EXPECT_EQ(UIHelper::Toast()->parent(), &ui.root());
    EXPECT_TRUE(dialog->isShowing()) << "the dialog stays";

    for (int closes = 0; closes < 3; ++closes) {
        tap(*close);
        // Long enough for the dialog to hide, the test to fail and the dialog to come back.
        runFor(a, 0.35);
        EXPECT_TRUE(dialogShowing()) << "shown again after the failed re-test";
        EXPECT_EQ(screen->connectionDialog, dialog) << "the same dialog";
    }
    EXPECT_FALSE(left());

    // A retest passing before any leave condition changes nothing but the dialog.
    device.connected = true;
    // Close tests the network as retry does, so with a connection it lets the start-up go.
    tap(*close);
    EXPECT_TRUE(runUntilLeft(a, 0.5)) << "the ads had started: it leaves";
}

// The gate is passed while online, and the network drops before there is a reason to leave. Once
// the ads answer, the connection has to be tested again, or the start-up would leave offline or
// wait in silence.
TEST_F(StartupTest, AConnectionLostAfterTheFirstTestStillShowsTheDialog) {
    model().checkConnect.set(1);
    Answers a;
    // Without an ads answer the start-up has no reason to leave yet, which keeps it in place until
    // the network is gone.
    a.answerAds = false;
    createStartup();
    runFor(a, 0.5);
    EXPECT_FALSE(dialogShowing());
    device.connected = false;
    a.answerAds = true;
    runFor(a, 1.0);
    EXPECT_TRUE(dialogShowing()) << "never waits without telling the player";
    EXPECT_FALSE(left());
}

// Passing the gate is not itself a reason to leave. The retry only removes the dialog; the ads
// answer given afterwards is what ends the start-up.
TEST_F(StartupTest, ARetestPassingBeforeAnyLeaveConditionWaitsForOne) {
    model().checkConnect.set(1);
    device.connected = false;
    Answers a;
    a.answerAds = false;
    createStartup();
    runFor(a, 0.5);
    ASSERT_TRUE(dialogShowing());
    device.connected = true;
    tap(*screen->connectionDialog->contentPane()->findPath("body/retry"));
    runFor(a, 0.5);
    EXPECT_FALSE(dialogShowing());
    EXPECT_FALSE(left()) << "no leave condition yet";
    a.answerAds = true;
    EXPECT_TRUE(runUntilLeft(a, 0.5));
}

struct LanguageCase {
    const char* name;
    const char* stored;
    const char* font;
    bool rtl;
    // Whether translations are expected to load for the stored code.
    bool strings;
};
// Several languages share a font: Vietnamese uses the Thai one, Japanese the same default as
// English. The last code, taken as a file name, would lead out of the strings folder; it must end
// with the default font and no translations.
const LanguageCase kLanguageCases[] = {
    {"English", "English", "DejaVuSans", false, true},
    {"Thai", "Thai", "NotoSansThai", false, true},
    {"Vietnamese", "Vietnamese", "NotoSansThai", false, true},
    {"Arabic", "Arabic", "NotoSansArabic", true, true},
    {"Korean", "Korean", "NanumGothic", false, true},
    {"Japanese", "Japanese", "DejaVuSans", false, true},
    {"AnUnknownStoredCode", "../tables/MsgData", "DejaVuSans", false, false},
};

class StartupLanguage : public StartupTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(StartupLanguage, CreationPreparesTheLanguageFontAndToolkitDefaults) {
    const LanguageCase& c = GetParam();
    model().language.set(c.stored);
    createStartup();
    EXPECT_EQ(ui::settings().defaultFont, c.font);
    EXPECT_EQ(ui::settings().rightToLeft, c.rtl);
    // The same message is reached by two keys, "toast.no_connection" in the toolkit's strings and
    // "toast_no_connection" in the model; for a known language both must give the same text.
    EXPECT_EQ(UIHelper::GetTranslation("toast.no_connection").empty(), !c.strings);
    if (c.strings) {
        EXPECT_EQ(UIHelper::GetTranslation("toast.no_connection"),
                  model().GetMessage("toast_no_connection"));
    }
    EXPECT_EQ(device.targetFrameRate(), 120);
    EXPECT_EQ(ui::settings().buttonClickSound, engine::clips::kClick);
    // The extra parentheses keep the preprocessor from splitting the braces at their commas into
    // several macro arguments.
    EXPECT_EQ(ui::settings().modalLayerColor, (engine::Color{0, 0, 0, 179}));
    EXPECT_EQ(ui::settings().scrollStep, 25);
    EXPECT_FLOAT_EQ(ui::settings().scrollDecelerationRate, 0.967f);
    // Changed after creation on purpose: a skin copied at start-up would not show the 4.
    model().skinId.set(4);
    EXPECT_EQ(board::currentSkinId(), 4) << "the board reads the player's skin";
    EXPECT_FALSE(device.awake) << "not before the first frame";
    step();
    EXPECT_TRUE(device.awake);
    ASSERT_TRUE(screen->progressBar) << "the panel with its bar";
    auto* panel = dynamic_cast<ui::Component*>(ui.root().childAt(0));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->resourceUrl(), PreloadViewController::kPanelUrl);
}

INSTANTIATE_TEST_SUITE_P(Startup, StartupLanguage, ::testing::ValuesIn(kLanguageCases),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(StartupTest, MalformedStringsAreRefusedAndNothingIsInstalled) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running side by side out of each other's folder.
    const fs::path dir = fs::path(testing::TempDir()) / ("tiledrop-strings-" + std::to_string(::getpid()));
    fs::create_directories(dir / "strings");
    const fs::path real = engine::resDir();
    // Linking the real ui and tables folders leaves the strings file as the one difference from a
    // normal start.
    fs::create_directory_symlink(real / "ui", dir / "ui");
    fs::create_directory_symlink(real / "tables", dir / "tables");
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // start-up reads it.
    std::ofstream(dir / "strings" / "English.xml")
        << "<strings>\n  <group name=\"toast\">\n    <item name=\"x\">unclosed\n</strings>\n";
    // Puts a valid set in place first; otherwise the emptiness checked below would prove nothing
    // about clearing the old strings.
    ASSERT_TRUE(ui::strings().install(R"(<strings><group name="old"><item name="a">A</item></group></strings>)"));
    engine::setResDir(dir);
    model().language.set("English");
    createStartup();
    // The real folder is set again before the temporary one disappears. remove_all deletes the
    // links themselves and does not follow them, so the real resources stay.
    engine::setResDir(real);
    fs::remove_all(dir);
    EXPECT_TRUE(ui::strings().empty()) << "nothing of before, nothing of the broken file";
    EXPECT_TRUE(logged("ui: strings")) << "the parser's complaint, with its line";
    EXPECT_TRUE(logged("the strings of English were refused"));
}

}  // namespace
}  // namespace shell::test
