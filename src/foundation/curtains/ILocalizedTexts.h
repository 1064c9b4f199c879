#pragma once

#include <string>
#include <string_view>

namespace game {

// Localized text by key, as the loading screens show it.
class ILocalizedTexts {
public:
    virtual ~ILocalizedTexts() = default;
    virtual std::string GetLocalizedString(std::string_view key) = 0;
};

}  // namespace game
