/*
 * Ties the localization UI's component classes to names in the registry passed in, which is the
 * global one unless the caller gives another.
 */
#include "ui/localization/LocalizationTypes.h"

#include "ui/dialogs/ConfirmationDialog.h"
#include "ui/localization/LanguageButton.h"
#include "ui/localization/LanguageWidget.h"
#include "ui/localization/LocalizedSafeText.h"
#include "ui/localization/LocalizedText.h"
#include "ui/localization/SubSceneLocalizedTextRefresh.h"

namespace game {

void RegisterLocalizationTypes(engine::TypeRegistry& types) {
    // The strings are what scenes and templates refer to, so a renamed class must keep its string
    // or that data has to change with it.
    types.Register<LocalizedText>("LocalizedText");
    types.Register<LocalizedSafeText>("LocalizedSafeText");
    types.Register<SubSceneLocalizedTextRefresh>("SubSceneLocalizedTextRefresh");
    types.Register<LanguageWidget>("LanguageWidget");
    types.Register<LanguageButton>("LanguageButton");
    types.Register<ConfirmationDialog>("ConfirmationDialog");
}

}  // namespace game
