#pragma once
// GameModel: the player's game-wide state, as observable values.
//
// Every persisted value is read from IStorage with its default when the
// container initialises the model, and saved again the moment it changes (an
// equal write does nothing). Nine values also flush the store right after
// their write: language, pendingAdRevenue, adventureSkill,
// adventureLossStreak, dragMode and the four remote copies. The two list
// values report a change on every write, so writing back the same list after
// changing it saves it. Lives as long as the container; main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "arch/Connection.h"
#include "arch/Container.h"
#include "arch/Observable.h"
#include "data/Enums.h"
#include "data/ItemInfo.h"

namespace data {

class IStorage;

class GameModel final : public arch::IModel {
public:
    template <class T>
    using Value = arch::Observable<T>;
    using IntList = arch::ObservableList<int>;

    // The model saves through `storage`, which must outlive it.
    explicit GameModel(IStorage& storage);
    ~GameModel() override;

    // Loads every persisted value without notifying and registers the saves.
    void init() override;

    // --- Persisted, in load order ---
    Value<std::int64_t> activityEndTime;  // Unix ms, end of the current adventure
    Value<int> activityId;                // current ActivityData id; 0 before the first
    IntList unlockedIllustrations;        // IllustrationData ids of finished adventures
    Value<int> guideCompleted;
    Value<int> currentRoundId;  // current Adventure round; 0 or less once finished
    Value<int> bestScore;
    Value<int> bestScoreToday;
    Value<int> bestScoreThisWeek;
    Value<int> bestScoreThisMonth;
    Value<int> adventureCompletePending;
    Value<int> gamesStarted;
    Value<int> classicGamesStarted;
    Value<int> ratingStars;
    Value<int> ratingPromptPending;
    Value<int> rotateUnlocked;
    Value<int> superShapeUnlocked;
    Value<int> swapUnlocked;
    Value<int> rotateCount{2};
    Value<int> swapCount{2};
    Value<int> superShapeCount{2};
    Value<int> shareBonusesToday;
    Value<int> shareBonusesTotal;
    Value<int> adBonusesToday;
    Value<int> adBonusesTotal;
    Value<std::int64_t> lastHomeOpenTime;  // Unix ms
    Value<int> interstitialRequests;
    Value<std::string> language;  // a language code; empty until first asked (flushes)
    Value<int> signInDaysClaimed;
    Value<std::int64_t> lastSignInTime;        // Unix ms
    Value<std::int64_t> lastInterstitialTime;  // Unix ms
    Value<int> adventureRoundsStarted;
    Value<float> pendingAdRevenue;  // flushes
    Value<int> classicGameSeconds;
    Value<int> adventureRoundSeconds;
    Value<int> playSeconds;
    Value<int> activeDays;
    Value<int> firstAdLogged;
    Value<int> declinedUpdateVersion;
    Value<int> skinId;  // 0 and 1 both mean the default skin
    Value<int> skinPoints;
    Value<int> spinsToday;
    IntList ownedSkins{std::vector<int>{1}};   // a stored empty list loads as [1]
    Value<int> adventureSkill;                 // flushes
    Value<int> adventureLossStreak;            // flushes
    Value<int> dragMode{1};                    // flushes
    Value<int> appOpenAdDays{2};               // flushes
    Value<int> checkConnect;                   // flushes
    Value<std::string> checkConnectCountries;  // flushes
    Value<int> useMultipleAdUnit;              // flushes

    // --- In memory only ---
    Value<int> homeTab;
    Value<int> spinOfferAllowed{1};
    Value<int> adventureInviteAllowed{1};
    PlayMode playMode = PlayMode::Classic;

    // The chosen language code; when none is stored yet, stores (and flushes)
    // the default for the device's system language first.
    std::string GetLanguage();
    // The message `msgId` in the current language; empty for an empty or
    // unknown key, or a language the message table has no column for.
    std::string GetMessage(const std::string& msgId);

    // Adds an item to the player's holdings. A package grants its contents,
    // each count times item.num; a package met again inside itself (directly
    // or through others) is skipped, so a cycle grants each package once per
    // path. An unknown id grants nothing.
    void GrantItem(const ItemInfo& item);
    void GrantItems(const std::vector<ItemInfo>& items);
    // What an item amounts to for display: itself, or for a package its
    // non-package contents depth first with counts multiplied. Empty for an
    // unknown id.
    std::vector<ItemInfo> ExpandPackage(const ItemInfo& item) const;

    // The preference keys of the persisted values, in load order (tests).
    static std::vector<std::string> StorageKeys();

private:
    void grant(const ItemInfo& item, std::vector<int>& openPackages);
    void expand(const ItemInfo& item, std::vector<int>& openPackages,
                std::vector<ItemInfo>& out) const;

    IStorage& storage_;
    arch::Lifetime life_;  // last: the save callbacks go before the values
};

}  // namespace data
