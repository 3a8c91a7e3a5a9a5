/*
 * Tests how numbers, lists and records become text, are kept as preferences and are read back. The
 * encode and decode functions work on strings alone, and the list and 64-bit decoders answer bad
 * text with an empty optional. The read and write functions work through a PreferenceStorage,
 * where damaged text turns into the caller's default plus one warning. That storage is built on
 * prefs_, so a test can plant or inspect raw values beneath it and then count the entries in
 * warnings_.
 */
#include <gtest/gtest.h>

#include "DataTestEnv.h"
#include "data/PreferenceStorage.h"
#include "data/StorageCodec.h"

namespace data {
namespace {

using test::DataTest;

TEST(StorageCodecTest, IntListsRoundTrip) {
    // The lowest int is spelled -2147483647 - 1 because 2147483648 on its own does not fit an int.
    const std::vector<std::vector<int>> lists = {
        {}, {0}, {3, 1, 3}, {-5, 2147483647, -2147483647 - 1}, {1, 1, 1, 1}};
    for (const auto& list : lists) {
        std::string text = encodeIntList(list);
        SCOPED_TRACE(text);
        auto back = decodeIntList(text);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, list);
    }
    EXPECT_EQ(encodeIntList({}), "");
    EXPECT_EQ(encodeIntList({3, 1, 3}), "3,1,3");
}

TEST(StorageCodecTest, IntListTextsDecode) {
    struct Case {
        const char* text;
        std::optional<std::vector<int>> expected;
    };
    // Empty pieces are skipped, so "1,,2" gives 1 and 2, and a lone comma gives an empty list. A
    // bad piece fails the whole text instead of being dropped: "1,x" does not give 1.
    const Case cases[] = {
        {"", std::vector<int>{}},     {",", std::vector<int>{}},  {"1,,2", std::vector<int>{1, 2}},
        {",4,", std::vector<int>{4}}, {"7", std::vector<int>{7}}, {"1,x", std::nullopt},
        {"1, 2", std::nullopt},       {"2.5", std::nullopt},      {"99999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(decodeIntList(c.text), c.expected);
    }
}

TEST(StorageCodecTest, StringListsRoundTripAndDropEmptyPieces) {
    // The round trip uses non-empty strings only, since an empty one would be lost: the decoder
    // drops empty pieces, as the last check shows.
    const std::vector<std::vector<std::string>> lists = {{}, {"US"}, {"US", "DE", "US"}};
    for (const auto& list : lists)
        EXPECT_EQ(decodeStringList(encodeStringList(list)), list);
    EXPECT_EQ(decodeStringList(",a,,b,"), (std::vector<std::string>{"a", "b"}));
}

TEST(StorageCodecTest, Int64Texts) {
    for (std::int64_t v :
         {std::int64_t{0}, std::int64_t{1767225600000}, std::int64_t{-1},
          std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()})
        EXPECT_EQ(decodeInt64(encodeInt64(v)), v);
    // The whole text has to be a number, so a leading space or a trailing letter is refused. The
    // last text has twenty digits and lies beyond the 64-bit range.
    for (const char* bad : {"", "12a", "1.5", " 1", "99999999999999999999"})
        EXPECT_EQ(decodeInt64(bad), std::nullopt) << bad;
}

// A small record for the storage tests, with a number, a text and a list. The defaulted comparison
// lets the tests compare whole records at once.
struct Entry {
    int a = 0;
    std::string b;
    std::vector<int> c;
    bool operator==(const Entry&) const = default;
    // Hands the visitor each member's stored name together with the member itself. S can be
    // deduced as Entry or as const Entry, so one list of members can serve both reading and
    // writing. A new member has to be added here too, or the visitor never sees it.
    template <class S, class V>
    static void fields(S& s, V& v) {
        v("a", s.a);
        v("b", s.b);
        v("c", s.c);
    }
};

TEST_F(DataTest, StoredValuesRoundTripThroughStorage) {
    PreferenceStorage storage(prefs_);
    writeInt64(storage, "t", 1767225600123);
    EXPECT_EQ(readInt64(storage, "t"), 1767225600123);
    writeIntList(storage, "l", {3, 1, 3});
    EXPECT_EQ(readIntList(storage, "l"), (std::vector<int>{3, 1, 3}));
    writeIntList(storage, "e", {});
    // Read past the storage to show that an empty list leaves an empty text under its key. A
    // missing key would give "?" here, and the next read would give its default {1}.
    EXPECT_EQ(prefs_.getString("e", "?"), "");
    EXPECT_EQ(readIntList(storage, "e", {1}), std::vector<int>{}) << "a stored empty list is empty";
    writeStringList(storage, "s", {"US", "BR"});
    EXPECT_EQ(readStringList(storage, "s"), (std::vector<std::string>{"US", "BR"}));

    // The quote inside the text has to be escaped in the JSON and restored on reading.
    Entry e{4, "x\"y", {1, 2}};
    writeRecord(storage, "r", e);
    EXPECT_EQ(readRecord<Entry>(storage, "r"), e);
    writeRecordList(storage, "rl", std::vector<Entry>{e, Entry{}});
    // rfind with position 0 can match only at the start, so this is a prefix test: a record list
    // is stored as an object with an "items" member, not as a bare list.
    EXPECT_EQ(prefs_.getString("rl").rfind("{\"items\":", 0), 0u) << prefs_.getString("rl");
    EXPECT_EQ(readRecordList<Entry>(storage, "rl"), (std::vector<Entry>{e, Entry{}}));
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(DataTest, MissingKeysReadTheirDefaults) {
    PreferenceStorage storage(prefs_);
    // A key that was never written is a normal state: the default comes back and, unlike with
    // damaged text, nothing is logged.
    EXPECT_EQ(readInt64(storage, "none"), 0);
    EXPECT_EQ(readIntList(storage, "none"), std::vector<int>{});
    EXPECT_EQ(readIntList(storage, "none", {1}), std::vector<int>{1});
    EXPECT_EQ(readStringList(storage, "none"), std::vector<std::string>{});
    const Entry nine{9, "", {}};
    EXPECT_EQ(readRecord<Entry>(storage, "none", nine), nine);
    EXPECT_EQ(readRecordList<Entry>(storage, "none"), std::vector<Entry>{});
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(DataTest, DamagedStoredTextsReadAsDefaultsWithAWarning) {
    PreferenceStorage storage(prefs_);
    const Entry seven{7, "", {}};
    struct Case {
        const char* name;
        std::function<void()> store;
        std::function<bool()> readsDefault;
    };
    // The lambdas run later, inside the loop, after the old values are wiped. 1e999 does not fit a
    // double at all, while 1e300 does and fails only as an int. One bad element costs the whole
    // record list: the valid {"a":1} before it is not returned either.
    const Case cases[] = {
        {"64-bit text", [&] { prefs_.setString("k", "12:30"); },
         [&] { return readInt64(storage, "k", 5) == 5; }},
        {"64-bit stored as float", [&] { prefs_.setFloat("k", 3.0f); },
         [&] { return readInt64(storage, "k", 5) == 5; }},
        {"int list", [&] { prefs_.setString("k", "1,two,3"); },
         [&] { return readIntList(storage, "k", {1}) == std::vector<int>{1}; }},
        {"record not JSON", [&] { prefs_.setString("k", "{\"a\":"); },
         [&] { return readRecord<Entry>(storage, "k", seven) == seven; }},
        {"record number too large for a double", [&] { prefs_.setString("k", R"({"a":1e999})"); },
         [&] { return readRecord<Entry>(storage, "k", seven) == seven; }},
        {"record number out of range", [&] { prefs_.setString("k", R"({"a":1e300})"); },
         [&] { return readRecord<Entry>(storage, "k", seven) == seven; }},
        {"record that is a list", [&] { prefs_.setString("k", R"([7])"); },
         [&] { return readRecord<Entry>(storage, "k", seven) == seven; }},
        {"record field of the wrong type", [&] { prefs_.setString("k", R"({"a":"1"})"); },
         [&] { return readRecord<Entry>(storage, "k", seven) == seven; }},
        {"record list without items", [&] { prefs_.setString("k", R"({"list":[]})"); },
         [&] { return readRecordList<Entry>(storage, "k").empty(); }},
        {"record list that is a bare list", [&] { prefs_.setString("k", R"([{"a":1}])"); },
         [&] { return readRecordList<Entry>(storage, "k").empty(); }},
        {"record list with a bad element",
         [&] { prefs_.setString("k", R"({"items":[{"a":1},{"c":[true]}]})"); },
         [&] { return readRecordList<Entry>(storage, "k").empty(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case uses the key "k" and expects exactly one warning, so values and warnings left
        // by the case before would spoil the result.
        warnings_.clear();
        prefs_.removeAll();
        c.store();
        EXPECT_TRUE(c.readsDefault());
        EXPECT_EQ(warnings_.size(), 1u);
    }
}

TEST_F(DataTest, Int64StoredAsAPlainIntReadsAsThatInt) {
    PreferenceStorage storage(prefs_);
    // Stored as an int instead of text. It reads as its own value without a warning, whereas a
    // stored float counts as damage and gives the default.
    prefs_.setInt("activityEndTime", 5);
    EXPECT_EQ(readInt64(storage, "activityEndTime", 9), 5);
    prefs_.setInt("activityEndTime", 1);
    EXPECT_EQ(readInt64(storage, "activityEndTime", 9), 1) << "equal to one of the probes";
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(DataTest, RecordTextsThatAreNotUtf8AreWrittenWithoutThrowing) {
    PreferenceStorage storage(prefs_);
    // The byte FF cannot occur in UTF-8. It is replaced by U+FFFD, the bytes EF BF BD, so the text
    // read back differs from the one written, but the rest of the record survives.
    const Entry bad{1, "x\xff", {}};
    ASSERT_NO_THROW(writeRecord(storage, "k", bad));
    EXPECT_EQ(readRecord<Entry>(storage, "k").b, "x\xef\xbf\xbd");
    ASSERT_NO_THROW(writeRecordList(storage, "l", std::vector<Entry>{bad}));
    EXPECT_EQ(readRecordList<Entry>(storage, "l").at(0).b, "x\xef\xbf\xbd");
}

TEST_F(DataTest, PreferenceStorageOperations) {
    PreferenceStorage storage(prefs_);
    storage.SetInt("i", 4);
    storage.SetFloat("f", 0.25f);
    storage.SetString("s", "text");
    EXPECT_EQ(storage.GetInt("i", 0), 4);
    EXPECT_EQ(storage.GetFloat("f", 0), 0.25f);
    EXPECT_EQ(storage.GetString("s", ""), "text");
    EXPECT_EQ(storage.GetInt("missing", 9), 9);
    EXPECT_TRUE(storage.HasKey("i"));
    storage.DeleteKey("i");
    EXPECT_FALSE(storage.HasKey("i"));
    // "i" is already gone at this point, so "s" is the key that shows the effect.
    storage.DeleteAll();
    EXPECT_FALSE(storage.HasKey("s"));
}

}  // namespace
}  // namespace data
