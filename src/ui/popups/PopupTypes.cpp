/*
 * Fills a type registry with the modular popup classes, so that each can be found under a text
 * name. It is one flat list without conditions, and it works on whichever registry the caller
 * passes; the default argument in the header picks the global one. The includes above the function
 * bring in the class definitions that the template arguments name.
 */
#include "ui/popups/PopupTypes.h"

#include "ui/popups/CisternPump.h"
#include "ui/popups/CisternPumpModularPopup.h"
#include "ui/popups/ModularPopupBridge.h"
#include "ui/popups/ModularPopupDisplay.h"
#include "ui/popups/ModularPopupGameObjectsActivator.h"
#include "ui/popups/ModularPopupInteractWithRotationStepsSequence.h"
#include "ui/popups/ModularPopupKinds.h"
#include "ui/popups/ModularPopupLiftHandlers.h"
#include "ui/popups/ModularPopupObjectiveCompletion.h"
#include "ui/popups/ModularPopupPlayAnimations.h"
#include "ui/popups/ModularPopupPlayEffect.h"
#include "ui/popups/ModularPopupShakeCameraOnClick.h"
#include "ui/popups/ModularPopupStartDefendZone.h"
#include "ui/popups/ModularPopupStartTapAnimation.h"
#include "ui/popups/ModularPopupTextHandlers.h"

namespace game {

void RegisterPopupTypes(engine::TypeRegistry& types) {
    types.Register<DefaultBaseModularPopup>("DefaultBaseModularPopup");
    types.Register<TitleAndImageModularPopup>("TitleAndImageModularPopup");
    types.Register<TitleDescriptionImageModularPopup>("TitleDescriptionImageModularPopup");
    types.Register<CisternPumpModularPopup>("CisternPumpModularPopup");
    types.Register<CisternPump>("CisternPump");
    types.Register<ModularPopupDisplay>("ModularPopupDisplay");
    types.Register<ModularPopupBridge>("ModularPopupBridge");
    // Only the concrete text handlers are listed. Their common base, LocalizedPopupHandler, has no
    // entry, so this function gives data no name for it.
    types.Register<ModularPopupSetTitle>("ModularPopupSetTitle");
    types.Register<ModularPopupSetDescription>("ModularPopupSetDescription");
    types.Register<ModularPopupSetPrimaryIcon>("ModularPopupSetPrimaryIcon");
    types.Register<ModularPopupSetPrimaryButtonText>("ModularPopupSetPrimaryButtonText");
    types.Register<ModularPopupGameObjectsActivator>("ModularPopupGameObjectsActivator");
    types.Register<ModularPopupStartTapAnimation>("ModularPopupStartTapAnimation");
    types.Register<ModularPopupPlayAnimations>("ModularPopupPlayAnimations");
    types.Register<ModularPopupPlayEffect>("ModularPopupPlayEffect");
    types.Register<ModularPopupShakeCameraOnClick>("ModularPopupShakeCameraOnClick");
    types.Register<ModularPopupStartDefendZone>("ModularPopupStartDefendZone");
    types.Register<ModularPopupMoveLift>("ModularPopupMoveLift");
    types.Register<ModularPopupObjectiveCompletion>("ModularPopupObjectiveCompletion");
    types.Register<ModularPopupSetLiftVisuals>("ModularPopupSetLiftVisuals");
    // The class and its name are given separately, and the compiler does not check that they
    // agree: a misspelled string still builds. When a class is renamed, changing its string also
    // changes the name that scene files and templates must use.
    types.Register<ModularPopupInteractWithRotationStepsSequence>(
        "ModularPopupInteractWithRotationStepsSequence");
}

}  // namespace game
