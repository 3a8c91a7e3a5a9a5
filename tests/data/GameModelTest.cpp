/*
 * Checks how GameModel loads, saves and flushes its values, grants items and opens packages, and
 * picks a language and its messages. The fixture places a counting storage over the base fixture's
 * preference store and installs a recording analytics sink, which lets a test tell a write from a
 * flush and see reported currency. The model is created by the first call to model(), so values
 * that it should load have to be in the store before that call. Later checks read the model's
 * values, the counters or the raw stored text.
 */
#include <gtest/gtest.h>

#include "DataTestEnv.h"
#include "data/GameModel.h"
#include "data/IAnalyticsSink.h"
#include "data/Language.h"
#include "data/PreferenceStorage.h"

namespace data {
namespace {

// Storage over the test's store that counts writes and flushes.
class CountingStorage final : public IStorage {
public:
    explicit CountingStorage(engine::Prefs& prefs) : inner_(prefs) {}
    // The comma operator counts the write and then forwards it, so the value is in prefs_ at once,
    // with no Save needed.
    void SetInt(const std::string& k, int v) override { ++writes, inner_.SetInt(k, v); }
    int GetInt(const std::string& k, int f) const override { return inner_.GetInt(k, f); }
    void SetFloat(const std::string& k, float v) override { ++writes, inner_.SetFloat(k, v); }
    float GetFloat(const std::string& k, float f) const override { return inner_.GetFloat(k, f); }
    void SetString(const std::string& k, const std::string& v) override {
        ++writes, inner_.SetString(k, v);
    }
    std::string GetString(const std::string& k, const std::string& f) const override {
        return inner_.GetString(k, f);
    }
    // A flush is counted but not forwarded; tests see that it was asked for through saves alone.
    void Save() override { ++saves; }
    // Deletions are forwarded without counting, so writes covers the three setters and nothing
    // else.
    void DeleteAll() override { inner_.DeleteAll(); }
    bool HasKey(const std::string& k) const override { return inner_.HasKey(k); }
    void DeleteKey(const std::string& k) override { inner_.DeleteKey(k); }

    int writes = 0;
    int saves = 0;

private:
    PreferenceStorage inner_;
};

// Keeps each report as "currency:amount" in call order, so one comparison checks names, amounts
// and sequence.
class RecordingSink final : public IAnalyticsSink {
public:
    void LogEarnCurrency(std::int64_t amount, const std::string& currency) override {
        events.push_back(currency + ":" + std::to_string(amount));
    }
    std::vector<std::string> events;
};

class GameModelTest : public test::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        previousSink_ = installAnalyticsSink(&sink_);
        // The callback reads systemLanguage_ when it is called, so a test can change the language
        // after SetUp.
        setSystemLanguageSource([this] { return systemLanguage_; });
    }
    void TearDown() override {
        // Both the callback and the sink refer to this fixture, so they are detached before its
        // members go away.
        setSystemLanguageSource({});
        installAnalyticsSink(previousSink_);
        DataTest::TearDown();
    }
    // Creates and initialises the model on first use and returns the same one afterwards. A test
    // that needs a fresh load calls model_.reset() first.
    GameModel& model() {
        if (!model_) {
            model_ = std::make_unique<GameModel>(storage_);
            model_->init();
        }
        return *model_;
    }
    // Items 1-3 Rotate, Swap, SuperShape; 4 SkinPoint; 5 SpinPoint;
    // 10 a package of 1 and 2 with counts [3]; 11 a package holding 10 and 3;
    // 20 a package holding itself and 1; 21 and 22 packages holding each other.
    void loadItems() {
        ItemTable::LoadForTests(R"([
            {"id": 1, "itemKind": 0, "url": "rotate"}, {"id": 2, "itemKind": 1, "url": "swap"},
            {"id": 3, "itemKind": 2, "url": "super"}, {"id": 4, "itemKind": 4, "url": "skin"},
            {"id": 5, "itemKind": 5, "url": "spin"},
            {"id": 10, "itemKind": 3, "itemIds": [1, 2], "itemsNum": [3]},
            {"id": 11, "itemKind": 3, "itemIds": [10, 3], "itemsNum": [2, 1]},
            {"id": 20, "itemKind": 3, "itemIds": [20, 1], "itemsNum": [1]},
            {"id": 21, "itemKind": 3, "itemIds": [1, 22], "itemsNum": [1]},
            {"id": 22, "itemKind": 3, "itemIds": [21, 2], "itemsNum": [1]}
        ])");
    }
    // Sets id and num and leaves the other fields at their defaults, as a caller granting by id
    // would.
    static ItemInfo item(int id, int num) {
        ItemInfo i;
        i.id = id;
        i.num = num;
        return i;
    }

    // prefs_ belongs to the base class, so it is already constructed when the storage takes a
    // reference to it.
    CountingStorage storage_{prefs_};
    RecordingSink sink_;
    std::string systemLanguage_ = "English";
    // Declared after storage_, so it is destroyed first and the storage outlives the model that
    // was given it.
    std::unique_ptr<GameModel> model_;

private:
    IAnalyticsSink* previousSink_ = nullptr;
};

TEST_F(GameModelTest, FreshInstallHasTheStatedDefaults) {
    GameModel& m = model();
    EXPECT_EQ(m.rotateCount.get(), 2);
    EXPECT_EQ(m.swapCount.get(), 2);
    EXPECT_EQ(m.superShapeCount.get(), 2);
    EXPECT_EQ(m.ownedSkins.get(), std::vector<int>{1});
    EXPECT_EQ(m.dragMode.get(), 1);
    EXPECT_EQ(m.appOpenAdDays.get(), 2);
    EXPECT_EQ(m.homeTab.get(), 0);
    EXPECT_EQ(m.spinOfferAllowed.get(), 1);
    EXPECT_EQ(m.adventureInviteAllowed.get(), 1);
    EXPECT_EQ(m.playMode, PlayMode::Classic);
    EXPECT_TRUE(m.unlockedIllustrations.get().empty());
    // The raw value stays empty after init; the system language is filled in later, by
    // GetLanguage.
    EXPECT_EQ(m.language.get(), "");
    EXPECT_EQ(m.checkConnectCountries.get(), "");
    EXPECT_EQ(m.pendingAdRevenue.get(), 0.0f);
    // A braced list in a range-for needs a single element type, so these values have a loop apart
    // from the longer list below.
    for (auto* v :
         {&m.activityEndTime, &m.lastHomeOpenTime, &m.lastSignInTime, &m.lastInterstitialTime})
        EXPECT_EQ(v->get(), 0);
    for (auto* v : {&m.activityId,
                    &m.guideCompleted,
                    &m.currentRoundId,
                    &m.bestScore,
                    &m.bestScoreToday,
                    &m.bestScoreThisWeek,
                    &m.bestScoreThisMonth,
                    &m.adventureCompletePending,
                    &m.gamesStarted,
                    &m.classicGamesStarted,
                    &m.ratingStars,
                    &m.ratingPromptPending,
                    &m.rotateUnlocked,
                    &m.superShapeUnlocked,
                    &m.swapUnlocked,
                    &m.shareBonusesToday,
                    &m.shareBonusesTotal,
                    &m.adBonusesToday,
                    &m.adBonusesTotal,
                    &m.interstitialRequests,
                    &m.signInDaysClaimed,
                    &m.adventureRoundsStarted,
                    &m.classicGameSeconds,
                    &m.adventureRoundSeconds,
                    &m.playSeconds,
                    &m.activeDays,
                    &m.firstAdLogged,
                    &m.declinedUpdateVersion,
                    &m.skinId,
                    &m.skinPoints,
                    &m.spinsToday,
                    &m.adventureSkill,
                    &m.adventureLossStreak,
                    &m.checkConnect,
                    &m.useMultipleAdUnit})
        EXPECT_EQ(v->get(), 0);
}

TEST_F(GameModelTest, LoadingWritesNothingBack) {
    model();
    EXPECT_EQ(storage_.writes, 0);
    EXPECT_EQ(storage_.saves, 0);
    // Defaults live in the model alone: after init the store still has none of the keys.
    for (const auto& k : GameModel::StorageKeys())
        EXPECT_FALSE(prefs_.has(k)) << k;
    // Adding or removing a stored value changes this count, so it has to be updated together with
    // the model.
    EXPECT_EQ(GameModel::StorageKeys().size(), 49u);
}

TEST_F(GameModelTest, StoredValuesLoadInTheirEncodings) {
    auto keys = GameModel::StorageKeys();
    // Looks the name up in the model's own key list, so a renamed key is reported here. The
    // expectation is non-fatal, hence the empty string as a fallback instead of dereferencing
    // end().
    auto keyOf = [&](const char* name) {
        auto it = std::find(keys.begin(), keys.end(), name);
        EXPECT_NE(it, keys.end()) << name;
        return it == keys.end() ? std::string() : *it;
    };
    prefs_.setInt(keyOf("rotateCount"), 7);
    // Times are stored as decimal text; this one is too large for a 32-bit int.
    prefs_.setString(keyOf("activityEndTime"), "1767225600000");
    // Order and duplicates must survive loading: "3,1,3" comes back as three entries, not as a
    // set.
    prefs_.setString(keyOf("unlockedIllustrations"), "3,1,3");
    prefs_.setString(keyOf("ownedSkins"), "");
    prefs_.setFloat(keyOf("pendingAdRevenue"), 0.004f);
    prefs_.setString(keyOf("language"), "German");
    GameModel& m = model();
    EXPECT_EQ(m.rotateCount.get(), 7);
    EXPECT_EQ(m.activityEndTime.get(), 1767225600000);
    EXPECT_EQ(m.unlockedIllustrations.get(), (std::vector<int>{3, 1, 3}));
    EXPECT_EQ(m.ownedSkins.get(), std::vector<int>{1}) << "a stored empty list loads as [1]";
    EXPECT_EQ(m.pendingAdRevenue.get(), 0.004f);
    EXPECT_EQ(m.GetLanguage(), "German");
}

TEST_F(GameModelTest, AWriteSavesAndAnEqualWriteDoesNot) {
    GameModel& m = model();
    m.rotateCount.set(5);
    EXPECT_EQ(storage_.writes, 1);
    EXPECT_EQ(storage_.GetInt("rotateCount", 0), 5);
    // The value is already 5, so the count of writes stays at 1.
    m.rotateCount.set(5);
    EXPECT_EQ(storage_.writes, 1);

    m.lastHomeOpenTime.set(1767225600000);
    EXPECT_EQ(prefs_.getString("lastHomeOpenTime"), "1767225600000");

    // A list value saves on every write, also of the same mutated list.
    auto skins = m.ownedSkins.get();
    skins.push_back(4);
    m.ownedSkins.set(skins);
    // The default list [1] with 4 appended is stored as comma-separated text.
    EXPECT_EQ(prefs_.getString("ownedSkins"), "1,4");
    int before = storage_.writes;
    // Unlike rotateCount above, a list is written even when it equals the current one, so the
    // count rises by one.
    m.ownedSkins.set(m.ownedSkins.get());
    EXPECT_EQ(storage_.writes, before + 1);
    EXPECT_EQ(storage_.saves, 0) << "none of these values flushes";

    // The value survives into a new model over the same store.
    GameModel again(storage_);
    again.init();
    EXPECT_EQ(again.rotateCount.get(), 5);
    EXPECT_EQ(again.ownedSkins.get(), (std::vector<int>{1, 4}));
    EXPECT_EQ(again.lastHomeOpenTime.get(), 1767225600000);
}

TEST_F(GameModelTest, TheNineFlushingValuesFlush) {
    GameModel& m = model();
    struct Case {
        const char* name;
        std::function<void()> write;
        bool flushes;
    };
    // The new values differ from the defaults, for instance dragMode goes from 1 to 0, because a
    // write that changes nothing may be skipped and would then show no flush.
    const Case cases[] = {
        {"language", [&] { m.language.set("French"); }, true},
        {"pendingAdRevenue", [&] { m.pendingAdRevenue.set(0.005f); }, true},
        {"adventureSkill", [&] { m.adventureSkill.set(1); }, true},
        {"adventureLossStreak", [&] { m.adventureLossStreak.set(2); }, true},
        {"dragMode", [&] { m.dragMode.set(0); }, true},
        {"appOpenAdDays", [&] { m.appOpenAdDays.set(3); }, true},
        {"checkConnect", [&] { m.checkConnect.set(1); }, true},
        {"checkConnectCountries", [&] { m.checkConnectCountries.set("US,BR"); }, true},
        {"useMultipleAdUnit", [&] { m.useMultipleAdUnit.set(1); }, true},
        {"bestScore", [&] { m.bestScore.set(100); }, false},
        {"skinPoints", [&] { m.skinPoints.set(3); }, false},
        {"activityEndTime", [&] { m.activityEndTime.set(5); }, false},
        {"ownedSkins",
         [&] {
             m.ownedSkins.set({1, 2});
         },
         false},
        {"homeTab (in memory)", [&] { m.homeTab.set(1); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one storage, so each is measured by the difference from these counts and
        // not by totals.
        int saves = storage_.saves;
        int writes = storage_.writes;
        c.write();
        EXPECT_EQ(storage_.saves - saves, c.flushes ? 1 : 0);
        // Writes are checked just for flushing values; homeTab, in the other group, is not stored
        // at all.
        if (c.flushes) {
            EXPECT_EQ(storage_.writes - writes, 1) << "saved before the flush";
        }
    }
    EXPECT_FALSE(prefs_.has("homeTab"));
}

TEST_F(GameModelTest, GrantsAddToTheStocks) {
    loadItems();
    GameModel& m = model();
    m.GrantItem(item(1, 3));
    // Each stock starts at 2, so the grants give 2+3=5, 2+1=3 and 2+4=6. Id 99 has no row and is
    // passed over without disturbing the rest of the list.
    m.GrantItems({item(2, 1), item(3, 4), item(99, 50)});
    EXPECT_EQ(m.rotateCount.get(), 5);
    EXPECT_EQ(m.swapCount.get(), 3);
    EXPECT_EQ(m.superShapeCount.get(), 6);

    m.GrantItem(item(4, 7));
    EXPECT_EQ(m.skinPoints.get(), 7);
    int writes = storage_.writes;
    // A SpinPoint grant is reported to the sink but stores nothing, so the sink is where it can be
    // observed.
    m.GrantItem(item(5, 5));
    EXPECT_EQ(storage_.writes, writes) << "spin points change no value";
    // The earlier grants of items 1 to 3 leave no entry, so just the two point kinds are reported
    // here.
    EXPECT_EQ(sink_.events, (std::vector<std::string>{"SkinPoint:7", "SpinPoints:5"}));
}

TEST_F(GameModelTest, PackagesMultiplyTheirContents) {
    loadItems();
    GameModel& m = model();
    m.GrantItem(item(10, 2));
    // Package 10 lists two items but one count, and that 3 applies to both: 2 packages times 3
    // gives 6 of each.
    EXPECT_EQ(m.rotateCount.get(), 2 + 6);
    EXPECT_EQ(m.swapCount.get(), 2 + 6);

    // A package inside a package: 11 holds 2 x package 10 and 1 x item 3.
    m.GrantItem(item(11, 1));
    // Counts multiply through the levels: 1 of package 11 holds 2 of package 10, each with 3, so 6
    // more Rotate and Swap. SuperShape goes from 2 to 3.
    EXPECT_EQ(m.rotateCount.get(), 8 + 6);
    EXPECT_EQ(m.swapCount.get(), 8 + 6);
    EXPECT_EQ(m.superShapeCount.get(), 3);

    auto shown = m.ExpandPackage(item(10, 2));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].id, 1);
    EXPECT_EQ(shown[0].num, 6);
    // The url was not in the request; it is filled in from the item's own row.
    EXPECT_EQ(shown[0].url, "rotate");
    EXPECT_EQ(shown[1].id, 2);
    EXPECT_EQ(shown[1].num, 6);

    auto nested = m.ExpandPackage(item(11, 1));
    std::vector<std::pair<int, int>> pairs;
    for (const auto& i : nested)
        pairs.push_back({i.id, i.num});
    // The inner package is replaced by its contents at its own position, so package 10 itself does
    // not appear and item 3 comes last.
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{1, 6}, {2, 6}, {3, 1}}));

    // An item that is not a package comes back as a list of itself, while an id without a row
    // gives an empty list.
    EXPECT_EQ(m.ExpandPackage(item(3, 2)), std::vector<ItemInfo>{item(3, 2)});
    EXPECT_TRUE(m.ExpandPackage(item(99, 1)).empty());
}

TEST_F(GameModelTest, APackageThatContainsItselfIsOpenedOnce) {
    loadItems();
    GameModel& m = model();
    m.GrantItem(item(20, 1));  // holds itself and one Rotate
    // The inner 20 is skipped and the Rotate beside it is still granted, so the stock goes from 2
    // to 3.
    EXPECT_EQ(m.rotateCount.get(), 3);
    m.GrantItem(item(21, 1));  // 21 holds Rotate and 22; 22 holds 21 and Swap
    // Opening 21 gives one Rotate (3 to 4), then 22 skips the 21 already being opened and gives
    // one Swap (2 to 3).
    EXPECT_EQ(m.rotateCount.get(), 4);
    EXPECT_EQ(m.swapCount.get(), 3);

    // Expansion needs the same guard as granting: the cycle ends and leaves the two plain items,
    // in the order they were met.
    auto shown = m.ExpandPackage(item(21, 1));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].id, 1);
    EXPECT_EQ(shown[1].id, 2);
}

TEST_F(GameModelTest, LanguageDefaultsToTheSystemLanguage) {
    struct Case {
        const char* system;
        const char* expected;
    };
    // Plain "Chinese" maps to the simplified form, supported names pass through, and an
    // unsupported or empty name falls back to English.
    const Case cases[] = {{"Chinese", "ChineseSimplified"},
                          {"ChineseSimplified", "ChineseSimplified"},
                          {"ChineseTraditional", "ChineseTraditional"},
                          {"Hungarian", "Hungarian"},
                          {"Dutch", "English"},
                          {"", "English"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        // Both the stored choice and the model holding it have to go, otherwise the previous
        // case's language would be returned.
        prefs_.removeAll();
        model_.reset();
        systemLanguage_ = c.system;
        int saves = storage_.saves;
        // This call builds a new model and makes it choose a language; the choice is stored and
        // flushed once, as the next two checks show.
        EXPECT_EQ(model().GetLanguage(), c.expected);
        EXPECT_EQ(prefs_.getString("language"), c.expected) << "stored";
        EXPECT_EQ(storage_.saves, saves + 1) << "and flushed";
    }
    // The last case left "English" stored and the model is kept, so the changed system language is
    // no longer consulted.
    systemLanguage_ = "French";
    EXPECT_EQ(model().GetLanguage(), "English") << "a stored choice holds";
}

TEST_F(GameModelTest, MessagesInTheCurrentLanguage) {
    MsgTable::LoadForTests(
        R"([{"ID": 1, "MsgId": "play", "English": "Play", "German": "Spielen"}])");
    GameModel& m = model();
    // No language is stored, so the lookup takes the fixture's system language, English.
    EXPECT_EQ(m.GetMessage("play"), "Play");
    // The same model answers in the new language at once; the message is looked up per call.
    m.language.set("German");
    EXPECT_EQ(m.GetMessage("play"), "Spielen");
    // The row has no French text, and the result is empty instead of falling back to English.
    m.language.set("French");
    EXPECT_EQ(m.GetMessage("play"), "") << "an empty column";
    EXPECT_EQ(m.GetMessage("missing"), "");
    EXPECT_EQ(m.GetMessage(""), "");
    // The model accepts a name it has no column for; the lookup then gives an empty string.
    m.language.set("Klingon");
    EXPECT_EQ(m.GetMessage("play"), "") << "a language without a column";
}

}  // namespace
}  // namespace data
