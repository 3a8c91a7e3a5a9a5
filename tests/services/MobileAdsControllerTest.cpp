/*
 * Drives the ads start-up flow through scripted consent and ads clients and checks which result
 * reaches the caller and what the SDK is told. A typical test calls StartAds, sets the consent
 * state, completes the update or form, and then answers the SDK start. Answers wait in a queue
 * until deliver() runs, so the order of these calls decides what the controller sees first.
 * Setting canRequest before StartAds stands for consent kept from an earlier run and starts the
 * SDK without waiting for the update.
 */
#include "services/MobileAdsController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ServicesTestEnv.h"
#include "services/AppOpenAdController.h"
#include "services/InterstitialAdController.h"
#include "services/RewardedAdController.h"
#include "ui/Object.h"
#include "ui/TextField.h"

namespace services::test {
namespace {

class MobileAdsControllerTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        controller = &create<MobileAdsController>("ads");
    }

    void start() {
        controller->StartAds([this](AdsStartResult r) { results.push_back(r); });
    }

    int initCalls() const {
        return static_cast<int>(std::count(ads.calls.begin(), ads.calls.end(), "initialize"));
    }

    // The controllers the start-up loads go to.
    void createLoadingControllers() {
        create<AppOpenAdController>("appopen");
        create<InterstitialAdController>("interstitial");
        create<RewardedAdController>("rewarded");
    }
    // Loads requested so far: app-open, interstitial, rewarded.
    std::vector<int> loads() const {
        return {ads.loadCount(sdk::FullScreenKind::AppOpen),
                ads.loadCount(sdk::FullScreenKind::Interstitial),
                ads.loadCount(sdk::FullScreenKind::Rewarded)};
    }

    MobileAdsController* controller = nullptr;
    std::vector<AdsStartResult> results;
};

TEST_F(MobileAdsControllerTest, ConsentNotRequiredStartsTheSdkAfterTheUpdate) {
    start();
    EXPECT_EQ(initCalls(), 0) << "nothing starts before consent is settled";
    consent.status = sdk::ConsentStatus::NotRequired;
    consent.canRequest = true;
    consent.completeUpdate();
    deliver();
    EXPECT_EQ(consent.calls, std::vector<std::string>{"update"});
    EXPECT_EQ(initCalls(), 1);
    EXPECT_FALSE(MobileAdsController::IsAdsSdkStarted()) << "still starting";
    ads.completeInit(true);
    deliver();
    EXPECT_TRUE(MobileAdsController::IsAdsSdkStarted());
    EXPECT_EQ(results, std::vector<AdsStartResult>{AdsStartResult::Success});
    EXPECT_TRUE(ads.privacy.signals.empty()) << "the framework does not apply";
}

TEST_F(MobileAdsControllerTest, AcceptedFormStartsTheSdkWithConsentSignals) {
    start();
    consent.status = sdk::ConsentStatus::Required;
    consent.completeUpdate();
    deliver();
    // The form is requested by the delivered update answer, so it has to be outstanding here
    // before completeForm() can answer it.
    ASSERT_EQ(consent.calls, (std::vector<std::string>{"update", "form"}));
    consent.status = sdk::ConsentStatus::Obtained;
    consent.storeChoice("1111111111", 1, true);
    consent.completeForm();
    deliver();
    ads.completeInit(true);
    deliver();
    EXPECT_EQ(results, std::vector<AdsStartResult>{AdsStartResult::Success});
    EXPECT_EQ(
        ads.privacy.signals,
        (std::vector<std::string>{"1:consentMap:consent_purposes_given=true,gdpr=1",
                                  "2:protection:1:tcf_v2", "3:gdpr.consent:1", "4:consent:1"}));
}

// The status ends as Obtained here just as in the accepted case, so Obtained means that the form
// was answered, not that ads are allowed. The refusal comes from the choice passed to
// storeChoice(), and the SDK is not initialized at all.
TEST_F(MobileAdsControllerTest, RefusedFormNeverStartsTheSdk) {
    start();
    consent.status = sdk::ConsentStatus::Required;
    consent.completeUpdate();
    deliver();
    consent.status = sdk::ConsentStatus::Obtained;
    consent.storeChoice("0000000000", 1, false);
    consent.completeForm();
    deliver();
    EXPECT_EQ(results, std::vector<AdsStartResult>{AdsStartResult::Refuse});
    EXPECT_EQ(initCalls(), 0);
    EXPECT_FALSE(MobileAdsController::IsAdsSdkStarted());
    EXPECT_FALSE(MobileAdsController::MayShowAds());
}

TEST_F(MobileAdsControllerTest, FormErrorIsReportedAndTheFlowGoesOn) {
    auto text = std::make_shared<ui::TextField>();
    auto popup = std::make_shared<ui::Object>();
    controller->ConsentController().BindUi({}, popup, text);
    EXPECT_FALSE(popup->isVisible());
    start();
    consent.completeUpdate(sdk::FormError{"network down"});
    deliver();
    EXPECT_EQ(results, std::vector<AdsStartResult>{AdsStartResult::Refuse});
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(text->text(), "network down");
    EXPECT_TRUE(logged("network down"));
}

TEST_F(MobileAdsControllerTest, FormErrorWithAnEarlierConsentStillStarts) {
    consent.canRequest = true;
    start();  // starts at once from the earlier run's consent
    // The error and the start answer are handled in one delivery, error first. The error does not
    // produce Refuse, because the start already under way rests on the earlier consent.
    consent.completeUpdate(sdk::FormError{"timeout"});
    ads.completeInit(true);
    deliver();
    EXPECT_EQ(results, std::vector<AdsStartResult>{AdsStartResult::Success});
    EXPECT_EQ(initCalls(), 1);
}

TEST_F(MobileAdsControllerTest, OptOutRegimeSendsTheRestrictiveSignals) {
    // No consent form is needed but privacy options are: this pair selects the opt-out signals.
    // With the status alone, as in the first test, no signals are sent.
    consent.status = sdk::ConsentStatus::NotRequired;
    consent.privacy = sdk::PrivacyOptionsRequirement::Required;
    start();
    consent.canRequest = true;
    consent.completeUpdate();
    deliver();
    EXPECT_EQ(ads.privacy.signals,
              (std::vector<std::string>{"2:optOut:1", "3:privacy.opt_out:1", "4:do_not_sell:true",
                                        "5:doNotSell:1"}));
    EXPECT_TRUE(controller->IsPrivacyOptionsRequired());
}

// The SDK start and the consent flow can answer in either order. The first outcome is reported,
// and the later one may still change the started state without a second result. In the row "start
// then refused", the start reports Success, the flow then ends with canRequest false, and the
// result list stays as it is while IsAdsSdkStarted() turns false. In "refused then start", the
// SDK's later success neither adds a result nor counts as started.
TEST_F(MobileAdsControllerTest, ResultReachesTheGameOnceWhateverTheOrder) {
    struct Case {
        const char* name;
        bool initFirst;  // the SDK start answers before the consent update
        bool initSucceeds;
        bool allowedAfterFlow;
        AdsStartResult expected;
        // False for the failed start because the flow asks for a second start, which this test
        // leaves unanswered.
        bool startedAtEnd;
    };
    const Case cases[] = {
        {"start then allowed", true, true, true, AdsStartResult::Success, true},
        {"allowed then start", false, true, true, AdsStartResult::Success, true},
        {"start then refused", true, true, false, AdsStartResult::Success, false},
        {"refused then start", false, true, false, AdsStartResult::Refuse, false},
        {"failed start then allowed", true, false, true, AdsStartResult::Failed, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture resets statics between tests, not between rows. Dropping pending starts
        // keeps completeInit() from answering a request left by the row before, and clearing the
        // calls lets the check below count this row alone.
        resetStatics();
        ads.pendingInits.clear();
        ads.calls.clear();
        results.clear();
        consent.canRequest = true;  // consent settled in an earlier run
        start();
        ASSERT_EQ(initCalls(), 1);
        auto answerInit = [&] {
            ads.completeInit(c.initSucceeds);
            deliver();
        };
        if (c.initFirst)
            answerInit();
        consent.canRequest = c.allowedAfterFlow;
        consent.completeUpdate();
        deliver();
        consent.completeForm();  // asked for only when ads are not allowed
        deliver();
        if (!c.initFirst)
            answerInit();
        EXPECT_EQ(results, std::vector<AdsStartResult>{c.expected});
        EXPECT_EQ(MobileAdsController::IsAdsSdkStarted(), c.startedAtEnd);
    }
}

// A failed early start is reported as Failed and uses up the single callback. When the update then
// allows ads, the controller starts the SDK a second time, and since the caller is not told, the
// controller has to make the start-up loads itself.
TEST_F(MobileAdsControllerTest, FailedEarlyStartStartsAgainAndLoadsWithoutASecondResult) {
    createLoadingControllers();
    consent.canRequest = true;  // consent settled in an earlier run
    // As the start-up screen does: the start-up loads on the result.
    controller->StartAds([this](AdsStartResult r) {
        results.push_back(r);
        MobileAdsController::LoadStartupAds();
    });
    ads.completeInit(false);
    deliver();
    EXPECT_EQ(loads(), (std::vector<int>{0, 0, 0})) << "the failed start loads nothing";
    consent.completeUpdate();
    deliver();
    EXPECT_EQ(initCalls(), 2);
    ads.completeInit(true);
    deliver();
    EXPECT_EQ(results, std::vector<AdsStartResult>{AdsStartResult::Failed});
    EXPECT_TRUE(MobileAdsController::IsAdsSdkStarted());
    const std::vector<int> afterSuccess = loads();
    EXPECT_EQ(afterSuccess[0], 1);
    EXPECT_GT(afterSuccess[1], 0);
    EXPECT_GT(afterSuccess[2], 0);
}

// The counterpart of the failed start: Success was reported, so the controller leaves loading to
// the callback. This callback just records the result, hence zero loads for each kind.
TEST_F(MobileAdsControllerTest, AStartThatSucceedsFirstLeavesTheLoadsToTheCaller) {
    createLoadingControllers();
    consent.canRequest = true;
    start();
    ads.completeInit(true);
    consent.completeUpdate();
    deliver();
    EXPECT_EQ(results, std::vector<AdsStartResult>{AdsStartResult::Success});
    EXPECT_EQ(loads(), (std::vector<int>{0, 0, 0}));
}

TEST_F(MobileAdsControllerTest, PrivacyOptionsChangeResendsSignals) {
    consent.storeChoice("1111111111", 1, true);
    startAdsSdk(*controller);
    // Drops whatever start-up sent, so that front() is the first signal caused by the privacy
    // form.
    ads.privacy.signals.clear();
    controller->ShowPrivacyOptions();
    ASSERT_EQ(consent.pendingPrivacyForms.size(), 1u);
    consent.storeChoice("0000000000", 1, false);
    consent.completePrivacyForm();
    deliver();
    EXPECT_EQ(ads.privacy.signals.front(), "1:consentMap:consent_purposes_given=false,gdpr=1");
    EXPECT_FALSE(MobileAdsController::IsAdsSdkStarted()) << "refused: no further ads this run";
}

TEST_F(MobileAdsControllerTest, StoredConsentStringIsNeverLogged) {
    const std::string secret = "1111111111010101";
    consent.storeChoice(secret, 1, true);
    start();
    consent.completeUpdate();
    deliver();
    controller->ShowPrivacyOptions();
    consent.completePrivacyForm();
    deliver();
    for (const auto& line : logLines)
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

// Nine characters are too few and ten are enough. Counting indexes from 0, the zeros at 4 and 7 in
// the first row are ignored, but the zero at 6 in the third row, which is purpose 7 counted from
// 1, refuses. The preference is rewritten for each row, so the check has to read it afresh on each
// call.
TEST_F(MobileAdsControllerTest, StoredPurposeConsentRules) {
    struct Case {
        const char* purposes;
        bool consented;
    };
    const Case cases[] = {
        {"1111011011", true},   // positions 4, 5 and 7 are not looked at
        {"111111111", false},   // too short
        {"1111110111", false},  // purpose 7 refused
        {"", false},           {"11111111111111", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.purposes);
        platformPrefs.setString(sdk::kPurposeConsentsKey, c.purposes);
        EXPECT_EQ(MobileAdsController::HasStoredAdsConsent(), c.consented);
    }
}

TEST_F(MobileAdsControllerTest, TestDevicesAreASettingEmptyByDefault) {
    start();
    ASSERT_EQ(consent.requests.size(), 1u);
    EXPECT_TRUE(consent.requests[0].testDeviceIds.empty());
    // Set after the consent request went out and before the SDK starts. The ids are read when a
    // request is built, so the consent request keeps its empty list while the ads configuration
    // carries device-a.
    MobileAdsController::SetTestDeviceIds({"device-a"});
    consent.canRequest = true;
    consent.completeUpdate();
    deliver();
    ASSERT_EQ(ads.requestConfigurations.size(), 1u);
    EXPECT_EQ(ads.requestConfigurations[0].testDeviceIds, std::vector<std::string>{"device-a"});
}

TEST_F(MobileAdsControllerTest, ResetConsentForgetsTheChoice) {
    consent.storeChoice("1111111111", 1, true);
    controller->ResetConsent();
    EXPECT_EQ(consent.calls.back(), "reset");
    EXPECT_FALSE(MobileAdsController::HasStoredAdsConsent());
}

TEST_F(MobileAdsControllerTest, SecondControllerDestroysItself) {
    auto& second = create<MobileAdsController>("ads2");
    EXPECT_EQ(MobileAdsController::Instance(), controller);
    EXPECT_TRUE(second.gameObject().isDestroying());
}

}  // namespace
}  // namespace services::test
