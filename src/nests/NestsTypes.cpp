/*
 * Pairs each nest component class with the string name it is registered under, level components
 * first and UI components last. Register is a template over the class, so a new component needs
 * both its header included above and a line in the function.
 */
#include "nests/NestsTypes.h"

#include "nests/gameplay/ZombieNestChunksParent.h"
#include "nests/gameplay/ZombieNestCompletableHandler.h"
#include "nests/gameplay/ZombieNestEnemySpawnPoint.h"
#include "nests/gameplay/ZombieNestFinalBarrel.h"
#include "nests/gameplay/ZombieNestGooPuddle.h"
#include "nests/gameplay/ZombieNestGooPuddleAnimator.h"
#include "nests/gameplay/ZombieNestPlayerSpawnPoint.h"
#include "nests/gameplay/ZombieNestRegularBarrel.h"
#include "nests/gameplay/ZombieNestRevivePoint.h"
#include "nests/generator/EnableObjectsOnMiniGameCompleted.h"
#include "nests/generator/ZombieNestChunk.h"
#include "nests/ui/LeaveZombieNestsButton.h"
#include "nests/ui/ZombieNestsResultDialogAnimations.h"
#include "nests/ui/ZombieNestsResultHeaderWidget.h"
#include "nests/ui/ZombieNestsResultMutagenWidget.h"

namespace game {

// Adds to the registry passed in; the default argument in the header makes that the global one.
void RegisterNestsTypes(engine::TypeRegistry& types) {
    // The names are plain literals that do not follow a class rename. Changing one changes the
    // name the type is registered under, so data that uses the old name has to change with it.
    types.Register<ZombieNestChunk>("ZombieNestChunk");
    types.Register<ZombieNestRegularBarrel>("ZombieNestRegularBarrel");
    types.Register<ZombieNestFinalBarrel>("ZombieNestFinalBarrel");
    types.Register<ZombieNestGooPuddle>("ZombieNestGooPuddle");
    types.Register<ZombieNestGooPuddleAnimator>("ZombieNestGooPuddleAnimator");
    types.Register<ZombieNestEnemySpawnPoint>("ZombieNestEnemySpawnPoint");
    types.Register<EnableObjectsOnMiniGameCompleted>("EnableObjectsOnMiniGameCompleted");
    types.Register<ZombieNestRevivePoint>("ZombieNestRevivePoint");
    types.Register<ZombieNestPlayerSpawnPoint>("ZombieNestPlayerSpawnPoint");
    types.Register<ZombieNestCompletableHandler>("ZombieNestCompletableHandler");
    types.Register<ZombieNestChunksParent>("ZombieNestChunksParent");
    // From here on the types come from nests/ui: the pieces of the result screen and the leave
    // button.
    types.Register<ZombieNestsResultHeaderWidget>("ZombieNestsResultHeaderWidget");
    types.Register<ZombieNestsResultMutagenWidget>("ZombieNestsResultMutagenWidget");
    types.Register<ZombieNestsResultDialogAnimations>("ZombieNestsResultDialogAnimations");
    types.Register<LeaveZombieNestsButton>("LeaveZombieNestsButton");
}

}  // namespace game
