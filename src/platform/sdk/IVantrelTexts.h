#pragma once

#include <string>

#include "foundation/contracts/platform/TextValues.h"
#include "foundation/contracts/platform/VantrelLanguages.h"

namespace game {

// The SDK's text lookups, as the game's localization reaches them.
class IVantrelTexts {
public:
    virtual ~IVantrelTexts() = default;
    // Never empty for a known key with a text; "NOT FOUND[<key>]" for an unknown key.
    virtual std::string GetLocalizedText(const std::string& key, const TextValues& values) = 0;
    virtual void OverrideLanguage(VantrelLanguages language) = 0;
    // The device's two-letter language code, or "" when it cannot be read.
    virtual std::string GetNativeSystemLanguage() const = 0;
};

}  // namespace game
