#pragma once

#include "engine/di/Declarations.h"
#include "engine/scene/Ref.h"
#include "foundation/curtains/IGameplayFade.h"

namespace game {

// How project services reach the current gameplay scene's fade: the latest one registered.
// The handle is weak, so a fade whose scene was unloaded reads as none.
class GameplayFadeProvider {
public:
    using Contracts = engine::Contracts<>;

    engine::Ref<IGameplayFade> GameplayFade;
};

}  // namespace game
