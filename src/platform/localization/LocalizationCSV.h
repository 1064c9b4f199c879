#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/localization/ICSVService.h"
#include "config/localization/LocalizationServiceBase.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/states/IGameStateMachine.h"
#include "platform/sdk/BuiltInTexts.h"

namespace game {

// One language column of the text table.
struct LanguageData {
    std::string languageString;  // the column's header
    GameLanguages language = GameLanguages::English;
    std::map<std::string, std::string, std::less<>> localizations;
    int index = 0;  // the key column is 0
};

// Localization over the comma-separated text table shipped as "Languages/DEFAULT": column 0
// "code" holds the keys, each later column one language, decided by its position. The
// saved choice is the chosen column's index. Its owner calls Initialize before the first
// lookup.
class LocalizationCSV final : public LocalizationServiceBase {
public:
    using Deps = engine::Deps<ICSVService, ISaveDataService, IGameStateMachine, BuiltInTexts>;
    using Contracts = engine::Contracts<ILocalizationService>;

    static constexpr const char* TablePath = "Languages/DEFAULT";

    LocalizationCSV(ICSVService& csv, ISaveDataService& saveDataService,
                    IGameStateMachine& stateMachine, const BuiltInTexts& builtInTexts)
        : csv_(csv),
          saveDataService_(saveDataService),
          stateMachine_(stateMachine),
          builtInTexts_(builtInTexts) {}

    // Reads the table and takes the saved language. A missing table or a repeated key is
    // logged; the first text of a key is kept.
    void Initialize();

    const std::vector<GameLanguages>& SupportedLanguages() const override;
    // An unknown key comes back as "<color=red><b>- KEY -</b></color>"; every "/n" becomes
    // "<br>".
    std::string GetLocalizedString(const std::string& key, const TextValues& values) override;
    void OverrideLanguage(GameLanguages language) override;

    const std::vector<LanguageData>& Languages() const { return languages_; }
    // The language of a column; columns outside 1..14 are English.
    static GameLanguages LanguageOfColumn(int index);

private:
    ICSVService& csv_;
    ISaveDataService& saveDataService_;
    IGameStateMachine& stateMachine_;
    const BuiltInTexts& builtInTexts_;
    std::vector<LanguageData> languages_;
};

}  // namespace game
