#pragma once

#include <string>
#include <vector>

#include "config/localization/ILocalizationService.h"

namespace game::testing {

// Every key reads as "text of KEY", so a test sees which key was shown.
class KeyLocalization final : public ILocalizationService {
public:
    static std::string TextOf(const std::string& key) { return "text of " + key; }

    GameLanguages CurrentLanguage() const override { return GameLanguages::English; }
    void SetCurrentLanguage(GameLanguages) override {}
    const std::vector<GameLanguages>& SupportedLanguages() const override { return languages_; }
    bool Initialized() const override { return true; }
    std::string GetLocalizedString(const std::string& key, const TextValues&) override {
        return TextOf(key);
    }
    void OverrideLanguage(GameLanguages) override {}
    std::string ParseNativeLanguage(GameLanguages) const override { return "English"; }
    engine::Event<>& OnLanguageChanged() override { return languageChanged_; }

private:
    std::vector<GameLanguages> languages_{GameLanguages::English};
    engine::Event<> languageChanged_;
};

}  // namespace game::testing
