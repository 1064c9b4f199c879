/*
 * Finds the text element beside a component and writes the localized string into it, as the one
 * place where both localized text components do this lookup and report its failure.
 */
#include "ui/localization/LocalizedTextFill.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"

namespace game {

void FillLocalizedText(const engine::Component& owner, ILocalizationService& localizationService,
                       const std::string& key) {
    engine::Text* text = owner.GetComponent<engine::Text>();
    if (text == nullptr) {
        engine::log::Error("[LocalizedText] No text component found on " + owner.Name());
        return;
    }
    text->SetText(localizationService.GetLocalizedString(key));
}

}  // namespace game
