#include "debug/DebugTypes.h"

#include "debug/FpsDialog.h"
#include "debug/panel/BoosterBonusWidget.h"
#include "debug/panel/BoosterBonusesDebug.h"
#include "debug/panel/DebugCamera.h"
#include "debug/panel/DebugDialog.h"
#include "debug/panel/DebugFoldout.h"
#include "debug/panel/DebugResourceButton.h"
#include "debug/panel/DebugShootingManager.h"
#include "debug/panel/DebugSliderWidget.h"
#include "debug/panel/DebugSpawnEnemyButton.h"
#include "debug/panel/DebugTabArtifacts.h"
#include "debug/panel/DebugTabCombat.h"
#include "debug/panel/DebugTabEvents.h"
#include "debug/panel/DebugTabGeneral.h"
#include "debug/panel/ItemStatsInfoDebug.h"
#include "debug/panel/TitledDescriptionDebugButton.h"
#include "debug/tools/DebugErrorHandler.h"
#include "debug/tools/LocalSettings.h"
#include "debug/tools/MultipleAnimationClipTextureBaker.h"
#include "debug/tools/NoteComponent.h"
#include "debug/tools/SimpleScreenshot.h"

namespace game {

void RegisterDebugTypes(engine::TypeRegistry& types) {
    types.Register<FpsDialog>("FpsDialog");
#if ASHCAMP_DEBUG_TOOLS
    types.Register<DebugErrorHandler>("DebugErrorHandler");
    types.Register<SimpleScreenshot>("SimpleScreenshot");
    types.Register<NoteComponent>("NoteComponent");
    types.Register<MultipleAnimationClipTextureBaker>("MultipleAnimationClipTextureBaker");
    types.Register<LocalSettings>("LocalSettings");
    types.Register<debugpanel::DebugDialog>("DebugDialog");
    types.Register<debugpanel::DebugTabGeneral>("DebugTabGeneral");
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
