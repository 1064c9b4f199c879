#pragma once

#include <string>
#include <vector>

#include "config/localization/LocalizationServiceBase.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/curtains/ILocalizedTexts.h"
#include "foundation/frame/IAsyncInitializable.h"
#include "foundation/states/IGameStateMachine.h"
#include "platform/sdk/DeviceFacts.h"
#include "platform/sdk/IVantrelTexts.h"

namespace game {

namespace detail {
// The loading screens' lookup by key, kept apart so it adds no overload to the service's own.
class LocalizedTextsByKey : public ILocalizedTexts {
public:
    std::string GetLocalizedString(std::string_view key) final {
        return TextForKey(std::string(key));
    }

protected:
    virtual std::string TextForKey(const std::string& key) = 0;
};
}  // namespace detail

// The game's localization over the maker SDK's text tables. Chooses the language once during
// initialization (the saved choice, else the device language) and keeps the player's choice in
// the main save record.
class LocalizationVantrel final : public LocalizationServiceBase,
                                  public IAsyncInitializable,
                                  public detail::LocalizedTextsByKey {
public:
    using Deps = engine::Deps<ISaveDataService, IGameStateMachine, IVantrelTexts, DeviceFacts>;
    using Contracts = engine::Contracts<ILocalizationService, IAsyncInitializable, ILocalizedTexts>;

    LocalizationVantrel(ISaveDataService& saveDataService, IGameStateMachine& stateMachine,
                        IVantrelTexts& texts, const DeviceFacts& device)
        : saveDataService_(saveDataService),
          stateMachine_(stateMachine),
          texts_(texts),
          device_(device) {}

    engine::Task<void> InitializeAsync() override;

    const std::vector<GameLanguages>& SupportedLanguages() const override;
    // Falls back to the English text when the current language's is blank; every "/n"
    // becomes "<br>".
    std::string GetLocalizedString(const std::string& key, const TextValues& values) override;
    void OverrideLanguage(GameLanguages language) override;

private:
    std::string TextForKey(const std::string& key) override { return GetLocalizedString(key, {}); }

    GameLanguages ChooseLanguage();
    std::string LookUp(GameLanguages language, const std::string& key, const TextValues& values);

    ISaveDataService& saveDataService_;
    IGameStateMachine& stateMachine_;
    IVantrelTexts& texts_;
    const DeviceFacts& device_;
};

}  // namespace game
