#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/contracts/platform/TextValues.h"
#include "foundation/contracts/platform/VantrelLanguages.h"
#include "platform/sdk/DeviceFacts.h"
#include "platform/sdk/IVantrelTexts.h"
#include "platform/sdk/LocalizationData.h"

namespace game {

// The SDK's text tables: texts by key and language from the configuration document, looked
// up in the current language with English as the fallback.
class VantrelLocalization final : public IVantrelTexts {
public:
    explicit VantrelLocalization(const DeviceFacts& device) : device_(device) {}

    // Chooses the language from the device again and rebuilds the tables; a later entry with
    // the same code replaces an earlier one.
    void Setup(const std::vector<LocalizationData>& localizationDatas);
    // Setup with the entries of the last one: the same tables, the language chosen again.
    void SetupAgain() { ChooseDeviceLanguage(); }

    // "NOT FOUND[<key>]" for an unknown key; otherwise the text with the given values in their
    // placeholders and backslash-n / backslash-t made a line break / a tab.
    std::string GetLocalizedText(const std::string& key, const TextValues& values) override;
    bool NoLocalizationKey(const std::string& key) const;
    // Not checked against the supported languages.
    void OverrideLanguage(VantrelLanguages language) override { currentLanguage_ = language; }
    std::string GetNativeSystemLanguage() const override { return device_.nativeLanguageCode; }

    VantrelLanguages CurrentLanguage() const { return currentLanguage_; }
    bool KeyNotFound() const { return keyNotFound_; }

    static const std::vector<VantrelLanguages>& SupportedLanguages();

private:
    void ChooseDeviceLanguage();

    const DeviceFacts& device_;
    VantrelLanguages currentLanguage_ = VantrelLanguages::English;
    // Each key's entry as read: a language's text is picked at lookup, so a setup, which the
    // start-up runs for the local and again for the remote document, copies no text tables.
    std::map<std::string, LocalizationData, std::less<>> localizationTexts_;
    bool keyNotFound_ = false;
};

}  // namespace game
