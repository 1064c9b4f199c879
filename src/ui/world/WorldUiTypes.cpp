/*
 * Ties the world dialogs, floating elements and UI controls to the string names under which a type
 * registry knows them.
 */
#include "ui/world/WorldUiTypes.h"

#include "ui/controls/ChangeTextMaterialToOverlay.h"
#include "ui/controls/FillProgressBar.h"
#include "ui/controls/FlexibleText.h"
#include "ui/controls/HealthbarColorPreset.h"
#include "ui/controls/HidableUi.h"
#include "ui/controls/NestableScrollRect.h"
#include "ui/controls/PinchScrollRect.h"
#include "ui/controls/ProgressBar.h"
#include "ui/controls/ScrollExtensionContent.h"
#include "ui/controls/ScrollRectExtension.h"
#include "ui/controls/SimpleSnapModule.h"
#include "ui/controls/TimedActionProgress.h"
#include "ui/dialogs/FloatingWidgetHandler.h"
#include "ui/world/WorldDialog.h"
#include "ui/world/WorldSpaceDialog.h"

namespace game {

// The string is the registered name and is separate from the class in the template argument.
// Renaming a class needs a change to the argument only; changing the string also affects the data
// that refers to it. A new type needs its header above and a line here. Callers that pass no
// registry fill the global one.
void RegisterWorldUiTypes(engine::TypeRegistry& types) {
    types.Register<WorldDialog>("WorldDialog");
    types.Register<WorldSpaceDialog>("WorldSpaceDialog");
    types.Register<FloatingWidgetHandler>("FloatingWidgetHandler");
    types.Register<FloatingTextInfo>("FloatingTextInfo");
    types.Register<FloatingCurrencyInfo>("FloatingCurrencyInfo");
    types.Register<FloatingDamageInfo>("FloatingDamageInfo");
    types.Register<FloatingHealingInfo>("FloatingHealingInfo");
    // FloatingPulseInfo, the base of this type, has no entry of its own here; its fields reach the
    // schema through the Base call in FloatingPowerInfo::Describe.
    types.Register<FloatingPowerInfo>("FloatingPowerInfo");
    types.Register<FloatingInfo>("FloatingInfo");
    types.Register<FloatingHealthbar>("FloatingHealthbar");
    types.Register<HealthbarColorPreset>("HealthbarColorPreset");
    types.Register<FlexibleText>("FlexibleText");
    types.Register<ChangeTextMaterialToOverlay>("ChangeTextMaterialToOverlay");
    types.Register<ProgressBar>("ProgressBar");
    types.Register<FillProgressBar>("FillProgressBar");
    types.Register<TimedActionProgress>("TimedActionProgress");
    types.Register<ScrollRectExtension>("ScrollRectExtension");
    types.Register<ScrollVerticalContent>("ScrollVerticalContent");
    types.Register<ScrollHorizontalContent>("ScrollHorizontalContent");
    types.Register<HidableUi>("HidableUi");
    types.Register<SimpleSnapModule>("SimpleSnapModule");
    types.Register<NestableScrollRect>("NestableScrollRect");
    types.Register<PinchScrollRect>("PinchScrollRect");
}

}  // namespace game
