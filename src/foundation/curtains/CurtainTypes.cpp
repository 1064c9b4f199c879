/*
 * Enters the four curtain components in the given type registry.
 */
#include "foundation/curtains/CurtainTypes.h"

#include "foundation/curtains/CutoutTransition.h"
#include "foundation/curtains/GameplayFade.h"
#include "foundation/curtains/LoadingCurtain.h"
#include "foundation/curtains/LoadingProgressCurtain.h"

namespace game {

void RegisterCurtainTypes(engine::TypeRegistry& types) {
    // The text is independent of the class name: renaming a class must leave it unchanged, or
    // templates naming it no longer match.
    types.Register<CutoutTransition>("CutoutTransition");
    types.Register<LoadingCurtain>("LoadingCurtain");
    types.Register<GameplayFade>("GameplayFade");
    types.Register<LoadingProgressCurtain>("LoadingProgressCurtain");
}

}  // namespace game
