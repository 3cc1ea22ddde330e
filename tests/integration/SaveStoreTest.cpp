/*
 * Pins down the text form of the saved variables and what survives loading it. The variables live
 * in one list in memory, written as name::value entries joined by || under a single preference
 * key. Tests either go through the ManagerSave setters or place raw text with StoreOnDisk, then
 * relaunch to empty the list, so that what is read next must come from the file. The result is
 * checked both as the list, through Names and the getters, and as the stored text, through
 * StoredSaveString. A last test covers Scriptable_PlayerData, whose entries use the same form but
 * read bad values differently.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "integration/ManagerSave.h"
#include "integration/PlayerVar.h"
#include "integration/Scriptable_PlayerData.h"
#include "support/ServicesFixture.h"

namespace {

class SaveStoreTest : public ServicesFixture {
protected:
    // Puts a saved-variables text in the preference file as another version of the game left it.
    void StoreOnDisk(const std::string& text) {
        // Written below ManagerSave, so its setters cannot refuse the text. Save must come before
        // Relaunch, since the next run reads the file.
        Engine::Preferences::Store().SetString(ManagerSave::kSaveKey, text);
        ASSERT_TRUE(Engine::Preferences::Store().Save());
        Relaunch();
    }

    // Keeps list order and shows damage plainly: an entry with no name comes out as =x; and one
    // with no value as a=;.
    static std::string Names() {
        std::string names;
        for (const PlayerVar& var : ManagerSave::PlayerVars()) {
            names += var.varName + "=" + var.StringValue() + ";";
        }
        return names;
    }
};

TEST_F(SaveStoreTest, TheDocumentedExampleIsWrittenExactlyAndReadsBackAfterARelaunch) {
    // The third argument says whether to save now, so the first two stay in memory and the one
    // save at the end writes all three.
    ManagerSave::SetBool("cookie", true, false);
    ManagerSave::SetString("RaveloTimeID", "-1", false);
    ManagerSave::SetBool("haptics", false, true);
    EXPECT_EQ(StoredSaveString(), "cookie::t||RaveloTimeID::-1||haptics::f") << "saved to disk at once";

    Relaunch();
    ManagerSave::Init();
    EXPECT_TRUE(LogContains("MavoSav found, Loading"));
    EXPECT_TRUE(LogContains("Start init SaveString to PlayerVar"));
    EXPECT_TRUE(LogContains("New player Var : cookie, value : t"));
    EXPECT_TRUE(ManagerSave::GetBool("cookie", false));
    EXPECT_EQ(ManagerSave::RaveloTimeID(), "-1");
    EXPECT_FALSE(ManagerSave::GetBool("haptics", true));
    EXPECT_EQ(ManagerSave::PlayerVarsToSaveString(), "cookie::t||RaveloTimeID::-1||haptics::f");
}

TEST_F(SaveStoreTest, AnEmptyStoreGivesDefaultsAndAReadCreatesTheVariableInMemoryOnly) {
    ManagerSave::Init();
    EXPECT_TRUE(ManagerSave::PlayerVars().empty());
    EXPECT_FALSE(ManagerSave::GetBool("cookie", false));
    EXPECT_TRUE(LogContains("ManagerSave: var cookie doesn't exist, creating one"));
    EXPECT_EQ(Names(), "cookie=f;");
    EXPECT_EQ(StoredSaveString(), "<none>") << "a read never saves";

    EXPECT_EQ(ManagerSave::GetInt("reviewDate", 0), 0);
    ManagerSave::SetBool("audio", true, true);
    EXPECT_EQ(StoredSaveString(), "cookie::f||reviewDate::0||audio::t")
        << "the next save writes every variable, those created by reads included, in list order";
}

TEST_F(SaveStoreTest, DamagedStoredTextsLoseOnlyTheirBadPieces) {
    struct Case {
        const char* stored;
        const char* loaded;
    };
    // Pieces are kept or dropped one by one. An empty name or value loads, while a piece with no
    // separator or with two is dropped. In a::x|||b::2 the third pipe counts as part of the value
    // of a, which is then refused, so the next name is b and not |b.
    const Case cases[] = {
        {"a::1||||b::2||", "a=1;b=2;"},
        {"a::1::x||b::2", "b=2;"},
        {"a::||b::2", "a=;b=2;"},
        {"::x||b::2", "=x;b=2;"},
        {"noseparator||b::2", "b=2;"},
        {"a::1||a::2", "a=1;a=2;"},
        {"", ""},
        // Values the setters refuse are dropped, and their neighbours keep their own names.
        {"b::2||a::x|", "b=2;"},
        {"a::x|||b::2", "b=2;"},
        {"a::|x||b::2", "b=2;"},
        {"a::x\ty||b::2", "b=2;"},
    };
    for (const Case& c : cases) {
        StoreOnDisk(c.stored);
        ManagerSave::Init();
        EXPECT_EQ(Names(), c.loaded) << c.stored;
    }
    // Two entries with one name: both are kept and written back, lookups find the first.
    StoreOnDisk("a::1||a::2");
    EXPECT_EQ(ManagerSave::GetInt("a", 0), 1);
    EXPECT_EQ(ManagerSave::PlayerVarsToSaveString(), "a::1||a::2");
}

TEST_F(SaveStoreTest, AValueEndingInAPipeNeverRenamesTheVariableAfterItAtALaterLaunch) {
    StoreOnDisk("b::2||a::x|");
    // Were a kept, this save would write b::2||a::x|||c::3, where the run of three pipes can be
    // split so that the last name reads |c. Dropping a at load leaves b::2||c::3.
    ManagerSave::SetInt("c", 3, true);
    Relaunch();
    ManagerSave::Init();
    EXPECT_EQ(Names(), "b=2;c=3;");
    EXPECT_EQ(ManagerSave::GetInt("c", 0), 3);
}

TEST_F(SaveStoreTest, TheLoadLogShowsSavedTextEscapedAndShort) {
    StoreOnDisk("na" + std::string(1, '\x1b') + "[2Jme::x||long::" + std::string(3000, 'v'));
    ManagerSave::Init();
    // The two checks in the loop would also pass with nothing logged; this flag shows that the
    // damaged name did reach the log, with the control character spelled out as text.
    bool sawEscaped = false;
    for (const std::string& line : LogLines()) {
        EXPECT_EQ(line.find('\x1b'), std::string::npos) << "no raw control character reaches the log";
        EXPECT_LT(line.size(), 300u) << "no saved value is logged whole";
        sawEscaped = sawEscaped || line.find("na\\x1b[2Jme") != std::string::npos;
    }
    EXPECT_TRUE(sawEscaped);
    EXPECT_EQ(ManagerSave::GetString("long", ""), std::string(3000, 'v'))
        << "what is logged short loads whole";
}

TEST_F(SaveStoreTest, AMavoSavOfAnotherTypeIsKeptAsideBeforeItIsReplaced) {
    // The key holds a number where text is expected, with another key beside it to show that the
    // rest of the store is still used.
    Engine::Preferences::Store().SetInt(ManagerSave::kSaveKey, 7);
    Engine::Preferences::Store().SetString("ConsentChoice", "kept");
    ASSERT_TRUE(Engine::Preferences::Store().Save());
    std::ifstream original(prefsFile);
    const std::string before((std::istreambuf_iterator<char>(original)), std::istreambuf_iterator<char>());
    Relaunch();
    ManagerSave::Init();
    EXPECT_TRUE(ManagerSave::PlayerVars().empty());
    ManagerSave::SetBool("cookie", true, true);
    EXPECT_EQ(StoredSaveString(), "cookie::t") << "the next save writes the variables as text";

    std::string copied;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
        if (entry.path().filename().string().starts_with("preferences.json.bad-")) {
            std::ifstream in(entry.path());
            copied.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    EXPECT_EQ(copied, before) << "the file as it was, kept beside the store";
    EXPECT_EQ(Engine::Preferences::Store().GetString("ConsentChoice"), "kept")
        << "the other keys stay in use";
}

TEST_F(SaveStoreTest, ValuesReadTheWayTheStoredFormsSay) {
    StoreOnDisk("n::12||neg::-7||word::abc||big::99999999999||flag::t||other::x||empty::");
    EXPECT_EQ(ManagerSave::GetInt("n", 0), 12);
    EXPECT_EQ(ManagerSave::GetInt("neg", 0), -7);
    EXPECT_EQ(ManagerSave::GetInt("word", 0), -1) << "a value that is not a number reads -1";
    EXPECT_EQ(ManagerSave::GetInt("big", 0), -1) << "outside 32 bits";
    EXPECT_EQ(ManagerSave::GetLong("big", 0), 99999999999);
    // The variable exists, so the default 5 is not used; its empty text is not a number and reads
    // -1.
    EXPECT_EQ(ManagerSave::GetInt("empty", 5), -1);
    EXPECT_TRUE(ManagerSave::GetBool("flag", false));
    EXPECT_FALSE(ManagerSave::GetBool("other", true)) << "anything but t is false";
    EXPECT_EQ(ManagerSave::GetString("word", "z"), "abc");

    PlayerVar fresh("x", std::nullopt);
    EXPECT_EQ(fresh.IntValue(), -1);
    EXPECT_FALSE(fresh.BoolValue());
    EXPECT_EQ(fresh.GetSaveString(), "x::");
}

TEST_F(SaveStoreTest, IncreaseIntCountsAMissingOrNonNumericVariableFromZero) {
    ManagerSave::IncreaseInt("counter", 5, true);
    EXPECT_EQ(ManagerSave::GetInt("counter", 0), 5);
    ManagerSave::IncreaseInt("counter", 3, false);
    EXPECT_EQ(ManagerSave::GetInt("counter", 0), 8);
    ManagerSave::SetString("word", "abc", false);
    // GetInt would read abc as -1, yet counting starts from 0: the result is 2 and not 1.
    ManagerSave::IncreaseInt("word", 2, false);
    EXPECT_EQ(ManagerSave::GetInt("word", 0), 2);
    ManagerSave::SetInt("top", 2147483647, false);
    ManagerSave::IncreaseInt("top", 1, false);
    EXPECT_EQ(ManagerSave::GetInt("top", 0), 2147483647) << "stays in range instead of wrapping";
}

TEST_F(SaveStoreTest, ValuesThatWouldReshapeTheSavedTextAreRefusedAndTheOldValueKept) {
    ManagerSave::SetString("RaveloTimeID", "abc", true);
    ManagerSave::SetBool("haptics", true, true);
    const std::string before = StoredSaveString();
    // Besides the separators themselves, a lone colon or pipe at either end is refused, because it
    // would run into the separator beside it: :x would be written as RaveloTimeID:::x. The
    // explicit length 3 keeps the zero byte inside its string, and the last value is one character
    // over the limit.
    const std::string bad[] = {"x::y",
                               "x||y",
                               ":x",
                               "x:",
                               "|x",
                               "x|",
                               "a\nb",
                               std::string("a\0b", 3),
                               "tab\there",
                               "del\x7f",
                               std::string(ManagerSave::kMaximumValueLength + 1, 'a')};
    for (const std::string& value : bad) {
        Engine::Log::ClearCaptured();
        ManagerSave::SetString("RaveloTimeID", value, true);
        EXPECT_EQ(ManagerSave::RaveloTimeID(), "abc") << value;
        EXPECT_EQ(LogLines().size(), 1u) << "one line per refusal: " << value;
    }
    // Names are held to a like rule: one with a separator in it and an empty one are both refused,
    // so the stored text stays as it was.
    ManagerSave::SetBool("bad::name", true, true);
    ManagerSave::SetBool("", true, true);
    EXPECT_EQ(StoredSaveString(), before);

    Relaunch();
    EXPECT_EQ(ManagerSave::RaveloTimeID(), "abc");
    EXPECT_TRUE(ManagerSave::GetBool("haptics", false)) << "the next variable keeps its name";

    ManagerSave::SetString("RaveloTimeID", "a:b|c d", true);
    EXPECT_EQ(ManagerSave::RaveloTimeID(), "a:b|c d") << "single separators inside a value are fine";
}

TEST_F(SaveStoreTest, AnyOperationBeforeInitLoadsFirstSoAWriteNeverReplacesTheStoredText) {
    StoreOnDisk("cookie::t||review::t||reviewDate::100");
    // No Init: a setter alone must not leave a store that holds only its own variable.
    ManagerSave::SetBool("haptics", true, true);
    EXPECT_EQ(StoredSaveString(), "cookie::t||review::t||reviewDate::100||haptics::t");

    // Reading the list as text and saving it must load first too; StoreOnDisk before each one
    // starts a run with nothing loaded.
    StoreOnDisk("cookie::t");
    EXPECT_EQ(ManagerSave::PlayerVarsToSaveString(), "cookie::t");
    StoreOnDisk("cookie::t");
    ASSERT_TRUE(ManagerSave::Save());
    EXPECT_EQ(StoredSaveString(), "cookie::t");
}

TEST_F(SaveStoreTest, ThePartnerPropertiesSaveWhenSetAndTheResetTimeOutlives2038) {
    EXPECT_EQ(ManagerSave::RaveloTimeID(), "-1");
    EXPECT_EQ(ManagerSave::RaveloTime20Reset(), 0);
    EXPECT_EQ(ManagerSave::RaveloTime20Timer(), 0);

    // Larger than 2147483647, so it would not survive a 32-bit field anywhere on the way to the
    // file and back.
    const std::int64_t after2038 = 4102444800;  // 2100-01-01
    ManagerSave::RaveloTimeID("P-42");
    ManagerSave::RaveloTime20Reset(after2038);
    ManagerSave::RaveloTime20Timer(21);
    // The stored names RaveloReset and RaveloTimer are shorter than the property names and are
    // what the files hold, so changing them would leave existing values unread.
    EXPECT_EQ(StoredSaveString(), "RaveloTimeID::P-42||RaveloReset::4102444800||RaveloTimer::21");
    Relaunch();
    EXPECT_EQ(ManagerSave::RaveloTimeID(), "P-42");
    EXPECT_EQ(ManagerSave::RaveloTime20Reset(), after2038);
    EXPECT_EQ(ManagerSave::RaveloTime20Timer(), 21);

    // A reset time written by the phone version (a 32-bit number) reads unchanged.
    StoreOnDisk("RaveloReset::1700000000");
    EXPECT_EQ(ManagerSave::RaveloTime20Reset(), 1700000000);
}

TEST_F(SaveStoreTest, ACorruptPreferenceFileIsKeptAsideTheLogSaysSoOnceAndDefaultsAreUsed) {
    // The file store is let go first, so that the broken text is written straight to the file
    // without it and the next run has to open it.
    Engine::Preferences::ResetToMemory();
    { std::ofstream(prefsFile) << "{ \"MavoSav\": broken"; }
    Engine::Log::ClearCaptured();
    Relaunch();
    ManagerSave::Init();
    EXPECT_FALSE(ManagerSave::GetBool("cookie", false));
    int keptCopies = 0;  // kept aside under a time-stamped name
    for (const auto& entry : std::filesystem::directory_iterator(prefsFile.parent_path())) {
        keptCopies +=
            entry.path().filename().string().starts_with(prefsFile.filename().string() + ".bad-") ? 1 : 0;
    }
    EXPECT_EQ(keptCopies, 1);
    int errors = 0;
    for (const auto& line : Engine::Log::Captured()) {
        errors += line.level == Engine::LogLevel::Error ? 1 : 0;
    }
    EXPECT_EQ(errors, 1);
    ManagerSave::SetBool("cookie", true, true);
    EXPECT_EQ(StoredSaveString(), "cookie::t");
}

class ScriptablePlayerDataTest : public EngineFixture {};

TEST_F(ScriptablePlayerDataTest, EntriesParseTheirOwnWayAndLogWhatTheyCannotRead) {
    Scriptable_PlayerData data("coins", "12", "0");
    EXPECT_EQ(data.GetValueInt(), 12);
    EXPECT_EQ(data.GetSaveString(), "coins::12");
    EXPECT_EQ(data.GetDoubleDot(), "coins::");
    data.SetValue(true);
    EXPECT_TRUE(data.GetValueBool());
    data.SetValue("maybe");
    // The text maybe is neither form of a bool nor a number: each of these two reads falls back
    // and logs one line, in the order checked below.
    EXPECT_FALSE(data.GetValueBool());
    EXPECT_EQ(data.GetValueInt(), 0) << "0, not -1";
    const auto lines = Engine::Log::CapturedTexts();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Can't determine value of coins");
    EXPECT_EQ(lines[1], "Error while trying to parse value of coins");

    // The entry carries its own name, which has to match that of the object before the value is
    // taken.
    data.SetValueFromSaveString("other::5");
    EXPECT_EQ(data.GetValueString(), "maybe") << "an entry of another variable changes nothing";
    data.SetValueFromSaveString("coins::77");
    EXPECT_EQ(data.GetValueString(), "77");
    data.SetValue(-3);
    EXPECT_EQ(data.GetValueString(), "-3");
    // Goes back to the third constructor argument, 0, not to the starting value 12.
    data.SetToDefaultValue();
    EXPECT_EQ(data.GetValueString(), "0");
}

}  // namespace
