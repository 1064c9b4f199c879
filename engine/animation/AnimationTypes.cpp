/*
 * Fills the registry with the clip asset type and the animation components, each under a string
 * literal equal to its class name, so renaming a class alone leaves the registered name unchanged.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipPlayOnEnable.h"
#include "engine/animation/ClipSequence.h"
#include "engine/animation/LegacyAnimation.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Register<AnimationClip>("AnimationClip");
    types.Register<AnimationPlayer>("AnimationPlayer");
    types.Register<ClipSequence>("ClipSequence");
    types.Register<ClipPlayOnEnable>("ClipPlayOnEnable");
    types.Register<LegacyAnimation>("LegacyAnimation");
}

}  // namespace engine
