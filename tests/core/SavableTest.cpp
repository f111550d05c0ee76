/*
 * Exercises the holders that keep one value each under a key of the game's store, the `SavableInt`
 * as an integer entry and the other kinds as text. The tests act through a holder and then look at
 * the fixture's `store`, at a fresh holder on the same key, or at the recent log lines, because
 * the first holder's cache can hide what was really written. Together they fix when a holder
 * loads, caches, writes and raises its event. They also fix that an entry which cannot be read
 * yields the default, is reported, and stays as it is until the game assigns a new value.
 */
#include "core/Savable.h"

#include <gmock/gmock.h>

#include <limits>

#include "TestSupport.h"
#include "platform/services/Log.h"

namespace zorvic::core {
namespace {

using ::testing::HasSubstr;

// The holders are built from a key alone, yet their writes show up in the inherited `store`, so
// the tests can inspect entries directly.
class SavableTest : public testing::GameTest {};

// A holder built without a default falls back to the zero of its kind. Reading must stay free of
// side effects: if a read wrote its default, the last check would find entries for keys the game
// has not set.
TEST_F(SavableTest, AbsentKeysReadTheirDefaultsWithoutCreatingEntries) {
    SavableInt level("player_level", 1);
    SavableFloat exp("player_exp");
    SavableFloat health("player_current_health", 55.5f);
    SavableBool rated("isRated");
    SavableLong timer("timer");
    SavableDouble tick("tick");
    SavableVector3 position("lastPosition");

    EXPECT_EQ(level.Value(), 1);
    EXPECT_EQ(exp.Value(), 0.0f);
    EXPECT_EQ(health.Value(), 55.5f);
    EXPECT_FALSE(rated.Value());
    EXPECT_EQ(timer.Value(), 0);
    EXPECT_EQ(tick.Value(), 0.0);
    EXPECT_EQ(position.Value(), platform::Vector3(0.0f));
    EXPECT_TRUE(store.Entries().empty());
}

// The exact texts matter because existing saves hold them: the float 0.1f is kept as "0.1" and not
// with the digits of its double value, and a bool is kept with a capital letter.
TEST_F(SavableTest, WritesGoToTheStoreInTheirKeptForm) {
    SavableInt level("player_level", 1);
    SavableFloat exp("player_exp");
    SavableBool rated("isRated");
    SavableLong timer("timer");
    SavableDouble tick("tick");
    SavableVector3 position("lastPosition");

    level.SetValue(7);
    exp.SetValue(0.1f);
    rated.SetValue(true);
    timer.SetValue(1'700'000'123'456LL);
    tick.SetValue(0.1);
    position.SetValue({1.5f, 0.0f, -2.25f});

    EXPECT_EQ(store.GetInt("player_level", 0), 7);
    EXPECT_EQ(store.GetString("player_exp", ""), "0.1");
    EXPECT_EQ(store.GetString("isRated", ""), "True");
    EXPECT_EQ(store.GetString("timer", ""), "1700000123456");
    EXPECT_EQ(store.GetString("tick", ""), "0.1");
    EXPECT_EQ(store.GetString("lastPosition", ""), R"({"x":1.5,"y":0,"z":-2.25})");

    // New holders on the same keys read back what was written.
    EXPECT_EQ(SavableInt("player_level").Value(), 7);
    // Exact equality is intended here: the short text "0.1" has to parse back to the very same
    // float.
    EXPECT_EQ(SavableFloat("player_exp").Value(), 0.1f);
    EXPECT_TRUE(SavableBool("isRated").Value());
    EXPECT_EQ(SavableLong("timer").Value(), 1'700'000'123'456LL);
    EXPECT_EQ(SavableDouble("tick").Value(), 0.1);
    EXPECT_EQ(SavableVector3("lastPosition").Value(), platform::Vector3(1.5f, 0.0f, -2.25f));
}

// Assigning an equal value is not filtered out, so listeners may count on one event per
// assignment. Two passes over three holders give 6 writes, and each listener hears 2 events.
TEST_F(SavableTest, EveryAssignmentWritesAndRaisesEvenWhenUnchanged) {
    SavableInt counter("choppedTrees");
    SavableFloat amount("Wood");
    SavableBool flag("isValidated");
    std::vector<int> ints;
    int floatEvents = 0;
    std::vector<bool> bools;
    counter.OnValueChanged.Add([&](int v) { ints.push_back(v); });
    amount.OnValueChanged.Add([&] { ++floatEvents; });
    flag.OnValueChanged.Add([&](bool v) { bools.push_back(v); });

    // Taken as a baseline so that only the writes of the loop are counted.
    const int writesBefore = store.writeCount;
    for (int i = 0; i < 2; ++i) {
        counter.SetValue(3);
        amount.SetValue(10.0f);
        flag.SetValue(false);
    }
    EXPECT_EQ(store.writeCount - writesBefore, 6);
    EXPECT_EQ(ints, (std::vector<int>{3, 3}));
    EXPECT_EQ(floatEvents, 2);
    EXPECT_EQ(bools, (std::vector<bool>{false, false}));
}

// The order is the point: `first` reads before `second` writes, so it has cached 0 and does not
// see the 5. Only a holder that has not read yet finds the new value.
TEST_F(SavableTest, TwoHoldersOnOneKeyKeepTheirOwnCache) {
    SavableInt first("ladderLevel");
    SavableInt second("ladderLevel");
    EXPECT_EQ(first.Value(), 0);
    second.SetValue(5);
    EXPECT_EQ(first.Value(), 0) << "a holder that has read keeps its cache";
    EXPECT_EQ(SavableInt("ladderLevel").Value(), 5);
}

// `SetValue` alone does not count as having loaded. `mine` writes 2, `other` overwrites it with 9,
// and the first read of `mine` fetches 9 from the store; from then on the cache answers, so the
// later 11 goes unseen.
TEST_F(SavableTest, AWriteWithoutEarlierReadLoadsOnceOnTheNextRead) {
    SavableInt mine("ladderLevel");
    SavableInt other("ladderLevel");
    mine.SetValue(2);
    other.SetValue(9);  // written in between
    EXPECT_EQ(mine.Value(), 9);
    other.SetValue(11);
    EXPECT_EQ(mine.Value(), 9) << "loaded once, then cached";
}

TEST_F(SavableTest, FloatsKeepFloatPrecisionAndDoublesDoublePrecision) {
    SavableFloat f("f");
    f.SetValue(static_cast<float>(1.23456789012));
    EXPECT_EQ(SavableFloat("f").Value(), 1.2345679f);
    SavableDouble d("d");
    d.SetValue(1.23456789012345678);
    EXPECT_EQ(SavableDouble("d").Value(), 1.23456789012345678);

    // Covers the ends of the range as well as ordinary values. 3.4028235e38f is the largest finite
    // float, so a text rounded upwards would no longer fit when read back.
    for (float value : {1e-7f, 3.4028235e38f, -0.0f, 123456.789f, 1.0f / 3.0f}) {
        SavableFloat holder("round");
        holder.SetValue(value);
        EXPECT_EQ(SavableFloat("round").Value(), value) << store.GetString("round", "");
    }
    // The same limits sent through the JSON form, with both signs in one vector, since its
    // components are written and parsed by a different path than a plain float text.
    for (float value : {3.4028235e38f, -3.4028235e38f, 1e-7f}) {
        SavableVector3 holder("position");
        holder.SetValue({value, 0.0f, -value});
        EXPECT_EQ(SavableVector3("position").Value(), platform::Vector3(value, 0.0f, -value))
            << store.GetString("position", "");
    }
}

TEST_F(SavableTest, TextsAreLocaleIndependent) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied into a string because a later `setlocale` call may overwrite the buffer the pointer
    // refers to.
    std::string saved = previous ? previous : "C";
    // de_DE may be missing on the machine; the C.UTF-8 fallback still exercises the path.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) std::setlocale(LC_ALL, "C.UTF-8");
    SavableFloat f("f");
    f.SetValue(2.5f);
    // German uses a comma as the decimal sign, so text made through the C locale would read "2,5"
    // here and a save would not move between machines.
    EXPECT_EQ(store.GetString("f", ""), "2.5");
    // The locale belongs to the whole process; left changed, it would leak into the tests that run
    // afterwards.
    std::setlocale(LC_ALL, saved.c_str());
}

struct UnreadableCase {
    const char* key;
    const char* text;
};
// GoogleTest finds this by argument-dependent lookup and prints the key for a failing case instead
// of the raw bytes of the struct.
void PrintTo(const UnreadableCase& c, std::ostream* out) {
    *out << c.key;
}

class UnreadableEntryTest : public SavableTest, public ::testing::WithParamInterface<UnreadableCase> {};

// One bad text is read through five holder kinds on the same key. Each gives its default and logs
// one line, which makes the five lines expected below.
TEST_P(UnreadableEntryTest, UsesTheDefaultWarnsAndLeavesTheEntry) {
    const auto& param = GetParam();
    store.SetString(param.key, param.text);
    // Cleared after the entry is stored, so that the count below covers the reads only.
    platform::Log::ClearRecent();

    // The default differs from zero to show that the holder's own default is used and not a zero
    // left by a failed parse.
    SavableFloat asFloat(param.key, 4.0f);
    SavableBool asBool(param.key);
    SavableLong asLong(param.key);
    SavableDouble asDouble(param.key);
    SavableVector3 asVector(param.key);
    EXPECT_EQ(asFloat.Value(), 4.0f);
    EXPECT_FALSE(asBool.Value());
    EXPECT_EQ(asLong.Value(), 0);
    EXPECT_EQ(asDouble.Value(), 0.0);
    EXPECT_EQ(asVector.Value(), platform::Vector3(0.0f));

    EXPECT_EQ(store.GetString(param.key, ""), param.text) << "the entry is left as it was";
    auto lines = platform::Log::Recent();
    // An `ASSERT`, since a wrong count would make the checks on the single lines misleading.
    ASSERT_EQ(lines.size(), 5u);
    for (const auto& line : lines) {
        EXPECT_THAT(line, ::testing::StartsWith("error: ")) << "on the console: the player must hear of it";
        EXPECT_THAT(line, HasSubstr(std::string("\"") + param.key + "\""));
    }

    asFloat.SetValue(1.5f);
    EXPECT_EQ(store.GetString(param.key, ""), "1.5") << "the game's own write replaces it";
}

// Each text has to fail for all five kinds. "1,5x" must not be read as far as the comma, the
// "beyondFloat" vector is valid JSON whose x exceeds the float range, and "nan" and "inf" are
// forms that common number parsers accept.
INSTANTIATE_TEST_SUITE_P(Texts, UnreadableEntryTest,
                         ::testing::Values(UnreadableCase{"garbage", "not a number"},
                                           UnreadableCase{"empty", ""}, UnreadableCase{"comma", "1,5x"},
                                           UnreadableCase{"json", "{\"x\":1"},
                                           UnreadableCase{"beyondFloat", R"({"x":1e300,"y":0,"z":0})"},
                                           UnreadableCase{"notANumber", "nan"},
                                           UnreadableCase{"infinite", "inf"}));

// Entries are typed, and a text holder does not convert an integer entry: the 5 would fit a float,
// yet the default 1.0 is returned and the warning names the number found.
TEST_F(SavableTest, AnIntegerEntryUnderATextHolderIsNamedInTheWarning) {
    store.SetInt("Gold", 5);  // e.g. a hand-edited import
    platform::Log::ClearRecent();
    EXPECT_EQ(SavableFloat("Gold", 1.0f).Value(), 1.0f);
    EXPECT_THAT(platform::Log::Recent(), ::testing::ElementsAre(HasSubstr("\"Gold\" holds the integer 5")));
    EXPECT_EQ(store.GetInt("Gold", 0), 5) << "left as it is";
}

// The reverse case: the text "7" looks like a number but is not an integer entry, so the holder
// gives 1 rather than 7.
TEST_F(SavableTest, ATextEntryUnderAnIntegerHolderIsNamedInTheWarning) {
    store.SetString("player_level", "7");
    platform::Log::ClearRecent();
    EXPECT_EQ(SavableInt("player_level", 1).Value(), 1);
    EXPECT_THAT(
        platform::Log::Recent(),
        ::testing::ElementsAre(HasSubstr("\"player_level\" holds \"7\", which is not a whole number")));
    EXPECT_EQ(store.GetString("player_level", ""), "7") << "left as it is";
}

TEST_F(SavableTest, AnIntegerBeyondThirtyTwoBitsIsUnreadableNotWrapped) {
    // Save files keep 64-bit integers; 4294967298 would read as 2, 2^40 as 0.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"player_level", 4294967298LL}, {"choppedTrees", 1LL << 40}, {"killedWolfs", -2147483649LL}};
    for (const auto& [key, stored] : cases) {
        store.SetRaw(key, stored);
        platform::Log::ClearRecent();
        EXPECT_EQ(SavableInt(key, 1).Value(), 1) << key;
        EXPECT_THAT(platform::Log::Recent(),
                    ::testing::ElementsAre(HasSubstr(std::string("\"") + key + "\" holds the integer " +
                                                     std::to_string(stored) + ", beyond the 32-bit range")))
            << key;
        EXPECT_EQ(store.Find(key), platform::StoreValue(stored)) << "left as it is";
    }
}

// A refused assignment changes neither the store nor the cached value. The three vectors place the
// non-finite number in x, y and z in turn, so a check that misses one component is caught.
TEST_F(SavableTest, AVectorThatCouldNotBeReadBackIsNeverStored) {
    SavableVector3 position("lastPosition");
    position.SetValue(platform::Vector3(1.5f, 0.0f, -2.0f));
    const std::string good = store.GetString("lastPosition", "");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (const auto& bad : {platform::Vector3(nan, 0.0f, 1.0f), platform::Vector3(0.0f, inf, 1.0f),
                            platform::Vector3(0.0f, 1.0f, -inf)}) {
        // Cleared on each pass, because the matcher below expects exactly one line per refused
        // write.
        platform::Log::ClearRecent();
        position.SetValue(bad);
        EXPECT_EQ(store.GetString("lastPosition", ""), good) << "the last good value stays in the save";
        EXPECT_EQ(position.Value(), platform::Vector3(1.5f, 0.0f, -2.0f));
        EXPECT_THAT(platform::Log::Recent(),
                    ::testing::ElementsAre(HasSubstr("\"lastPosition\" not written: the new position is not finite")));
    }
    EXPECT_EQ(SavableVector3("lastPosition").Value(), platform::Vector3(1.5f, 0.0f, -2.0f));
}

// `SetValueUnsaved` separates raising from writing: listeners hear each change at once, while the
// store is touched only by `Save`, and only if something is pending.
TEST_F(SavableTest, AnUnsavedValueIsReadAndRaisedAtOnceAndWrittenBySave) {
    store.SetString("playTime", "10");
    SavableFloat played("playTime");
    int raised = 0;
    played.OnValueChanged.Add([&] { ++raised; });
    const int writesBefore = store.writeCount;
    played.SetValueUnsaved(11.5f);
    played.SetValueUnsaved(12.5f);
    // No read came before, so a holder that treated itself as not loaded would fetch the stored 10
    // here and lose the pending 12.5.
    EXPECT_EQ(played.Value(), 12.5f) << "read from the holder, not loaded from the store";
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(store.writeCount, writesBefore);
    EXPECT_EQ(store.GetString("playTime", ""), "10");
    played.Save();
    played.Save();
    EXPECT_EQ(store.GetString("playTime", ""), "12.5");
    EXPECT_EQ(store.writeCount, writesBefore + 1) << "a second save has nothing to write";

    // A plain assignment writes at once and leaves nothing for Save.
    played.SetValueUnsaved(13);
    played.SetValue(14);
    // Changes the entry behind the holder's back. If `SetValue` had left the value marked as
    // pending, `Save` would overwrite this text with 14.
    store.SetString("playTime", "elsewhere");
    played.Save();
    EXPECT_EQ(store.GetString("playTime", ""), "elsewhere");

    platform::Log::ClearRecent();
    played.SetValueUnsaved(std::numeric_limits<float>::infinity());
    EXPECT_EQ(played.Value(), 14.0f) << "the last good value stays";
    EXPECT_THAT(platform::Log::Recent(), ::testing::ElementsAre(HasSubstr("\"playTime\" not written")));
}

// Reading is more lenient than writing: bools are accepted in either capitalisation, a long may
// have spaces around it, and a vector's members may come in any order, with spaces and whole
// numbers.
TEST_F(SavableTest, ParsesAcceptTheirOwnForms) {
    store.SetString("b1", "true");
    store.SetString("b2", "False");
    store.SetString("l", " 42 ");
    store.SetString("v", R"({"z": 3, "y": 2.5, "x": -1})");
    EXPECT_TRUE(SavableBool("b1").Value());
    EXPECT_FALSE(SavableBool("b2").Value());
    EXPECT_EQ(SavableLong("l").Value(), 42);
    EXPECT_EQ(SavableVector3("v").Value(), platform::Vector3(-1.0f, 2.5f, 3.0f));
}

}  // namespace
}  // namespace zorvic::core
