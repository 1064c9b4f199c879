/*
 * Serves texts from the SDK's tables, whose language is switched through texts_ before each read.
 * InitializeAsync settles the language with ChooseLanguage; GetLocalizedString then asks LookUp
 * for that language first and for English when the result is blank. OverrideLanguage saves a new
 * choice, switches at once, tells the listeners and reboots.
 */
#include "platform/localization/LocalizationVantrel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/utils/ReplaceAll.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game {

namespace {

using L = GameLanguages;

// Empty text counts as blank too, since all_of holds for an empty range.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace

const std::vector<GameLanguages>& LocalizationVantrel::SupportedLanguages() const {
    static const std::vector<L> supported{L::German,  L::English,  L::Spanish,
                                          L::French,  L::Italian,  L::Russian,
                                          L::Chinese, L::Japanese, L::Korean};
    return supported;
}

GameLanguages LocalizationVantrel::ChooseLanguage() {
    // 0 means no saved choice. Other values are the enum's own number, whereas LocalizationCSV
    // keeps a column index in the same field.
    const int saved = saveDataService_.LoadData<GameSaveDataV2>()->overrideLanguage;
    L language = saved != 0 ? static_cast<L>(saved) : device_.systemLanguage;
    if (saved != 0 && !EnumName(language)) {
        engine::log::Error("[Localization] The saved language " + std::to_string(saved) +
                           " is unknown; English is used");
    }
    if (language == L::Unknown) {
        language = texts_.GetNativeSystemLanguage() == "hi" ? L::Hindi : L::English;
    }
    const auto& supported = SupportedLanguages();
    // Also catches an unrecognized saved number, which makes the logged switch to English true.
    if (std::find(supported.begin(), supported.end(), language) == supported.end()) {
        language = L::English;
    }
    return language;
}

engine::Task<void> LocalizationVantrel::InitializeAsync() {
    initialized_ = false;
    const L language = ChooseLanguage();
    texts_.OverrideLanguage(language);
    currentLanguage_ = language;
    initialized_ = true;
    // Raised after the language and the ready flag are set, so listeners see both up to date.
    onLanguageChanged_.Raise();
    return engine::CompletedTask();
}

std::string LocalizationVantrel::LookUp(GameLanguages language, const std::string& key,
                                        const TextValues& values) {
    // Set on every lookup because an English fallback leaves the SDK on English, where the next
    // lookup would otherwise stay.
    texts_.OverrideLanguage(language);
    std::string text = texts_.GetLocalizedText(key, values);
    ReplaceAll(text, "/n", "<br>");
    return text;
}

std::string LocalizationVantrel::GetLocalizedString(const std::string& key,
                                                    const TextValues& values) {
    std::string text = LookUp(currentLanguage_, key, values);
    if (IsBlank(text)) {
        return LookUp(L::English, key, values);
    }
    return text;
}

void LocalizationVantrel::OverrideLanguage(GameLanguages language) {
    auto record = saveDataService_.LoadData<GameSaveDataV2>();
    record->overrideLanguage = static_cast<int>(language);
    saveDataService_.SaveData(record);
    texts_.OverrideLanguage(language);
    currentLanguage_ = language;
    onLanguageChanged_.Raise();
    stateMachine_.RebootGame();
}

}  // namespace game
