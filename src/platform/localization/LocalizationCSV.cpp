/*
 * Turns the text table into one key-to-text map for each language column and serves lookups from
 * those maps. Initialize fills them, then sets the current language from the save record;
 * GetLocalizedString reads only columns of that language. OverrideLanguage writes a column index
 * back to the record and reboots the game. LanguageOfColumn gives that index its meaning on the
 * next read.
 */
#include "platform/localization/LocalizationCSV.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "foundation/utils/ReplaceAll.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game {

namespace {

using L = GameLanguages;

// The position is the table's column index and also the number kept in the save: a saved 3 reads
// back as Russian, so reordering entries would change the language of existing saves. Entry 0 only
// fills the key column's place, since LanguageOfColumn never reads it.
constexpr std::array<L, 15> ColumnLanguages{
    L::English,  L::English,    L::German,  L::Russian, L::French,  L::Spanish,
    L::Italian,  L::Portuguese, L::Turkish, L::Korean,  L::Chinese, L::ChineseTraditional,
    L::Japanese, L::Arabic,     L::Hindi};

}  // namespace

GameLanguages LocalizationCSV::LanguageOfColumn(int index) {
    return index >= 1 && index < static_cast<int>(ColumnLanguages.size())
               ? ColumnLanguages[static_cast<std::size_t>(index)]
               : L::English;
}

const std::vector<GameLanguages>& LocalizationCSV::SupportedLanguages() const {
    static const std::vector<L> supported{L::Arabic,
                                          L::German,
                                          L::English,
                                          L::French,
                                          L::Italian,
                                          L::Japanese,
                                          L::Korean,
                                          L::Portuguese,
                                          L::Russian,
                                          L::Spanish,
                                          L::Turkish,
                                          L::Chinese,
                                          L::ChineseTraditional,
                                          L::Hindi};
    return supported;
}

void LocalizationCSV::Initialize() {
    // Lets a second call rebuild the table instead of appending each column twice.
    languages_.clear();
    const auto text = builtInTexts_.Find(TablePath);
    if (!text) {
        engine::log::Error(std::string("[Localization] No text table \"") + TablePath +
                           "\"; keys are shown as they are");
    }
    const TextAsset asset{TablePath, text.value_or("")};
    const std::vector<std::string> header = csv_.ReadLine(asset, 0);
    const std::vector<CsvRow> rows = csv_.Read(asset);
    for (int column = 1; column < static_cast<int>(header.size()); ++column) {
        LanguageData data;
        data.language = LanguageOfColumn(column);
        data.languageString = header[static_cast<std::size_t>(column)];
        data.index = column;
        for (const CsvRow& row : rows) {
            const auto code = row.find("code");
            const auto value = row.find(data.languageString);
            // A row lacking either cell adds nothing to this language, so its key later comes back
            // marked, not in another language.
            if (code == row.end() || value == row.end()) {
                continue;
            }
            if (!data.localizations.emplace(code->second, value->second).second) {
                engine::log::Error("[Localization] \"" + asset.name + "\" repeats the key \"" +
                                   code->second + "\" in column " + data.languageString +
                                   "; its first text is kept");
            }
        }
        languages_.push_back(std::move(data));
    }
    const int saved = saveDataService_.LoadData<GameSaveDataV2>()->overrideLanguage;
    currentLanguage_ = LanguageOfColumn(saved);
    initialized_ = true;
}

std::string LocalizationCSV::GetLocalizedString(const std::string& key, const TextValues& values) {
    for (const LanguageData& data : languages_) {
        if (data.language != currentLanguage_) {
            continue;
        }
        const auto found = data.localizations.find(key);
        // Goes on to the next column because several can share a language: column 1 and any column
        // from 15 on are all English.
        if (found == data.localizations.end()) {
            continue;
        }
        // A copy, so filling in values leaves the stored text ready for the next lookup.
        std::string text = found->second;
        FillTextValues(text, values);
        ReplaceAll(text, "/n", "<br>");
        return text;
    }
    return "<color=red><b>- " + key + " -</b></color>";
}

void LocalizationCSV::OverrideLanguage(GameLanguages language) {
    const auto of = [this](L wanted) {
        return std::find_if(languages_.begin(), languages_.end(),
                            [wanted](const LanguageData& data) { return data.language == wanted; });
    };
    auto column = of(language);
    if (column == languages_.end()) {
        column = of(L::English);
    }
    auto record = saveDataService_.LoadData<GameSaveDataV2>();
    // A language without a column is saved as the English column's index, or as 0 when that is
    // absent too, which LanguageOfColumn reads as English. Turkish, found in column 8, is saved as
    // 8.
    record->overrideLanguage = column == languages_.end() ? 0 : column->index;
    saveDataService_.SaveData(record);
    currentLanguage_ = language;
    // Comes last, once the choice is both saved and current.
    stateMachine_.RebootGame();
}

}  // namespace game
