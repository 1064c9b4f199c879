#pragma once

#include "combat/actors/IActorComponent.h"

namespace game {

// An actor's look.
class IActorSkin : public virtual IActorComponent {
public:
    // The see-through outline shown while the actor stands behind something.
    virtual void ToggleSilluette(bool value) = 0;
};

}  // namespace game
