/*
 * Checks which language the text tables choose and what a lookup returns for known, empty and
 * unknown keys. SetUpTables fills in the device facts and then builds the tables; tests look texts
 * up from there or override the language first. The facts must be set before Setup, since that is
 * when the language is chosen.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "platform/sdk/VantrelLocalization.h"

namespace game {
namespace {

using L = VantrelLanguages;

// A translation left out is an empty string in the record, the same as one given as empty.
LocalizationData Entry(std::string code, std::string en, std::string de = "", std::string zh = "") {
    LocalizationData data;
    data.code = std::move(code);
    data.en = std::move(en);
    data.de = std::move(de);
    data.zh = std::move(zh);
    return data;
}

class VantrelLocalizationTest : public ::testing::Test {
protected:
    void SetUpTables(L deviceLanguage, std::string nativeCode = "") {
        device.systemLanguage = deviceLanguage;
        device.nativeLanguageCode = std::move(nativeCode);
        // The doubled backslashes put a literal backslash and letter into LINES, so the lookup
        // itself has to turn them into a newline and a tab. TWICE appears twice to show which
        // entry wins.
        texts.Setup({Entry("GREETING", "Hello {1}, meet {2}", "Hallo {1}, triff {2}"),
                     Entry("TEA", "Tea", "", "茶"), Entry("LINES", "one\\ntwo\\tthree"),
                     Entry("TWICE", "first"), Entry("TWICE", "second")});
    }

    DeviceFacts device;
    VantrelLocalization texts{device};
};

TEST_F(VantrelLocalizationTest, TheDeviceLanguageIsChosenWhenSupportedElseEnglishWithAWarning) {
    struct Case {
        L device;
        const char* nativeCode;
        L chosen;
        bool warns;
    };
    // A named but unsupported language warns and falls back to English. With an unknown language
    // the native code decides: "hi" gives Hindi, while "sv" ends in English without the warning.
    const Case cases[] = {
        {L::German, "", L::German, false},
        {L::Swedish, "", L::English, true},
        {L::Unknown, "hi", L::Hindi, false},
        {L::Unknown, "sv", L::English, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumText(c.device) + "/" + c.nativeCode);
        engine::LogCapture log;
        SetUpTables(c.device, c.nativeCode);
        EXPECT_EQ(texts.CurrentLanguage(), c.chosen);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning,
                               "Lanugage: Swedish is not supported! Changing to English!"),
                  c.warns);
    }
}

TEST_F(VantrelLocalizationTest, LookupsFillPlaceholdersAndFallBackToEnglish) {
    SetUpTables(L::German);
    // A value of nullopt leaves its placeholder standing, so {2} stays in the text.
    EXPECT_EQ(texts.GetLocalizedText("GREETING", {"Ann", std::nullopt}), "Hallo Ann, triff {2}");
    EXPECT_EQ(texts.GetLocalizedText("TWICE", {}), "");  // the German text is empty
    texts.OverrideLanguage(L::English);
    // For a repeated key the later entry replaces the earlier one.
    EXPECT_EQ(texts.GetLocalizedText("TWICE", {}), "second");
    EXPECT_EQ(texts.GetLocalizedText("LINES", {}), "one\ntwo\tthree");
    // Values beyond the placeholders in the text are ignored.
    EXPECT_EQ(texts.GetLocalizedText("GREETING", {"A", "B", "C", "D", "E"}), "Hello A, meet B");

    // An override to a language without texts of its own reads the English ones. This differs from
    // German above, where the empty translation is returned as it is.
    texts.OverrideLanguage(L::Swedish);
    EXPECT_EQ(texts.GetLocalizedText("TEA", {}), "Tea");
    for (L chinese : {L::Chinese, L::ChineseTraditional, L::ChineseSimplified}) {
        texts.OverrideLanguage(chinese);
        EXPECT_EQ(texts.GetLocalizedText("TEA", {}), "茶");
    }
}

TEST_F(VantrelLocalizationTest, AnUnknownKeyIsMarkedAndFlagged) {
    SetUpTables(L::English);
    EXPECT_EQ(texts.GetLocalizedText("MISSING", {}), "NOT FOUND[MISSING]");
    EXPECT_TRUE(texts.KeyNotFound());
    EXPECT_TRUE(texts.NoLocalizationKey("MISSING"));
    EXPECT_EQ(texts.GetLocalizedText("TEA", {}), "Tea");
    // The flag describes the latest lookup, so a found key clears it and it must be read right
    // after the lookup in question.
    EXPECT_FALSE(texts.KeyNotFound());
}

TEST_F(VantrelLocalizationTest, ASetupRebuildsTheTablesAndChoosesTheDeviceLanguageAgain) {
    SetUpTables(L::German);
    texts.OverrideLanguage(L::English);
    // Setup replaces the tables instead of merging into them, so TEA is gone, and the override to
    // English gives way to the device's German.
    texts.Setup({Entry("ONLY", "only")});
    EXPECT_EQ(texts.CurrentLanguage(), L::German);
    EXPECT_TRUE(texts.NoLocalizationKey("TEA"));
}

}  // namespace
}  // namespace game
