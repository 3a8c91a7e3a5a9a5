/*
 * Holds the player's saved values, loads them from storage, writes their changes back, and turns
 * granted items into counts and points. init ties each value to a preference key: it reads the
 * saved content first and observes the value afterwards, so a later set reaches storage without a
 * separate call. Grants rely on those same sets, and message lookups settle the language on first
 * use. Packages are walked recursively in two ways: grant credits their contents, while expand
 * lists them and changes nothing.
 */
#include "data/GameModel.h"

#include <algorithm>

#include "data/Currencies.h"
#include "data/IAnalyticsSink.h"
#include "data/IStorage.h"
#include "data/Language.h"
#include "data/StorageCodec.h"
#include "data/tables/ItemTable.h"
#include "data/tables/MsgTable.h"
#include "engine/Log.h"

namespace data {

namespace {

// Preference keys, one per persisted value, in load order.
namespace key {
// These texts are the identity of the saved data. If one is changed, the value stored under the
// old text is no longer found and the player starts again from the default.
constexpr const char* activityEndTime = "activityEndTime";
constexpr const char* activityId = "activityId";
constexpr const char* unlockedIllustrations = "unlockedIllustrations";
constexpr const char* guideCompleted = "guideCompleted";
constexpr const char* currentRoundId = "currentRoundId";
constexpr const char* bestScore = "bestScore";
constexpr const char* bestScoreToday = "bestScoreToday";
constexpr const char* bestScoreThisWeek = "bestScoreThisWeek";
constexpr const char* bestScoreThisMonth = "bestScoreThisMonth";
constexpr const char* adventureCompletePending = "adventureCompletePending";
constexpr const char* gamesStarted = "gamesStarted";
constexpr const char* classicGamesStarted = "classicGamesStarted";
constexpr const char* ratingStars = "ratingStars";
constexpr const char* ratingPromptPending = "ratingPromptPending";
constexpr const char* rotateUnlocked = "rotateUnlocked";
constexpr const char* superShapeUnlocked = "superShapeUnlocked";
constexpr const char* swapUnlocked = "swapUnlocked";
constexpr const char* rotateCount = "rotateCount";
constexpr const char* swapCount = "swapCount";
constexpr const char* superShapeCount = "superShapeCount";
constexpr const char* shareBonusesToday = "shareBonusesToday";
constexpr const char* shareBonusesTotal = "shareBonusesTotal";
constexpr const char* adBonusesToday = "adBonusesToday";
constexpr const char* adBonusesTotal = "adBonusesTotal";
constexpr const char* lastHomeOpenTime = "lastHomeOpenTime";
constexpr const char* interstitialRequests = "interstitialRequests";
constexpr const char* language = "language";
constexpr const char* signInDaysClaimed = "signInDaysClaimed";
constexpr const char* lastSignInTime = "lastSignInTime";
constexpr const char* lastInterstitialTime = "lastInterstitialTime";
constexpr const char* adventureRoundsStarted = "adventureRoundsStarted";
constexpr const char* pendingAdRevenue = "pendingAdRevenue";
constexpr const char* classicGameSeconds = "classicGameSeconds";
constexpr const char* adventureRoundSeconds = "adventureRoundSeconds";
constexpr const char* playSeconds = "playSeconds";
constexpr const char* activeDays = "activeDays";
constexpr const char* firstAdLogged = "firstAdLogged";
constexpr const char* declinedUpdateVersion = "declinedUpdateVersion";
constexpr const char* skinId = "skinId";
constexpr const char* skinPoints = "skinPoints";
constexpr const char* spinsToday = "spinsToday";
constexpr const char* ownedSkins = "ownedSkins";
constexpr const char* adventureSkill = "adventureSkill";
constexpr const char* adventureLossStreak = "adventureLossStreak";
constexpr const char* dragMode = "dragMode";
constexpr const char* appOpenAdDays = "appOpenAdDays";
constexpr const char* checkConnect = "checkConnect";
constexpr const char* checkConnectCountries = "checkConnectCountries";
constexpr const char* useMultipleAdUnit = "useMultipleAdUnit";
}  // namespace key

// Passed to bind for values that must call Save() right after each change. The other values are
// only set in the storage and wait for a later Save(), which may be one caused by a flushed value.
constexpr bool kFlush = true;

// How each kind of value is read and written.
int load(const IStorage& s, const std::string& k, int fallback) {
    // The type of the fallback picks the overload, so bind needs no type argument. A value of a
    // new type needs both a load and a store overload here before it can be bound.
    return s.GetInt(k, fallback);
}
float load(const IStorage& s, const std::string& k, float fallback) {
    return s.GetFloat(k, fallback);
}
std::string load(const IStorage& s, const std::string& k, const std::string& fallback) {
    return s.GetString(k, fallback);
}
std::int64_t load(const IStorage& s, const std::string& k, std::int64_t fallback) {
    // 64-bit numbers and integer lists go through the storage codec, here and in store. Both
    // directions must use the same codec pair, or saved values would not read back.
    return readInt64(s, k, fallback);
}
std::vector<int> load(const IStorage& s, const std::string& k, const std::vector<int>& fallback) {
    return readIntList(s, k, fallback);
}

void store(IStorage& s, const std::string& k, int v) {
    s.SetInt(k, v);
}
void store(IStorage& s, const std::string& k, float v) {
    s.SetFloat(k, v);
}
void store(IStorage& s, const std::string& k, const std::string& v) {
    s.SetString(k, v);
}
void store(IStorage& s, const std::string& k, std::int64_t v) {
    writeInt64(s, k, v);
}
void store(IStorage& s, const std::string& k, const std::vector<int>& v) {
    writeIntList(s, k, v);
}

}  // namespace

// Keeps only a reference, so the storage must outlive the model: the observers write through it on
// each change. Nothing is read yet; until init runs, the values hold their constructed defaults
// and changes to them are not stored.
GameModel::GameModel(IStorage& storage) : storage_(storage) {}
GameModel::~GameModel() = default;

void GameModel::init() {
    // The play mode is not bound to a key, so it is not saved and starts as Classic on each init.
    playMode = PlayMode::Classic;

    // The value's constructed content is its default.
    auto bind = [this](auto& value, const char* k, bool flush = false) {
        // Loading comes before observing and is silent, so reading a value does not write it
        // straight back. The current content serves as the fallback, which means a default is
        // changed where the value is constructed, not here.
        value.setSilently(load(storage_, k, value.get()));
        // The observer captures this, so its connection is kept in life_, a member of the model.
        // Calling init again would add a second observer to each value and store every change
        // twice.
        life_.add(value.observe([this, k, flush](const auto& v) {
            store(storage_, k, v);
            if (flush)
                storage_.Save();
        }));
    };

    bind(activityEndTime, key::activityEndTime);
    bind(activityId, key::activityId);
    bind(unlockedIllustrations, key::unlockedIllustrations);
    bind(guideCompleted, key::guideCompleted);
    bind(currentRoundId, key::currentRoundId);
    bind(bestScore, key::bestScore);
    bind(bestScoreToday, key::bestScoreToday);
    bind(bestScoreThisWeek, key::bestScoreThisWeek);
    bind(bestScoreThisMonth, key::bestScoreThisMonth);
    bind(adventureCompletePending, key::adventureCompletePending);
    bind(gamesStarted, key::gamesStarted);
    bind(classicGamesStarted, key::classicGamesStarted);
    bind(ratingStars, key::ratingStars);
    bind(ratingPromptPending, key::ratingPromptPending);
    bind(rotateUnlocked, key::rotateUnlocked);
    bind(superShapeUnlocked, key::superShapeUnlocked);
    bind(swapUnlocked, key::swapUnlocked);
    bind(rotateCount, key::rotateCount);
    bind(swapCount, key::swapCount);
    bind(superShapeCount, key::superShapeCount);
    bind(shareBonusesToday, key::shareBonusesToday);
    bind(shareBonusesTotal, key::shareBonusesTotal);
    bind(adBonusesToday, key::adBonusesToday);
    bind(adBonusesTotal, key::adBonusesTotal);
    bind(lastHomeOpenTime, key::lastHomeOpenTime);
    bind(interstitialRequests, key::interstitialRequests);
    bind(language, key::language, kFlush);
    bind(signInDaysClaimed, key::signInDaysClaimed);
    bind(lastSignInTime, key::lastSignInTime);
    bind(lastInterstitialTime, key::lastInterstitialTime);
    bind(adventureRoundsStarted, key::adventureRoundsStarted);
    bind(pendingAdRevenue, key::pendingAdRevenue, kFlush);
    bind(classicGameSeconds, key::classicGameSeconds);
    bind(adventureRoundSeconds, key::adventureRoundSeconds);
    bind(playSeconds, key::playSeconds);
    bind(activeDays, key::activeDays);
    bind(firstAdLogged, key::firstAdLogged);
    bind(declinedUpdateVersion, key::declinedUpdateVersion);
    bind(skinId, key::skinId);
    bind(skinPoints, key::skinPoints);
    bind(spinsToday, key::spinsToday);
    bind(ownedSkins, key::ownedSkins);
    // A player with no stored skins, or with an empty stored list, owns skin 1. The list is set
    // silently, so it reaches storage only when ownedSkins next changes; until then each start
    // fills it in again.
    if (ownedSkins.get().empty())
        ownedSkins.setSilently({1});
    bind(adventureSkill, key::adventureSkill, kFlush);
    bind(adventureLossStreak, key::adventureLossStreak, kFlush);
    bind(dragMode, key::dragMode, kFlush);
    bind(appOpenAdDays, key::appOpenAdDays, kFlush);
    bind(checkConnect, key::checkConnect, kFlush);
    bind(checkConnectCountries, key::checkConnectCountries, kFlush);
    bind(useMultipleAdUnit, key::useMultipleAdUnit, kFlush);
}

// Lists the keys in the order init binds them. Nothing links the two lists, so a new persisted
// value needs three edits: its key constant, its bind call and its entry here.
std::vector<std::string> GameModel::StorageKeys() {
    return {key::activityEndTime,
            key::activityId,
            key::unlockedIllustrations,
            key::guideCompleted,
            key::currentRoundId,
            key::bestScore,
            key::bestScoreToday,
            key::bestScoreThisWeek,
            key::bestScoreThisMonth,
            key::adventureCompletePending,
            key::gamesStarted,
            key::classicGamesStarted,
            key::ratingStars,
            key::ratingPromptPending,
            key::rotateUnlocked,
            key::superShapeUnlocked,
            key::swapUnlocked,
            key::rotateCount,
            key::swapCount,
            key::superShapeCount,
            key::shareBonusesToday,
            key::shareBonusesTotal,
            key::adBonusesToday,
            key::adBonusesTotal,
            key::lastHomeOpenTime,
            key::interstitialRequests,
            key::language,
            key::signInDaysClaimed,
            key::lastSignInTime,
            key::lastInterstitialTime,
            key::adventureRoundsStarted,
            key::pendingAdRevenue,
            key::classicGameSeconds,
            key::adventureRoundSeconds,
            key::playSeconds,
            key::activeDays,
            key::firstAdLogged,
            key::declinedUpdateVersion,
            key::skinId,
            key::skinPoints,
            key::spinsToday,
            key::ownedSkins,
            key::adventureSkill,
            key::adventureLossStreak,
            key::dragMode,
            key::appOpenAdDays,
            key::checkConnect,
            key::checkConnectCountries,
            key::useMultipleAdUnit};
}

std::string GameModel::GetLanguage() {
    // An empty language means none has been chosen yet. Using set rather than setSilently lets the
    // observer store and flush the default, so after init the first call fixes the language and
    // later calls return it even if the default would differ by then.
    if (language.get().empty())
        language.set(defaultLanguage());
    return language.get();
}

// Yields an empty string for an empty id, for an id without a row and for a row without text in
// the current language, so callers cannot tell these cases apart. Looking up an existing row may
// also settle the language through GetLanguage.
std::string GameModel::GetMessage(const std::string& msgId) {
    if (msgId.empty())
        return {};
    const MsgData* row = MsgTable::Instance().GetByMsgId(msgId);
    if (!row)
        return {};
    const std::string* text = row->Text(GetLanguage());
    return text ? *text : std::string();
}

void GameModel::GrantItem(const ItemInfo& item) {
    // Each top-level item starts with an empty list of open packages, so a package that appears
    // twice in one GrantItems call is opened both times.
    std::vector<int> openPackages;
    grant(item, openPackages);
}

void GameModel::GrantItems(const std::vector<ItemInfo>& items) {
    for (const auto& item : items)
        GrantItem(item);
}

// Credits one item, calling itself for the contents of a package. openPackages holds the ids of
// the packages being opened around this item, outermost first. An id without a table row grants
// nothing.
void GameModel::grant(const ItemInfo& item, std::vector<int>& openPackages) {
    const ItemData* row = ItemTable::Instance().GetById(item.id);
    if (!row)
        return;
    switch (row->itemKind) {
        case ItemKind::Rotate:
            rotateCount.set(rotateCount.get() + item.num);
            break;
        case ItemKind::Swap:
            swapCount.set(swapCount.get() + item.num);
            break;
        case ItemKind::SuperShape:
            superShapeCount.set(superShapeCount.get() + item.num);
            break;
        case ItemKind::Package: {
            // Guards against endless recursion. If package 7 contains 8 and 8 contains 7, the
            // inner 7 is found in the list and skipped, while the rest of 8 is still granted.
            if (std::find(openPackages.begin(), openPackages.end(), row->id) !=
                openPackages.end()) {
                engine::logWarn("items", "package ", row->id, " contains itself; not opened again");
                return;
            }
            openPackages.push_back(row->id);
            for (std::size_t p = 0; p < row->itemIds.size(); ++p) {
                ItemInfo content;
                content.id = row->itemIds[p];
                // Counts multiply on the way down: two packages that each hold three of an inner
                // package give 6 of it, and if that one holds five swaps, the player gets 30.
                content.num = row->CountAt(p) * item.num;
                if (const ItemData* inner = ItemTable::Instance().GetById(content.id))
                    content.url = inner->url;
                grant(content, openPackages);
            }
            // Removes the id once its contents are done, so the list holds only enclosing
            // packages. Without this, a package found in two separate branches would be granted
            // just once.
            openPackages.pop_back();
            break;
        }
        case ItemKind::SkinPoint:
            skinPoints.set(skinPoints.get() + item.num);
            // The logged amount is item.num after package multiplication, the same number that was
            // added to the balance.
            analyticsSink().LogEarnCurrency(item.num, kSkinPointCurrency);
            break;
        case ItemKind::SpinPoint:
            analyticsSink().LogEarnCurrency(item.num, kSpinPointCurrency);
            break;
        // The kind comes from table data, so it may be a number outside the enumeration. Such an
        // item is logged and grants nothing.
        default:
            engine::logWarn("items", "item ", row->id, " has an unknown kind ",
                            static_cast<int>(row->itemKind));
            break;
    }
}

// Returns what granting the item would hand out, with nested packages replaced by their contents.
// An item that is not a package comes back alone and unchanged; an unknown id gives an empty list.
std::vector<ItemInfo> GameModel::ExpandPackage(const ItemInfo& item) const {
    std::vector<ItemInfo> out;
    std::vector<int> openPackages;
    expand(item, openPackages, out);
    return out;
}

// Follows the same walk as grant, depth first in table order, with the same cycle rule and
// multiplication. Keep the two in step, or the list shown for a package would differ from what is
// credited. Equal items from different branches stay separate entries.
void GameModel::expand(const ItemInfo& item, std::vector<int>& openPackages,
                       std::vector<ItemInfo>& out) const {
    const ItemData* row = ItemTable::Instance().GetById(item.id);
    if (!row)
        return;
    if (row->itemKind != ItemKind::Package) {
        out.push_back(item);
        return;
    }
    if (std::find(openPackages.begin(), openPackages.end(), row->id) != openPackages.end())
        return;
    openPackages.push_back(row->id);
    for (std::size_t p = 0; p < row->itemIds.size(); ++p) {
        ItemInfo content;
        content.id = row->itemIds[p];
        content.num = row->CountAt(p) * item.num;
        // The address has to be filled in here because leaf items are copied to the result as they
        // are. An id without a row is dropped by the call below.
        if (const ItemData* inner = ItemTable::Instance().GetById(content.id))
            content.url = inner->url;
        expand(content, openPackages, out);
    }
    openPackages.pop_back();
}

}  // namespace data
