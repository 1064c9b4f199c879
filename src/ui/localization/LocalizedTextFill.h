#pragma once

#include <string>

namespace engine {
class Component;
}

namespace game {

class ILocalizationService;

// Sets the text element on the component's object to the key's text; without a text element
// it logs the object's name and changes nothing.
void FillLocalizedText(const engine::Component& owner, ILocalizationService& localizationService,
                       const std::string& key);

}  // namespace game
