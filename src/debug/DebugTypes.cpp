/*
 * Enters the debug components into a type registry, each under a fixed name. One of them is
 * registered in every build, the rest only where ASHCAMP_DEBUG_TOOLS is set. The includes stand
 * outside that condition, so the headers have to compile in both kinds of build. A new debug
 * component needs its include above and a row below.
 */
#include "debug/DebugTypes.h"

#include "debug/FpsDialog.h"
#include "debug/panel/BoosterBonusWidget.h"
#include "debug/panel/BoosterBonusesDebug.h"
#include "debug/panel/CreateDebugSaveDialog.h"
#include "debug/panel/DebugCamera.h"
#include "debug/panel/DebugDialog.h"
#include "debug/panel/DebugFoldout.h"
#include "debug/panel/DebugResourceButton.h"
#include "debug/panel/DebugSavesConfig.h"
#include "debug/panel/DebugShootingManager.h"
#include "debug/panel/DebugSliderWidget.h"
#include "debug/panel/DebugSpawnEnemyButton.h"
#include "debug/panel/DebugTabArtifacts.h"
#include "debug/panel/DebugTabCombat.h"
#include "debug/panel/DebugTabEvents.h"
#include "debug/panel/DebugTabExpeditions.h"
#include "debug/panel/DebugTabGeneral.h"
#include "debug/panel/DebugTabResource.h"
#include "debug/panel/DebugTabSaves.h"
#include "debug/panel/DebugTabScavengers.h"
#include "debug/panel/DebugTabScene.h"
#include "debug/panel/DebugTabSounds.h"
#include "debug/panel/DebugTabTime.h"
#include "debug/panel/DebugTabZombieNests.h"
#include "debug/panel/ItemStatsInfoDebug.h"
#include "debug/panel/LoadSaveButton.h"
#include "debug/panel/ResourceArithmeticsDebugButton.h"
#include "debug/panel/TitledDescriptionDebugButton.h"
#include "debug/tools/DebugErrorHandler.h"
#include "debug/tools/LocalSettings.h"
#include "debug/tools/MultipleAnimationClipTextureBaker.h"
#include "debug/tools/NoteComponent.h"
#include "debug/tools/SimpleScreenshot.h"

namespace game {

// Writes only to the registry passed in, so a caller can fill one of its own instead of the global
// one.
void RegisterDebugTypes(engine::TypeRegistry& types) {
    // Outside the condition, so this name is known without the debug tools too. The others are
    // not: data that places them meets an unregistered name in such a build.
    types.Register<FpsDialog>("FpsDialog");
#if ASHCAMP_DEBUG_TOOLS
    // An undefined macro counts as 0 in the condition, so a build that does not mention the debug
    // tools leaves these rows out.
    types.Register<DebugErrorHandler>("DebugErrorHandler");
    types.Register<SimpleScreenshot>("SimpleScreenshot");
    types.Register<NoteComponent>("NoteComponent");
    types.Register<MultipleAnimationClipTextureBaker>("MultipleAnimationClipTextureBaker");
    types.Register<LocalSettings>("LocalSettings");
    // The panel types live in the debugpanel namespace but are registered without it, so their
    // names share one space with the other rows and must differ from those as well. The name is a
    // plain string: renaming a class does not change it, and changing it cuts off data that uses
    // the old one.
    types.Register<debugpanel::DebugDialog>("DebugDialog");
    types.Register<debugpanel::DebugTabGeneral>("DebugTabGeneral");
    types.Register<debugpanel::DebugTabResource>("DebugTabResource");
    types.Register<debugpanel::DebugTabTime>("DebugTabTime");
    types.Register<debugpanel::DebugTabSaves>("DebugTabSaves");
    types.Register<debugpanel::DebugTabExpeditions>("DebugTabExpeditions");
    types.Register<debugpanel::DebugTabScavengers>("DebugTabScavengers");
    types.Register<debugpanel::DebugTabScene>("DebugTabScene");
    types.Register<debugpanel::DebugTabSounds>("DebugTabSounds");
    types.Register<debugpanel::DebugTabZombieNests>("DebugTabZombieNests");
    types.Register<debugpanel::LoadSaveButton>("LoadSaveButton");
    types.Register<debugpanel::CreateDebugSaveDialog>("CreateDebugSaveDialog");
    types.Register<debugpanel::DebugSavesConfig>("DebugSavesConfig");
    types.Register<debugpanel::ResourceArithmeticsDebugButton>("ResourceArithmeticsDebugButton");
    types.Register<debugpanel::DebugCamera>("DebugCamera");
    types.Register<debugpanel::DebugFoldout>("DebugFoldout");
    types.Register<debugpanel::DebugSliderWidget>("DebugSliderWidget");
    types.Register<debugpanel::DebugResourceButton>("DebugResourceButton");
    types.Register<debugpanel::DebugSpawnEnemyButton>("DebugSpawnEnemyButton");
    types.Register<debugpanel::DebugTabCombat>("DebugTabCombat");
    types.Register<debugpanel::DebugShootingManager>("DebugShootingManager");
    types.Register<debugpanel::DebugTabArtifacts>("DebugTabArtifacts");
    types.Register<debugpanel::DebugTabEvents>("DebugTabEvents");
    types.Register<debugpanel::TitledDescriptionDebugButton>("TitledDescriptionDebugButton");
    types.Register<debugpanel::BoosterBonusWidget>("BoosterBonusWidget");
    types.Register<debugpanel::BoosterBonusesDebug>("BoosterBonusesDebug");
    types.Register<debugpanel::ItemStatsInfoDebug>("ItemStatsInfoDebug");
#endif
}

}  // namespace game
