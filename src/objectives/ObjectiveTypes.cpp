/*
 * Fills a type registry with the components of the objectives feature, each paired with the name
 * by which scene files refer to it. The types listed here are registered directly, then three
 * group functions, defined elsewhere, add the rest to the same registry.
 */
#include "objectives/ObjectiveTypes.h"

#include "objectives/Checkpoint.h"
#include "objectives/Objective.h"
#include "objectives/ObjectiveRegistry.h"
#include "objectives/ObjectiveTypeGroups.h"
#include "objectives/hud/ObjectiveDialog.h"
#include "objectives/popups/ConcretePiecesGatherWidget.h"
#include "objectives/popups/EnhancerNewFeature.h"
#include "objectives/popups/PieceGatherDialog.h"
#include "objectives/popups/PopupAnimation.h"
#include "objectives/popups/PopupDisplay.h"
#include "objectives/popups/PopupWidget.h"
#include "objectives/popups/ScientistNewFeature.h"
#include "objectives/popups/SmallResourcePreview.h"
#include "objectives/popups/SpeechBubble.h"
#include "objectives/tutorial/DefendZoneDialog.h"
#include "objectives/tutorial/DestroyObjectLevelEvent.h"
#include "objectives/tutorial/ObjectiveLevelEvents.h"

namespace game {

// The quoted name is what scene files depend on, so renaming a class must leave its string alone
// or the scenes that use it must change too.
void RegisterObjectiveTypes(engine::TypeRegistry& types) {
    types.Register<Objective>("Objective");
    types.Register<ObjectiveRegistry>("ObjectiveRegistry");
    types.Register<ObjectiveLevelEvents>("ObjectiveLevelEvents");
    types.Register<DestroyObjectLevelEvent>("DestroyObjectLevelEvent");
    types.Register<PieceGatherDialog>("PieceGatherDialog");
    types.Register<ConcretePiecesGatherWidget>("ConcretePiecesGatherWidget");
    types.Register<Checkpoint>("Checkpoint");
    types.Register<ObjectiveDialog>("ObjectiveDialog");
    types.Register<SmallResourcePreview>("SmallResourcePreview");
    types.Register<DefendZoneDialog>("DefendZoneDialog");
    types.Register<SpeechBubble>("SpeechBubble");
    types.Register<PopupDisplay>("PopupDisplay");
    types.Register<PopupWidget>("PopupWidget");
    types.Register<PopupAnimation>("PopupAnimation");
    types.Register<EnhancerNewFeature>("EnhancerNewFeature");
    types.Register<ScientistNewFeature>("ScientistNewFeature");
    // The groups receive the caller's registry, not the global default, so a call with a separate
    // registry keeps its registrations together.
    RegisterObjectiveKindTypes(types);
    RegisterObjectiveSceneTypes(types);
    RegisterGuidanceTypes(types);
}

}  // namespace game
