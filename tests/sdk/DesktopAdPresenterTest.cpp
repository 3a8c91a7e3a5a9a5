// The desktop placeholder ads on the headless UI: each kind puts its card up,
// the buttons end it with the right outcome exactly once, the rewarded
// countdown runs on game time, cards never stack, and a card taken down any
// other way calls nothing. Screenshots of every placeholder go to the build
// directory.

#include "sdk/DesktopAdPresenter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

#include "engine/Dispatcher.h"
#include "engine/Engine.h"
#include "sdk/DesktopAds.h"
#include "sdk/DesktopSettings.h"
#include "support/UiDriver.h"
#include "ui/Button.h"
#include "ui/Graph.h"
#include "ui/Window.h"

namespace sdk {
namespace {

// {0} in ad_reward_in takes the seconds left, so with kRewardSeconds at 3 the offer reads "Reward
// in 3 s".
const std::map<std::string, std::string> kEnglish = {
    {"ad_label", "Advertisement"},
    {"ad_reward_in", "Reward in {0} s"},
    {"ad_reward_earned", "Reward earned!"},
    {"button_close", "Close"},
    {"button_watch", "Watch"},
    {"button_skip", "Skip"},
};

// An id missing from the table comes back as "?" plus the id, so a wrong key shows up by name in
// the failed comparison instead of as an empty text.
std::string english(const std::string& id) {
    auto it = kEnglish.find(id);
    return it == kEnglish.end() ? "?" + id : it->second;
}

// Most waits below are computed from this, but the expected texts ("Reward in 3 s", "2 s", "1 s")
// and the 1.05 s waits are written for 3, so a change here needs those changed too.
constexpr int kRewardSeconds = 3;
// Ends with a slash because path() only appends the part's name: "skip" becomes
// "adCard/content/body/skip".
const char* const kCard = "adCard/content/body/";

// Counts rather than flags, so a callback that runs twice shows as 2 instead of passing for one
// call.
struct Outcome {
    int earned = 0;
    int closed = 0;
};

class PresenterTest : public ::testing::Test {
protected:
    // Both callbacks hold a reference to the outcome, so it has to outlive any call the card can
    // still make.
    void present(PlaceholderCard card, Outcome& out) {
        presenter->presentCard(
            card, [&out] { ++out.earned; }, [&out] { ++out.closed; });
    }
    std::string path(const char* part) const { return std::string(kCard) + part; }
    // Looks through the root's children by name instead of asking the presenter, so a card the
    // presenter has let go of but left on screen is still counted.
    int cardsOnRoot() {
        int n = 0;
        for (const auto& c : ui.root().children())
            n += c->name() == DesktopAdPresenter::kCardName;
        return n;
    }

    // Behaviour only: no drawing, which keeps the long waits quick.
    support::UiDriver ui{support::UiDriver::Options{720, 1280, false, 1.0f / 30}};
    // Declared after the driver and therefore destroyed before it, while the UI root its card and
    // banners sit on still exists.
    std::unique_ptr<DesktopAdPresenter> presenter =
        std::make_unique<DesktopAdPresenter>(english, kRewardSeconds);
};

// The cases share one presenter, so each round has to close its card before the next; a card
// presented while another is up would not be shown.
TEST_F(PresenterTest, EachKindPutsItsCardUpWithTheTableTexts) {
    struct Case {
        const char* name;
        PlaceholderCard card;
        const char* url;
    };
    const Case kCases[] = {
        {"interstitial", PlaceholderCard::Interstitial, "ui://Ads/Interstitial"},
        {"app open", PlaceholderCard::AppOpen, "ui://Ads/AppOpen"},
        {"rewarded", PlaceholderCard::Rewarded, "ui://Ads/Rewarded"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Outcome out;
        present(c.card, out);
        ASSERT_TRUE(presenter->isCardShowing());
        ui::Window* card = presenter->card();
        EXPECT_TRUE(card->isModal());
        EXPECT_EQ(card->contentPane()->resourceUrl(), c.url);
        EXPECT_EQ(card->size(), ui.root().size()) << "the card covers the screen";
        EXPECT_EQ(ui.text(path("badge")), "Advertisement");
        // The rewarded card opens on an offer with two buttons and the full count in its status,
        // while the other two kinds have just the close button.
        if (c.card == PlaceholderCard::Rewarded) {
            EXPECT_EQ(ui.text(path("watch")), "Watch");
            EXPECT_EQ(ui.text(path("skip")), "Skip");
            EXPECT_EQ(ui.text(path("status")), "Reward in 3 s");
            ui.tap(path("skip"));
        } else {
            EXPECT_EQ(ui.text(path("close")), "Close");
            ui.tap(path("close"));
        }
        EXPECT_FALSE(presenter->isCardShowing());
        EXPECT_EQ(out.closed, 1);
    }
}

TEST_F(PresenterTest, ButtonsGiveTheirOutcomeExactlyOnce) {
    enum class Action { Close, Skip, SkipWhileWatching, WatchThenClose };
    struct Case {
        const char* name;
        PlaceholderCard card;
        Action action;
        int earned;
    };
    // The last number is the expected earned count: only watching to the end gives 1, and every
    // case expects exactly one close.
    const Case kCases[] = {
        {"interstitial closed", PlaceholderCard::Interstitial, Action::Close, 0},
        {"app open closed", PlaceholderCard::AppOpen, Action::Close, 0},
        {"rewarded skipped", PlaceholderCard::Rewarded, Action::Skip, 0},
        {"rewarded skipped mid-count", PlaceholderCard::Rewarded, Action::SkipWhileWatching, 0},
        {"rewarded watched", PlaceholderCard::Rewarded, Action::WatchThenClose, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Outcome out;
        present(c.card, out);
        ASSERT_TRUE(presenter->isCardShowing());
        // Kept aside: a second tap on a button of a closed card must do nothing.
        ui::Object* button = nullptr;
        // Shares ownership of the button past the life of its card. The first tap below takes the
        // card down, and the raw pointer alone could then dangle on the second tap.
        std::shared_ptr<ui::Object> keep;
        switch (c.action) {
            case Action::Close:
                button = ui.find(path("close"));
                break;
            case Action::Skip:
                button = ui.find(path("skip"));
                break;
            case Action::SkipWhileWatching:
                ui.tap(path("watch"));
                // 3 - 1.5 leaves the count half way, with 1.5 s to go, where skipping must still
                // be possible and earn nothing.
                ui.wait(kRewardSeconds - 1.5f);
                button = ui.find(path("skip"));
                break;
            case Action::WatchThenClose:
                ui.tap(path("watch"));
                // A tenth of a second beyond the count, so the check does not sit right on the
                // moment of the grant.
                ui.wait(kRewardSeconds + 0.1f);
                EXPECT_EQ(out.earned, 1);
                EXPECT_EQ(out.closed, 0) << "earning leaves the card up until closed";
                button = ui.find(path("close"));
                break;
        }
        ASSERT_NE(button, nullptr);
        keep = button->shared_from_this();
        ui.tap(*button);
        ui.tap(*button);
        // Four seconds is longer than a whole count, so a countdown that kept running after the
        // skip would reach its end here and raise earned.
        ui.wait(kRewardSeconds + 1.0f);
        EXPECT_EQ(out.earned, c.earned);
        EXPECT_EQ(out.closed, 1);
        EXPECT_FALSE(presenter->isCardShowing());
        EXPECT_EQ(cardsOnRoot(), 0);
    }
}

// The waits add up to 1.05, 2.05 and 3.05 s. With 1.95 s left the status reads 2 and with 0.95 s
// left it reads 1, so the seconds are rounded up, and the extra 0.05 keeps each check clear of the
// change itself.
TEST_F(PresenterTest, CountdownGrantsAfterItsSecondsOfGameTime) {
    Outcome out;
    present(PlaceholderCard::Rewarded, out);
    // More than three times the length of the count, so a countdown started by showing the card
    // would have granted by now.
    ui.wait(10);
    EXPECT_EQ(out.earned, 0) << "nothing counts before the player chooses to watch";

    ui.tap(path("watch"));
    EXPECT_FALSE(ui.find(path("watch"))->isVisible());
    EXPECT_TRUE(ui.find(path("skip"))->isVisible());
    ui.wait(1.05f);
    EXPECT_EQ(ui.text(path("status")), "Reward in 2 s");
    ui.wait(1.0f);
    EXPECT_EQ(ui.text(path("status")), "Reward in 1 s");
    EXPECT_EQ(out.earned, 0);
    ui.wait(1.0f);
    EXPECT_EQ(out.earned, 1);
    EXPECT_EQ(ui.text(path("status")), "Reward earned!");
    EXPECT_TRUE(ui.find(path("close"))->isVisible());
    EXPECT_FALSE(ui.find(path("skip"))->isVisible());
    // Neither a second grant nor a close on its own may follow: the earned card waits for the
    // player.
    ui.wait(5);
    EXPECT_EQ(out.earned, 1);
    EXPECT_EQ(out.closed, 0);
}

TEST_F(PresenterTest, ASecondCardWhileOneIsUpClosesUnseen) {
    Outcome first, second;
    present(PlaceholderCard::Rewarded, first);
    ui::Window* up = presenter->card();
    present(PlaceholderCard::Interstitial, second);
    // The refused card reports its close at once, so whoever asked for it is not left waiting for
    // an end that never comes.
    EXPECT_EQ(second.closed, 1);
    EXPECT_EQ(second.earned, 0);
    // The same window as before, so the first card was neither replaced nor rebuilt.
    EXPECT_EQ(presenter->card(), up);
    EXPECT_EQ(cardsOnRoot(), 1);
    EXPECT_EQ(first.closed, 0);

    // Once the first is gone a new one shows again.
    ui.tap(path("skip"));
    // This card is still up when the test ends and its outcome goes out of scope before the
    // presenter does. That works because destroying the presenter calls no callback, as the next
    // test checks.
    present(PlaceholderCard::AppOpen, second);
    EXPECT_TRUE(presenter->isCardShowing());
    EXPECT_EQ(cardsOnRoot(), 1);
}

TEST_F(PresenterTest, ACardTakenDownOtherwiseNeverCallsBack) {
    enum class How { DisposedMidCount, PresenterDestroyedMidCount, PresenterDestroyedOnOffer };
    const std::pair<const char*, How> kCases[] = {
        {"card disposed while counting", How::DisposedMidCount},
        {"presenter destroyed while counting", How::PresenterDestroyedMidCount},
        {"presenter destroyed on the offer", How::PresenterDestroyedOnOffer},
    };
    for (const auto& [name, how] : kCases) {
        SCOPED_TRACE(name);
        // Two of the cases destroy the presenter, so every round starts with a new one.
        presenter = std::make_unique<DesktopAdPresenter>(english, kRewardSeconds);
        Outcome out;
        present(PlaceholderCard::Rewarded, out);
        // The offer case skips the watch tap, so there the presenter goes away with no countdown
        // started.
        if (how != How::PresenterDestroyedOnOffer) {
            ui.tap(path("watch"));
            ui.wait(1.0f);
        }
        // Disposing the window goes past the card's buttons, so the presenter has to give up the
        // countdown without being told of an outcome. Resetting the presenter has to take the
        // window down as well.
        if (how == How::DisposedMidCount)
            presenter->card()->dispose();
        else
            presenter.reset();
        // About 2 s of the count were left in the two counting cases, so a timer that outlived its
        // card would grant within these 4 s.
        ui.wait(kRewardSeconds + 1.0f);
        EXPECT_EQ(out.earned, 0);
        EXPECT_EQ(out.closed, 0);
        EXPECT_EQ(cardsOnRoot(), 0);
    }
}

TEST_F(PresenterTest, BannersSitAtTheBottomOneStripPerView) {
    presenter->showBanner(1, AdSize::standardBanner());
    // Showing the same view id again must not add a second strip, hence the count of 1.
    presenter->showBanner(1, AdSize::standardBanner());
    EXPECT_EQ(presenter->bannersShowing(), 1);
    auto* strip = ui.find("adBanner1");
    ASSERT_NE(strip, nullptr);
    // The strip's lower edge is compared, not its y, so the check holds for whatever height the
    // banner has.
    EXPECT_FLOAT_EQ(strip->y() + strip->height(), ui.root().height());
    EXPECT_EQ(ui.text("adBanner1/content/headline"), "Advertisement");

    ui.root().setSize(720, 1560);
    EXPECT_FLOAT_EQ(strip->y() + strip->height(), 1560) << "follows the screen size";

    // A card goes over the banner, even one shown after it.
    Outcome out;
    present(PlaceholderCard::Interstitial, out);
    // The banner is added after the card, which would put it on top if the presenter did not keep
    // the card in front.
    presenter->showBanner(2, AdSize::anchoredAdaptiveFullWidth());
    EXPECT_EQ(ui.root().topWindow(), presenter->card());
    EXPECT_EQ(presenter->bannersShowing(), 2);

    presenter->hideBanner(1);
    // Hiding a view twice, or one that was never shown such as 7, must change nothing: of the two
    // banners only number 2 is left.
    presenter->hideBanner(1);
    presenter->hideBanner(7);
    EXPECT_EQ(presenter->bannersShowing(), 1);
    presenter.reset();
    // The interstitial was still open, so this shows that the presenter takes its card along when
    // it is destroyed.
    EXPECT_EQ(ui.root().topWindow(), nullptr);
}

// The whole path a game ad takes: loaded and shown through the desktop client,
// whose events reach the game through the main-thread dispatcher.
TEST_F(PresenterTest, DesktopAdsShowTheirCardsThroughThePresenter) {
    DesktopSettings settings;
    DesktopAds ads(settings);
    ads.setPresenter(presenter.get());
    std::unique_ptr<FullScreenAd> ad;
    ads.load(FullScreenKind::Rewarded, "unit", {},
             [&](auto loaded, auto) { ad = std::move(loaded); });
    // The load callback is queued on the dispatcher, so the ad stays null until this runs.
    engine::dispatcher().runPending();
    ASSERT_NE(ad, nullptr);
    int earned = 0, closed = 0;
    AdHandlers handlers;
    handlers.onClosed = [&] { ++closed; };
    ad->setHandlers(handlers);
    ad->show([&](const Reward&) { ++earned; });
    ASSERT_TRUE(presenter->isCardShowing());

    ui.tap(path("watch"));
    ui.wait(kRewardSeconds + 0.1f);
    EXPECT_EQ(earned, 0) << "the reward waits for the dispatcher";
    // The countdown has already ended on the card, but the game's reward callback runs only when
    // the dispatcher is pumped, and the close below takes the same route.
    engine::dispatcher().runPending();
    EXPECT_EQ(earned, 1);
    ui.tap(path("close"));
    engine::dispatcher().runPending();
    EXPECT_EQ(closed, 1);
    // The client was given a plain pointer to the fixture's presenter, so it is cleared before the
    // test lets go of both.
    ads.setPresenter(nullptr);
}

// Has its own driver instead of the fixture's because this one needs a renderer.
TEST(PresenterScreenshots, EveryPlaceholderIsDrawn) {
    support::UiDriver ui{support::UiDriver::Options{720, 1280, true, 0.25f}};
    auto presenter = std::make_unique<DesktopAdPresenter>(english, kRewardSeconds);
    auto path = [](const char* part) { return std::string(kCard) + part; };
    ASSERT_TRUE(ui.hasRenderer());
    const auto dir = std::filesystem::path(TILEDROP_BINARY_DIR);
    // A stand-in game screen under the banner.
    auto screen = ui::make<ui::Graph>();
    screen->setSize(ui.root().size());
    screen->setFillColor(engine::Color{46, 64, 110, 255});
    ui.root().addChild(screen);

    presenter->showBanner(1, AdSize::standardBanner());
    // Steps the UI once so that the banner just added is in the picture.
    ui.step();
    EXPECT_TRUE(ui.saveScreenshot(dir / "ad-banner.png"));
    presenter->hideBanner(1);

    const std::pair<PlaceholderCard, const char*> kCards[] = {
        {PlaceholderCard::Interstitial, "ad-interstitial.png"},
        {PlaceholderCard::AppOpen, "ad-app-open.png"},
        {PlaceholderCard::Rewarded, "ad-rewarded.png"},
    };
    for (const auto& [card, file] : kCards) {
        SCOPED_TRACE(file);
        // No outcome is checked here, so no callbacks are passed; the presenter has to accept that
        // even for the rewarded card, whose count runs out below.
        presenter->presentCard(card, nullptr, nullptr);
        ui.step();
        EXPECT_TRUE(ui.saveScreenshot(dir / file));
        if (card == PlaceholderCard::Rewarded) {
            ui.tap(path("watch"));
            // Catches the card in mid-count, at "Reward in 2 s". The next wait brings the total to
            // 4.05 s, past the end of the count, for the earned picture.
            ui.wait(1.05f);
            EXPECT_TRUE(ui.saveScreenshot(dir / "ad-rewarded-counting.png"));
            ui.wait(kRewardSeconds);
            EXPECT_TRUE(ui.saveScreenshot(dir / "ad-rewarded-earned.png"));
        }
        // Takes down any of the three kinds in the same way, whatever buttons it shows by then,
        // and frees the screen for the next card.
        presenter->card()->dispose();
        ui.step();
    }
}

}  // namespace
}  // namespace sdk
