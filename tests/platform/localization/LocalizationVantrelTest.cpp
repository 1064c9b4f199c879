/*
 * Checks the localization service over the SDK's text tables: how it picks a language, looks texts
 * up and saves an override, and whether the shipped texts suit the formatter. Chosen sets the
 * device and the save, initializes the service and returns the language it picked. The fakes share
 * state so that order can be tested: the save service lists the saved languages, and the state
 * machine copies that list at a reboot.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/schema/Record.h"
#include "persistence/records/GameSaveDataV2.h"
#include "platform/localization/LocalizationVantrel.h"
#include "platform/sdk/VantrelLocalization.h"
#include "platform/sdk/VantrelRemoteJSONConfig.h"

namespace game {
namespace {

using L = GameLanguages;

// Holds the main record; every save is counted.
class FakeSaveDataService final : public ISaveDataService {
public:
    engine::Event<>& OnLocalSave() override { return onLocalSave_; }
    // Throwing makes a test fail if the service starts to use a part of the interface that this
    // fake does not support.
    game::SaveFileUtility& SaveFileUtility() override { throw std::logic_error("not used"); }
    // The same record is returned for any type, so a change made through one load is seen by the
    // next.
    std::shared_ptr<game::SaveData> LoadData(const SaveRecordType&) override { return record; }
    bool HasData(const SaveRecordType&) const override { return true; }
    SaveOutcome SaveData(std::shared_ptr<game::SaveData> saved) override {
        // The cast is unchecked and relies on the main record being the one saved. The number is
        // copied, so later changes to the record do not alter the list.
        savedLanguages.push_back(std::static_pointer_cast<GameSaveDataV2>(saved)->overrideLanguage);
        return SaveOutcome::Written;
    }
    void DeleteData(const SaveRecordType&) override {}
    void SaveLocalProgress(bool) override {}
    MapSaveData& GetCurrentMapData() override { throw std::logic_error("not used"); }

    std::shared_ptr<GameSaveDataV2> record = std::make_shared<GameSaveDataV2>();
    std::vector<int> savedLanguages;

private:
    engine::Event<> onLocalSave_;
};

// Records reboots and what the save held when each began.
class RecordingStateMachine final : public IGameStateMachine {
public:
    explicit RecordingStateMachine(const FakeSaveDataService& saves) : saves_(saves) {}
    IState* ActiveState() const override { return nullptr; }
    engine::Event<IState*>& OnStateEnter() override { return onEnter_; }
    engine::Event<IState*>& OnStateExit() override { return onExit_; }
    void EnterLoadSceneState(LoadSceneParameters) override {}
    // Copies the whole list, so an entry shows how many saves had happened by then as well as
    // their values. A reboot before the save would add an empty list.
    void RebootGame() override { savedAtReboot.push_back(saves_.savedLanguages); }

    std::vector<std::vector<int>> savedAtReboot;

protected:
    std::shared_ptr<IState> Transition(StateCreator) override { return nullptr; }

private:
    const FakeSaveDataService& saves_;
    engine::Event<IState*> onEnter_;
    engine::Event<IState*> onExit_;
};

// A translation left empty stands for a missing one, which the lookup replaces with the English
// text.
LocalizationData Entry(std::string code, std::string en, std::string de = "", std::string jp = "") {
    LocalizationData data;
    data.code = std::move(code);
    data.en = std::move(en);
    data.de = std::move(de);
    data.jp = std::move(jp);
    return data;
}

class LocalizationVantrelTest : public ::testing::Test {
protected:
    LocalizationVantrelTest() {
        // The texts differ in what they test: two placeholders with a line break, a German text of
        // mere white space, and one with Japanese but no German.
        texts.Setup({Entry("GREETING", "Hi {1} and {2}/nbye", "Hallo {1} und {2}/ntschüss"),
                     Entry("BLANK", "English only", " \t "), Entry("JP", "Japan", "", "日本")});
    }

    // Chooses the language for a device and a saved choice.
    L Chosen(L deviceLanguage, int saved, const std::string& nativeCode = "") {
        // The device and the saved choice are overwritten on each call, so one test can try
        // several cases in a row on the same service.
        device.systemLanguage = deviceLanguage;
        device.nativeLanguageCode = nativeCode;
        saves.record->overrideLanguage = saved;
        localization.InitializeAsync().Result();
        return localization.CurrentLanguage();
    }

    DeviceFacts device;
    VantrelLocalization texts{device};
    FakeSaveDataService saves;
    RecordingStateMachine stateMachine{saves};
    // The members are built in order of declaration, and this one takes references to the four
    // above it.
    LocalizationVantrel localization{saves, stateMachine, texts, device};
};

TEST_F(LocalizationVantrelTest, TheSavedChoiceElseTheDeviceLanguageElseEnglish) {
    EXPECT_EQ(Chosen(L::Japanese, 0), L::Japanese);
    // Portuguese is a language the device may report but the menu does not offer, so English is
    // used.
    EXPECT_EQ(Chosen(L::Portuguese, 0), L::English);
    // A saved choice wins over a device language that is itself supported.
    EXPECT_EQ(Chosen(L::French, static_cast<int>(L::German)), L::German);
    EXPECT_EQ(Chosen(L::Unknown, 0, "hi"), L::English);
    // A saved value that cannot be used, be it Hindi or the unknown number 99, leads to English.
    // It does not fall back to the German of the device.
    EXPECT_EQ(Chosen(L::German, static_cast<int>(L::Hindi)), L::English);
    EXPECT_EQ(Chosen(L::German, 99), L::English);
}

TEST_F(LocalizationVantrelTest, InitializingChoosesOnceAndTellsSubscribers) {
    int changes = 0;
    // Subscribed before initialization, so the one change counted below is the one that
    // initialization raises.
    localization.OnLanguageChanged().Subscribe([&] { ++changes; });
    EXPECT_FALSE(localization.Initialized());
    EXPECT_EQ(localization.CurrentLanguage(), L::English);
    EXPECT_EQ(localization.GetLocalizedString("JP", {}), "Japan");  // works before it

    EXPECT_EQ(Chosen(L::Japanese, 0), L::Japanese);
    EXPECT_TRUE(localization.Initialized());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(localization.GetLocalizedString("JP", {}), "日本");
}

TEST_F(LocalizationVantrelTest, LookupsFillPlaceholdersBreakLinesAndFallBackToEnglish) {
    Chosen(L::German, 0);
    // With a single argument {2} stays in the text as it is. The "/n" before "tschüss" becomes a
    // line break tag.
    EXPECT_EQ(localization.GetLocalizedString("GREETING", {"Ann"}), "Hallo Ann und {2}<br>tschüss");
    // The German text is a space, a tab and a space, which counts as missing.
    EXPECT_EQ(localization.GetLocalizedString("BLANK", {}), "English only");
    EXPECT_EQ(localization.GetLocalizedString("GREETING", {"A", "B"}), "Hallo A und B<br>tschüss");
    EXPECT_EQ(localization.GetLocalizedString("NOPE", {}), "NOT FOUND[NOPE]");
}

TEST_F(LocalizationVantrelTest, OverrideLanguageSavesTheChoiceBeforeTheReboot) {
    Chosen(L::English, 0);
    int changes = 0;
    // Subscribed after the first initialization, so the count holds the override alone.
    localization.OnLanguageChanged().Subscribe([&] { ++changes; });
    localization.OverrideLanguage(L::German);

    EXPECT_EQ(saves.record->overrideLanguage, static_cast<int>(L::German));
    // Fatal because the next line reads element 0. That element holds a single German entry,
    // meaning one save took place and it came before the reboot.
    ASSERT_EQ(stateMachine.savedAtReboot.size(), 1u);
    EXPECT_THAT(stateMachine.savedAtReboot[0], ::testing::ElementsAre(static_cast<int>(L::German)));
    EXPECT_EQ(localization.CurrentLanguage(), L::German);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(localization.GetLocalizedString("GREETING", {"X", "Y"}), "Hallo X und Y<br>tschüss");

    // The next boot initializes again and keeps the choice on any device.
    EXPECT_EQ(Chosen(L::French, saves.record->overrideLanguage), L::German);
}

TEST_F(LocalizationVantrelTest, NativeNamesCoverTheMenuLanguagesOnly) {
    EXPECT_EQ(localization.ParseNativeLanguage(L::German), "Deutsch");
    EXPECT_EQ(localization.ParseNativeLanguage(L::ChineseTraditional), "中文(繁體)");
    for (L language : localization.SupportedLanguages()) {
        EXPECT_NO_THROW(localization.ParseNativeLanguage(language));
    }
    // A language outside the menu throws instead of giving an empty name, so callers have to stay
    // within the supported ones.
    EXPECT_THROW(localization.ParseNativeLanguage(L::Swedish), std::out_of_range);
}

std::vector<LocalizationData> ShippedTexts() {
    std::ifstream file(std::string(ASHCAMP_SOURCE_DIR) + "/data/texts/en.json");
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    VantrelRemoteJSONConfig shipped;
    // These checks are not fatal because a fatal one cannot be used in a function that returns a
    // value. On failure the list may come back empty, and the callers assert on its size before
    // using it.
    EXPECT_TRUE(engine::FromJson(text, shipped).Ok());
    EXPECT_TRUE(shipped.localization.has_value());
    return shipped.localization.value_or(std::vector<LocalizationData>{});
}

// The placeholders a text still shows in the current language when every value the formatter
// takes is given.
std::vector<std::string> Unfilled(VantrelLocalization& texts, const std::string& code) {
    // Matches digits in braces and nothing else, so other text in braces is not reported.
    static const std::regex placeholder(R"(\{[0-9]+\})");
    // The values contain no braces, so a match must come from the text itself. For "{1}/{12}" the
    // result is "v1/{12}", which leaves "{12}". The string is kept in a variable because the
    // iterators below point into it.
    const std::string shown = texts.GetLocalizedText(code, {"v1", "v2", "v3", "v4", "v5"});
    std::vector<std::string> left;
    for (std::sregex_iterator it(shown.begin(), shown.end(), placeholder), end; it != end; ++it) {
        left.push_back(it->str());
    }
    return left;
}

TEST_F(LocalizationVantrelTest, TheShippedEnglishTextsServeEveryLanguage) {
    const std::vector<LocalizationData> shipped = ShippedTexts();
    ASSERT_FALSE(shipped.empty());
    texts.Setup(shipped);

    // No Korean is needed in the shipped file: the service accepts the language and its lookups
    // give English.
    Chosen(L::Korean, 0);
    EXPECT_EQ(localization.GetLocalizedString("LANGUAGE", {}), "Language");
    EXPECT_EQ(localization.GetLocalizedString("CONFIRM", {}), "Confirm");
}

// A player never sees a bare placeholder: the formatter fills "{1}" to "{5}", so a text that
// numbers from "{0}" or past five shows its brace in some language.
TEST_F(LocalizationVantrelTest, EveryShippedTextHasEachPlaceholderFilledInEveryLanguage) {
    struct Case {
        const char* text;
        std::vector<std::string> unfilled;
    };
    // These made-up texts test the check itself before it is used on the shipped ones. The limits
    // are 1 and 5, so {0}, {6} and {12} have to be reported.
    const Case cases[] = {
        {"+{1}% damage, {5} left", {}},
        {"+{0}% damage", {"{0}"}},
        {"{6} days", {"{6}"}},
        {"{1}/{12}", {"{12}"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        texts.Setup({Entry("CASE", c.text, c.text)});
        for (const VantrelLanguages language :
             {VantrelLanguages::English, VantrelLanguages::German}) {
            // The language is set on the text table directly, which leaves the service, its save
            // and its reboot out of this test.
            texts.OverrideLanguage(language);
            EXPECT_EQ(Unfilled(texts, "CASE"), c.unfilled);
        }
    }

    const std::vector<LocalizationData> shipped = ShippedTexts();
    // Guards the loops below, which would pass without checking anything if the list were empty.
    ASSERT_GT(shipped.size(), 100U);
    texts.Setup(shipped);
    for (const VantrelLanguages language : VantrelLocalization::SupportedLanguages()) {
        texts.OverrideLanguage(language);
        for (const LocalizationData& entry : shipped) {
            EXPECT_EQ(Unfilled(texts, entry.code), std::vector<std::string>())
                << "\"" << entry.code << "\" in " << EnumText(language);
        }
    }
}

}  // namespace
}  // namespace game
