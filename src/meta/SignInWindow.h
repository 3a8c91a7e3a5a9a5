#pragma once
// SignInWindow: the seven-day sign-in (content ui://Main/SignIn).
//
// One reward per UTC day from a fixed table of seven days, then the cycle
// starts again; missed days do not break it, the next claim takes the next
// day. A reward is taken once, or twice over after a rewarded ad. The state
// is the game model's signInDaysClaimed (days claimed in this cycle, 0-7)
// and lastSignInTime; a stored count outside 0-7 reads as a finished cycle,
// so OpenSignIn starts a new one on a day a claim is possible.
//
// The home screen creates one window per screen, listens on onClaimed and
// disposes the window with itself; disposing drops every listener and any
// ad still on screen answers nothing. onClaimed runs as the window starts
// to hide: (false, none) after the close button, (true, reward) after a
// claim, the reward already added to the stock.

#include <array>
#include <functional>
#include <optional>

#include "arch/Connection.h"
#include "arch/Signal.h"
#include "meta/SignInReward.h"
#include "shell/FadeWindow.h"

namespace data {
class GameModel;
}

namespace ui {
class Button;
}

namespace meta {

class SignInDayCell;

class SignInWindow : public shell::FadeWindow {
public:
    static constexpr const char* kContentUrl = "ui://Main/SignIn";
    // Translated-strings keys.
    static constexpr const char* kClaimedTodayKey = "sign.in_claimed_today";
    static constexpr const char* kAlreadyClaimedKey = "toast.sign_in_claimed";
    static constexpr float kToastSec = 1;

    using ClaimedHandler =
        std::function<void(bool claimed, const std::optional<SignInReward>& reward)>;
    [[nodiscard]] arch::Connection onClaimed(ClaimedHandler handler);

    // Shows the window; on a claimable day after a finished cycle, starts a
    // new cycle first.
    void OpenSignIn();
    // A whole day since the last claim, or another UTC day of the month.
    bool CanClaimToday() const;
    // Grants the next day's reward times `multiplier` and returns it; none
    // (and a toast) when today's is taken, none when the cycle is finished.
    std::optional<SignInReward> ClaimReward(int multiplier);
    void RefreshDays();

    // Button handlers and the double claim's ad answer.
    void OnClose();
    void OnClaim();
    void OnClaimDouble();
    void OnDoubleAdResult(bool rewarded);

protected:
    void onInit() override;
    void onDispose() override;

private:
    data::GameModel& model() const;
    // Hides and tells the listeners about a claimed reward.
    void finishClaim(const std::optional<SignInReward>& reward);

    arch::Signal<bool, const std::optional<SignInReward>&> claimed_;
    ui::Button* closeButton_ = nullptr;        // "body/close"
    ui::Button* claimButton_ = nullptr;        // "body/claim"
    ui::Button* claimDoubleButton_ = nullptr;  // "body/claimDouble"
    std::array<SignInDayCell*, SignInReward::kDays> cells_{};  // "body/days/day<n>"
};

}  // namespace meta
