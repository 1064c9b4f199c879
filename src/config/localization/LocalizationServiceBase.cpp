/*
 * Maps a language to its name in its own script. The result depends on the argument alone, not on
 * the service's current language, so names can be listed without switching languages.
 */
#include "config/localization/LocalizationServiceBase.h"

#include <stdexcept>

namespace game {

std::string LocalizationServiceBase::ParseNativeLanguage(GameLanguages languages) const {
    switch (languages) {
        case GameLanguages::Arabic:
            return "العربية";
        case GameLanguages::Chinese:
            return "中文";
        case GameLanguages::English:
            return "English";
        case GameLanguages::French:
            return "Français";
        case GameLanguages::German:
            return "Deutsch";
        case GameLanguages::Italian:
            return "Italiano";
        case GameLanguages::Japanese:
            return "日本語";
        case GameLanguages::Korean:
            return "한국어";
        case GameLanguages::Portuguese:
            return "Português";
        case GameLanguages::Russian:
            return "Русский";
        case GameLanguages::Spanish:
            return "Español";
        case GameLanguages::Turkish:
            return "Türkçe";
        case GameLanguages::ChineseTraditional:
            return "中文(繁體)";
        case GameLanguages::Hindi:
            return "हिन्दी";
        // Catches every value without a case above. Because of this branch, compilers' usual
        // switch warnings stay silent about a newly added enumerator, which then shows up only as
        // this exception at run time.
        default:
            throw std::out_of_range("languages");
    }
}

}  // namespace game
