/*
 * Checks the localization service that reads its texts from a CSV table, using in-memory tables
 * and fake saves. Start puts a table under the service's path and initializes it, so a saved
 * language has to be set before that call. The save holds a column number, which the service turns
 * into a language on start and back into a number on an override.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/localization/CSVService.h"
#include "engine/core/Log.h"
#include "persistence/records/GameSaveDataV2.h"
#include "platform/localization/LocalizationCSV.h"
#include "support/CountingStateMachine.h"
#include "support/FakeSaveDataService.h"

namespace game {
namespace {

using L = GameLanguages;

// The quotes keep the comma inside the HELLO texts from splitting a field. The other rows hold a
// "/n" line break and numbers written with extra zeros, whose shown form the tests check.
constexpr const char* Table =
    "code,English,German,Russian\r\n"
    "HELLO,\"Hello, {1}\",\"Hallo, {1}\",Privet\r\n"
    "TWO,{1} and {2}/nnext,zwei,dva\r\n"
    "PRICE,12.50,007,x\r\n";

class LocalizationCSVTest : public ::testing::Test {
protected:
    // A null table adds nothing, which gives the case of a missing table. The text must be in
    // place before Initialize reads it.
    void Start(const char* table = Table) {
        if (table != nullptr) {
            texts.Add(LocalizationCSV::TablePath, table);
        }
        localization.Initialize();
    }
    GameSaveDataV2& Main() { return *saves.LoadData<GameSaveDataV2>(); }

    CSVService csv;
    test_support::FakeSaveDataService saves;
    test_support::CountingStateMachine machine;
    BuiltInTexts texts;
    // Declared last because it is built from the four members above, which must exist before it
    // and outlive it.
    LocalizationCSV localization{csv, saves, machine, texts};
};

TEST_F(LocalizationCSVTest, ColumnsAreLanguagesByPosition) {
    Start();
    ASSERT_EQ(localization.Languages().size(), 3u);
    EXPECT_EQ(localization.Languages()[1].language, L::German);
    EXPECT_EQ(localization.Languages()[1].languageString, "German");
    // The index counts the key column as 0, so the third language, at position 2 in the list, has
    // index 3.
    EXPECT_EQ(localization.Languages()[2].index, 3);
    EXPECT_TRUE(localization.Initialized());
    EXPECT_EQ(localization.CurrentLanguage(), L::English);

    struct Case {
        int column;
        L language;
    };
    // Column 0 holds the keys and languages run from 1 to 14. Numbers outside that range, such as
    // 15 and -3, give English instead of failing.
    for (const Case& c :
         {Case{0, L::English}, Case{1, L::English}, Case{2, L::German}, Case{10, L::Chinese},
          Case{14, L::Hindi}, Case{15, L::English}, Case{-3, L::English}}) {
        EXPECT_EQ(LocalizationCSV::LanguageOfColumn(c.column), c.language) << c.column;
    }
}

TEST_F(LocalizationCSVTest, LooksUpInTheCurrentLanguage) {
    // This is a column number and not an enum value: column 2 of the table is German.
    Main().overrideLanguage = 2;
    Start();
    EXPECT_EQ(localization.CurrentLanguage(), L::German);
    EXPECT_EQ(localization.GetLocalizedString("HELLO", {"Ada"}), "Hallo, Ada");
    // Numeric cells lose their padding: "007" is shown as "7", and "12.50" as "12.5" in English.
    EXPECT_EQ(localization.GetLocalizedString("PRICE", {}), "7");
    localization.SetCurrentLanguage(L::English);
    // One argument fills {1} and leaves {2} visible, while "/n" turns into a line break tag.
    EXPECT_EQ(localization.GetLocalizedString("TWO", {"a"}), "a and {2}<br>next");
    EXPECT_EQ(localization.GetLocalizedString("PRICE", {}), "12.5");
    EXPECT_EQ(localization.GetLocalizedString("NOPE", {}), "<color=red><b>- NOPE -</b></color>");
    // The table has no Japanese column, so even a known key shows the red marker and not the
    // English text.
    localization.SetCurrentLanguage(L::Japanese);
    EXPECT_EQ(localization.GetLocalizedString("HELLO", {}), "<color=red><b>- HELLO -</b></color>");
}

TEST_F(LocalizationCSVTest, OverrideSavesTheColumnBeforeTheReboot) {
    Start();
    localization.OverrideLanguage(L::Russian);
    // Russian is the third language column, so 3 is saved.
    EXPECT_EQ(Main().overrideLanguage, 3);
    EXPECT_TRUE(saves.HasData<GameSaveDataV2>());
    EXPECT_EQ(machine.reboots, 1);
    EXPECT_EQ(localization.CurrentLanguage(), L::Russian);

    // A language without a column saves the English one.
    localization.OverrideLanguage(L::Korean);
    // Korean becomes the current language although the save falls back to column 1, so the two
    // differ until the next start.
    EXPECT_EQ(Main().overrideLanguage, 1);
    EXPECT_EQ(localization.CurrentLanguage(), L::Korean);
}

TEST_F(LocalizationCSVTest, BrokenTablesKeepWhatCanBeRead) {
    engine::LogCapture log;
    Start("code,English\nA,first\nA,second\nB,\"open\n");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "repeats the key \"A\""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "line 4: a quoted field is not closed"));
    EXPECT_EQ(localization.GetLocalizedString("A", {}), "first");
    EXPECT_EQ(localization.GetLocalizedString("B", {}), "<color=red><b>- B -</b></color>");
}

TEST_F(LocalizationCSVTest, MissingTableIsLoggedAndKeysShowAsMarkers) {
    engine::LogCapture log;
    Start(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No text table \"Languages/DEFAULT\""));
    EXPECT_TRUE(localization.Initialized());
    EXPECT_EQ(localization.GetLocalizedString("A", {}), "<color=red><b>- A -</b></color>");
    EXPECT_EQ(localization.ParseNativeLanguage(L::Hindi), "हिन्दी");
    // Native names and the list of supported languages do not depend on the table, so both work
    // without one.
    EXPECT_EQ(localization.SupportedLanguages().size(), 14u);
}

}  // namespace
}  // namespace game
