#pragma once
// AnalyticsService: one operation per game event, over the analytics and
// push-messaging clients, so screens never build analytics parameters.
//
// Nothing is sent until InitAnalytics has found the client ready; events
// before that are dropped with a warning. Push messages are only noted in the
// log: their token and contents are never logged, shown or stored.
// Static state; main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/Enums.h"
#include "sdk/Task.h"

namespace sdk {
struct PushMessage;
}

namespace services {

class AnalyticsService {
public:
    // The game's own event and parameter names.
    static constexpr const char* kParamGames = "games_count";
    static constexpr const char* kParamRound = "round";
    static constexpr const char* kParamPlaytime = "time";
    static constexpr const char* kParamLevel = "level_name";
    static constexpr const char* kParamSuccess = "success";
    static constexpr const char* kParamDuration = "duration";
    static constexpr const char* kParamRevives = "revive_count";
    static constexpr const char* kParamScore = "score";
    static constexpr const char* kParamItem = "item_id";
    static constexpr const char* kParamPoints = "progress";
    static constexpr const char* kParamPrecision = "precision_type";
    static constexpr const char* kParamSystemLanguage = "locale";

    static constexpr const char* kEventPlayStart = "play_start";
    static constexpr const char* kEventChallengeOpened = "challenge_start";
    static constexpr const char* kEventFirstClassicGameEnd = "first_game_ended";
    static constexpr const char* kEventItemUsedPrefix = "item_used_";
    static constexpr const char* kEventAdventureRevive = "adventure_revive";
    static constexpr const char* kEventRevive = "classic_revive";
    static constexpr const char* kEventRewardedRequested = "rewarded_request";
    static constexpr const char* kEventRewardedNotReady = "rewarded_absent";
    static constexpr const char* kEventFirstAdShown = "first_ad_viewed";
    static constexpr const char* kEventLanguage = "language";
    static constexpr const char* kEventAdRevenue = "ad_impression_revenue";
    static constexpr const char* kEventAdRevenueTotal = "ad_revenue_total_reached_1_cent";
    // The push topic of the developer panel.
    static constexpr const char* kTestTopic = "all_users";

    // The level name of a round ("level_7").
    static std::string LevelName(std::int64_t roundId);

    // Starts analytics and messaging once per run. `onDone(true)` once the
    // client is ready, `onDone(false)` when its check fails (a later call may
    // try again). A call while a start runs, or after success, returns at
    // once and never calls `onDone`.
    static void InitAnalytics(std::function<void(bool)> onDone);
    static bool IsStarted() { return started_; }

    static void InitMessaging();
    static void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const sdk::PushMessage& message);
    static void SubscribeTopic(const std::string& topic);
    static void UnsubscribeTopic(const std::string& topic);
    // Logs how a messaging request ended; true when it completed.
    static bool CheckTaskOutcome(const sdk::TaskOutcome& task, const std::string& label);

    using LongParams = std::vector<std::pair<std::string, std::int64_t>>;
    using StringParams = std::vector<std::pair<std::string, std::string>>;
    // Parameters in the given order; no parameters for an empty list.
    static void LogEventWithLongs(const std::string& eventName, const LongParams& params);
    static void LogEventWithStrings(const std::string& eventName, const StringParams& params);

    static void LogScreenView(const std::string& screenName, const std::string& screenClass);
    static void LogPlayStart(std::int64_t games, std::int64_t round);
    static void LogChallengeOpened(std::int64_t round);
    static void LogLevelStart(std::int64_t roundId);
    static void LogLevelEnd(std::int64_t roundId, std::int64_t duration, std::int64_t revives,
                            bool success);
    static void LogClassicScore(std::int64_t score, std::int64_t round, std::int64_t revives,
                                std::int64_t duration);
    static void LogFirstClassicGameEnd(std::int64_t score, std::int64_t revives,
                                       std::int64_t duration);
    // Item numbers 1 Rotate, 2 Swap, 3 SuperShape; outside 0-3 nothing is sent
    // or logged. `points` is the caller's score (Classic) or goal percentage.
    static void LogItemUsed(int item, std::int64_t roundId, std::int64_t points);
    static void LogRevive(data::PlayMode mode, std::int64_t roundId, std::int64_t points);
    static void LogRewardedRequested();
    static void LogRewardedNotReady();
    static void LogFirstAdShown(std::int64_t games, std::int64_t round, std::int64_t playtime);
    static void LogTutorialBegin();
    static void LogTutorialComplete();
    static void LogLanguage(const std::string& languageCode, const std::string& systemLanguage);
    static void LogEarnCurrency(std::int64_t amount, const std::string& currencyName);
    static void LogSpendCurrency(std::int64_t amount, const std::string& currencyName);
    static void LogAdRevenue(double value, const std::string& currencyCode,
                             const std::string& precisionName);
    static void LogAdRevenueTotal(double value, const std::string& currencyCode);

    // Lets the game data send its events through this service.
    static void InstallDataSink();
    // Back to "not started" (process start), for tests.
    static void ResetState();

private:
    static bool guard(const char* what);

    static inline bool started_ = false;
    static inline bool inProgress_ = false;
};

}  // namespace services
