#pragma once

#include <string>

#include "config/localization/GameLanguages.h"

namespace game {

// The language's own name, for the language menu; throws std::out_of_range naming
// "languages" for a language without one.
std::string NativeLanguageName(GameLanguages languages);

}  // namespace game
