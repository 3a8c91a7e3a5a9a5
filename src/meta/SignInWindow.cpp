/*
 * Runs a seven-day cycle of claims on two stored values, the time of the last claim and the number
 * of days claimed. OpenSignIn restarts a finished cycle, and RefreshDays draws the cells from both
 * values. A claim, plain or doubled after an ad, goes through ClaimReward, which adds to the
 * stock, stores both values and redraws; finishClaim then hides the window and emits the reward.
 * Closing emits false with no reward.
 */
#include "meta/SignInWindow.h"

#include "data/GameModel.h"
#include "data/MessageFormat.h"
#include "data/TileDropGame.h"
#include "data/TimeUtil.h"
#include "meta/SignInDayCell.h"
#include "meta/internal/Packages.h"
#include "shell/RewardedOffer.h"
#include "shell/UIHelper.h"
#include "ui/Button.h"
#include "ui/TextField.h"

namespace meta {

namespace {

constexpr const char* kCellName = "body/days/day{0}";

// The stock a reward of `kind` goes to; none for kinds the sign-in never gives.
arch::Observable<int>* stockOf(data::GameModel& m, data::ItemKind kind) {
    switch (kind) {
        case data::ItemKind::Rotate:
            return &m.rotateCount;
        case data::ItemKind::Swap:
            return &m.swapCount;
        case data::ItemKind::SuperShape:
            return &m.superShapeCount;
        default:
            return nullptr;
    }
}

}  // namespace

data::GameModel& SignInWindow::model() const {
    return data::TileDropGame::Instance().gameModel();
}

arch::Connection SignInWindow::onClaimed(ClaimedHandler handler) {
    return claimed_.connect(std::move(handler));
}

void SignInWindow::onInit() {
    ui::Component& content = internal::setFullScreenContent(*this, kContentUrl);
    shell::FadeWindow::onInit();

    closeButton_ = content.child<ui::Button>("body/close");
    claimButton_ = content.child<ui::Button>("body/claim");
    claimDoubleButton_ = content.child<ui::Button>("body/claimDouble");
    data::GameModel& m = model();
    for (int day = 1; day <= SignInReward::kDays; ++day) {
        SignInDayCell* cell = content.child<SignInDayCell>(data::FormatMessage(kCellName, day));
        cell->setTitle(data::FormatMessage(m.GetMessage("sign_in_day"), day));
        cell->setTouchable(false);  // a picture of the day, not a button to press
        cells_[static_cast<std::size_t>(day - 1)] = cell;
    }
    content.child<ui::TextField>("body/title")->setText(m.GetMessage("sign_in_title"));

    closeButton_->onClick(lifetime(), [this] { OnClose(); });
    claimButton_->onClick(lifetime(), [this] { OnClaim(); });
    claimDoubleButton_->onClick(lifetime(), [this] { OnClaimDouble(); });
}

void SignInWindow::onDispose() {
    // Handlers are dropped before the base disposal, so nothing it does can reach them.
    claimed_.disconnectAll();
    shell::FadeWindow::onDispose();
}

// True once the UTC day differs from that of the last claim; ClaimReward stores the current time,
// which closes the day for both buttons.
bool SignInWindow::CanClaimToday() const {
    return data::TimeUtil::IsDayChanged(model().lastSignInTime.get(), data::TimeUtil::NowMs(),
                                        data::TimeKind::Utc);
}

void SignInWindow::OpenSignIn() {
    show();
    const int days = model().signInDaysClaimed.get();
    // A finished cycle returns to 0 only when a new claim is due: on the day of the seventh claim
    // the count stays 7 and the cells stay claimed. A damaged count restarts the same way.
    if ((days < 0 || days >= SignInReward::kDays) && CanClaimToday())
        model().signInDaysClaimed.set(0);
    RefreshDays();
}

void SignInWindow::RefreshDays() {
    const int b = CanClaimToday() ? 1 : 0;
    int c = model().signInDaysClaimed.get();
    if (c < 0 || c > SignInReward::kDays)
        c = SignInReward::kDays;  // shown as the finished cycle it is taken for
    const auto& table = SignInReward::RewardTable();
    for (int i = 1; i <= SignInReward::kDays; ++i) {
        SignInDayCell* cell = cells_[static_cast<std::size_t>(i - 1)];
        const SignInReward& r = table[static_cast<std::size_t>(i - 1)];
        cell->SetCount(r.count);
        cell->setIcon(r.icon);
        // With 3 days claimed and a claim due, c + b is 4: days 1 to 3 are Claimed, 4 is Today,
        // the rest None. After that claim the sum is still 4, and day 4 turns Claimed.
        if (i == c + b)
            cell->SetState(b == 1 ? SignInDayState::Today : SignInDayState::Claimed);
        else if (i < c + b)
            cell->SetState(SignInDayState::Claimed);
        else
            cell->SetState(SignInDayState::None);
    }
    if (b == 0) {
        const std::string claimed = shell::UIHelper::GetTranslation(kClaimedTodayKey);
        claimButton_->setTitle(claimed);
        claimDoubleButton_->setTitle(claimed);
    } else {
        // Back from a claimed-today look (the window lives on across days).
        claimButton_->setTitle(model().GetMessage("button_claim"));
        claimDoubleButton_->setTitle(model().GetMessage("button_claim_double"));
    }
}

std::optional<SignInReward> SignInWindow::ClaimReward(int multiplier) {
    if (!CanClaimToday()) {
        shell::UIHelper::ShowTranslatedToast(kAlreadyClaimedKey, kToastSec);
        return std::nullopt;
    }
    data::GameModel& m = model();
    const int index = m.signInDaysClaimed.get();
    // Past day 7 (or a damaged count) there is no day to read: only
    // OpenSignIn starts the next cycle.
    if (index < 0 || index >= SignInReward::kDays)
        return std::nullopt;
    const SignInReward& r = SignInReward::RewardTable()[static_cast<std::size_t>(index)];
    // A doubled claim on day 7 gives 6 * 2 = 12.
    const int granted = r.count * multiplier;
    if (auto* stock = stockOf(m, r.kind))
        stock->set(stock->get() + granted);
    // Both values are stored before RefreshDays, which reads them to mark the day and retitle the
    // buttons.
    m.lastSignInTime.set(data::TimeUtil::NowMs());
    m.signInDaysClaimed.set(index + 1);
    RefreshDays();
    // A copy, since the table entry is shared and must keep its single count.
    SignInReward reward = r;
    reward.count = granted;
    return reward;
}

void SignInWindow::OnClaim() {
    if (!CanClaimToday()) {
        shell::UIHelper::ShowTranslatedToast(kAlreadyClaimedKey, kToastSec);
        return;
    }
    finishClaim(ClaimReward(1));
}

void SignInWindow::OnClaimDouble() {
    // Checked ahead of the offer, so no ad is watched for a day already claimed; ClaimReward
    // checks again when the result comes.
    if (!CanClaimToday()) {
        shell::UIHelper::ShowTranslatedToast(kAlreadyClaimedKey, kToastSec);
        return;
    }
    shell::RewardedOffer::Offer(*this, [this](bool rewarded) { OnDoubleAdResult(rewarded); });
}

void SignInWindow::OnDoubleAdResult(bool rewarded) {
    // Without a reward nothing is granted or emitted, and the window stays open.
    if (rewarded)
        finishClaim(ClaimReward(2));
}

void SignInWindow::finishClaim(const std::optional<SignInReward>& reward) {
    if (!reward)
        return;  // nothing granted: the window stays open
    // Hidden before the handlers are told; the count they get is the granted one, doubled or not.
    hide();
    claimed_.emit(true, reward);
}

void SignInWindow::OnClose() {
    hide();
    claimed_.emit(false, std::nullopt);
}

}  // namespace meta
