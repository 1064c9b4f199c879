#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/contracts/config/GameLanguages.h"
#include "foundation/contracts/platform/TextValues.h"

namespace game {

// Localized texts by upper-case key, with up to five values put into the placeholders "{1}"
// to "{5}", and the current language.
class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;

    virtual GameLanguages CurrentLanguage() const = 0;
    // Only sets the value.
    virtual void SetCurrentLanguage(GameLanguages language) = 0;
    virtual const std::vector<GameLanguages>& SupportedLanguages() const = 0;
    // True once the language has been chosen.
    virtual bool Initialized() const = 0;
    virtual std::string GetLocalizedString(const std::string& key,
                                           const TextValues& values = {}) = 0;
    // The player's choice: saved, then the game boots again in that language.
    virtual void OverrideLanguage(GameLanguages language) = 0;
    // The language's own name, for the language menu; throws std::out_of_range naming
    // "languages" for a language without one.
    virtual std::string ParseNativeLanguage(GameLanguages languages) const = 0;
    // Raised when the language has been set.
    virtual engine::Event<>& OnLanguageChanged() = 0;
};

}  // namespace game
