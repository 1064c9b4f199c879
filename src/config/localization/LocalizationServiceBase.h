#pragma once

#include <string>

#include "foundation/contracts/config/ILocalizationService.h"

namespace game {

// What every localization keeps alike: the current language (English until chosen), whether
// it was chosen, the change event and the languages' own names.
class LocalizationServiceBase : public ILocalizationService {
public:
    GameLanguages CurrentLanguage() const override { return currentLanguage_; }
    void SetCurrentLanguage(GameLanguages language) override { currentLanguage_ = language; }
    bool Initialized() const override { return initialized_; }
    std::string ParseNativeLanguage(GameLanguages languages) const override;
    engine::Event<>& OnLanguageChanged() override { return onLanguageChanged_; }

protected:
    GameLanguages currentLanguage_ = GameLanguages::English;
    bool initialized_ = false;
    engine::Event<> onLanguageChanged_;
};

}  // namespace game
