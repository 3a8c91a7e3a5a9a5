/*
 * Reports ad payments through the controller base and checks which analytics events go out and
 * what stays pending in the model. A last test covers the choice of an ad slot by placement and
 * load state.
 */
#include "services/AdControllerBase.h"

#include <gtest/gtest.h>

#include "ServicesTestEnv.h"

namespace services::test {
namespace {

class RevenueTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        startAnalytics();
    }
    int count(const char* name) const {
        int n = 0;
        for (const auto& e : analytics.events)
            n += e.name == name ? 1 : 0;
        return n;
    }
    // Searches from the end for the latest total; -1 means none was sent.
    double lastTotal() const {
        for (auto it = analytics.events.rbegin(); it != analytics.events.rend(); ++it)
            if (it->name == AnalyticsService::kEventAdRevenueTotal)
                return std::get<double>(it->parameters[0].value);
        return -1;
    }
};

TEST_F(RevenueTest, SmallPaymentsAccumulateUntilOneCent) {
    // Each 3000 micros is 0.003. The fourth brings the sum to 0.012, past the 0.01 limit, so the
    // whole sum is sent and the pending amount returns to zero.
    const float expectedPending[] = {0.003f, 0.006f, 0.009f, 0.0f};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        AdControllerBase::ReportAdRevenue({3000, "USD", sdk::AdPrecision::Estimated});
        EXPECT_NEAR(model.pendingAdRevenue.get(), expectedPending[i], 1e-6);
    }
    EXPECT_EQ(count(AnalyticsService::kEventAdRevenue), 4);
    EXPECT_EQ(count(AnalyticsService::kEventAdRevenueTotal), 1);
    EXPECT_NEAR(lastTotal(), 0.012, 1e-6);
}

TEST_F(RevenueTest, OneLargePaymentSendsBothAtOnce) {
    AdControllerBase::ReportAdRevenue({50000, "EUR", sdk::AdPrecision::Precise});
    EXPECT_EQ(count(AnalyticsService::kEventAdRevenue), 1);
    EXPECT_EQ(count(AnalyticsService::kEventAdRevenueTotal), 1);
    EXPECT_NEAR(lastTotal(), 0.05, 1e-6);
    EXPECT_EQ(model.pendingAdRevenue.get(), 0.0f);
    // The payment's own event comes first, before the total.
    const auto& revenue = analytics.events[0];
    ASSERT_EQ(revenue.parameters.size(), 3u);
    EXPECT_EQ(std::get<std::string>(revenue.parameters[1].value), "EUR");
    EXPECT_EQ(std::get<std::string>(revenue.parameters[2].value), "Precise");
}

struct PickSlot {
    std::string placeName;
    bool isLoaded = false;
};

// Makes the base's PickSlot callable from the test.
class SlotPicker : public AdControllerBase {
public:
    using AdControllerBase::PickSlot;
};

TEST_F(RevenueTest, PickPrefersLoadedSlotsOfThePlacement) {
    std::vector<PickSlot> slots = {{"a", false}, {"a", true}, {"b", true}};
    // Repeated, so a pick that varies between calls would show.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(SlotPicker::PickSlot(slots, "a", true), &slots[1]);
    EXPECT_EQ(SlotPicker::PickSlot(slots, "c", true), nullptr);
    EXPECT_EQ(SlotPicker::PickSlot(slots, "A", true), nullptr) << "names match exactly";
}

}  // namespace
}  // namespace services::test
