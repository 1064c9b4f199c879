#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/contracts/config/ILocalizationService.h"

namespace test_support {

// English only. A key reads as its entry in `texts`, else as `untranslatedPrefix` + the key, so
// a test sees which key was shown.
class FakeLocalization : public game::ILocalizationService {
public:
    game::GameLanguages CurrentLanguage() const override { return game::GameLanguages::English; }
    void SetCurrentLanguage(game::GameLanguages) override {}
    const std::vector<game::GameLanguages>& SupportedLanguages() const override {
        return languages_;
    }
    bool Initialized() const override { return true; }
    std::string GetLocalizedString(const std::string& key, const game::TextValues&) override {
        const auto text = texts.find(key);
        return text != texts.end() ? text->second : untranslatedPrefix + key;
    }
    void OverrideLanguage(game::GameLanguages) override {}
    std::string ParseNativeLanguage(game::GameLanguages) const override { return "English"; }
    engine::Event<>& OnLanguageChanged() override { return languageChanged_; }

    std::map<std::string, std::string> texts;
    std::string untranslatedPrefix;

private:
    std::vector<game::GameLanguages> languages_{game::GameLanguages::English};
    engine::Event<> languageChanged_;
};

}  // namespace test_support
