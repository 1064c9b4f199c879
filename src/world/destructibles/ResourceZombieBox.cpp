/*
 * Decides whether a hit on the box goes through. TryOnHit returns false when CanHit allows the
 * hit, and otherwise true after seeing to the hint. The reference floatingInfo_ carries the shown
 * hint from one hit to the next, and the hint's callback clears it so that a later hit can show
 * another.
 */
#include "world/destructibles/ResourceZombieBox.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/player/IPlayerCombatState.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "ui/world/FloatingInfo.h"
#include "ui/world/WorldDialog.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {

void ResourceZombieBox::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ResourceZombieBox::Construct);
}

void ResourceZombieBox::Construct(IUIManager& uiManager) {
    uiManager_ = &uiManager;
}

bool ResourceZombieBox::CanHit() const {
    const IPlayerCombatState* player = IPlayerCombatState::Current();
    // With no current player the answer is no, so the hit is refused as if no combat weapon were
    // worn.
    return player != nullptr && player->WearsCombatWeapon();
}

bool ResourceZombieBox::TryOnHit(ResourceBehaviour& resourceBehaviour) {
    if (CanHit()) {
        return false;
    }
    if (floatingInfo_) {
        return true;
    }
    WorldDialog* dialog = uiManager_ != nullptr ? uiManager_->GetDialog<WorldDialog>() : nullptr;
    if (dialog != nullptr) {
        // The callback can outlive the box, so it holds a checked reference instead of a plain
        // this.
        floatingInfo_ = &dialog->ShowCantBeHarvested(resourceBehaviour.FloatingInfoOrigin(),
                                                     [self = engine::Ref<ResourceZombieBox>(this)] {
                                                         if (self) {
                                                             self->floatingInfo_.Reset();
                                                         }
                                                     });
    }
    // Still refused when no dialog was there to show the hint.
    return true;
}

}  // namespace game
