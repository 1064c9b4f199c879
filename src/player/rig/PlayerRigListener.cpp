/*
 * Keeps an avatar's rig in step with the rig service while the component is enabled. Injection has
 * to come before enabling, since it finds the rig and stores the services. Single-part requests
 * and full rebuilds both end in SetRigPart, which makes the object and hands it to the rig.
 */
#include "player/rig/PlayerRigListener.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scenefile/Template.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/rig/IRigFactory.h"
#include "player/rig/Rig.h"
#include "player/rig/RigPart.h"

namespace game {

void PlayerRigListener::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &PlayerRigListener::Construct);
}

void PlayerRigListener::Construct(IRigFactory& rigFactory, IPlayerCoreFacade& playerCore) {
    rig_ = GetComponent<Rig>();
    rigFactory_ = &rigFactory;
    playerCore_ = &playerCore;
}

void PlayerRigListener::OnEnable() {
    // Before Construct has run there is no service to subscribe to, so enabling does nothing.
    if (playerCore_ == nullptr) {
        return;
    }
    if (!rig_) {
        engine::log::Error("PlayerRigListener: \"" + gameObject()->Name() + "\" has no Rig");
        return;
    }
    IPlayerRigService& rigService = playerCore_->Rig();
    partChangeRequested_ =
        engine::ScopedSubscription(rigService.OnRigPartChangeRequested(),
                                   [this](const RigPartTemplate& part) { SetRigPart(part); });
    refreshRequested_ =
        engine::ScopedSubscription(rigService.OnRigRefreshRequested(), [this] { Setup(); });
    Setup();
}

void PlayerRigListener::OnDisable() {
    // This stops new requests only; a rebuild already waiting for its parts is not cancelled.
    partChangeRequested_.Reset();
    refreshRequested_.Reset();
}

void PlayerRigListener::SetRigPart(const RigPartTemplate& part) {
    if (part == nullptr || !rig_) {
        return;
    }
    RigPart* created = rigFactory_->Create(*part);
    if (created == nullptr) {
        return;
    }
    // The object already exists when the rig refuses it, so it is destroyed here; otherwise it
    // would stay in the scene, worn by no one.
    try {
        rig_->SetRigPart(*created);
    } catch (const std::exception& refused) {
        engine::log::Error(std::string("PlayerRigListener: ") + refused.what());
        created->gameObject()->Destroy();
    }
}

void PlayerRigListener::Setup() {
    Rebuild(this, playerCore_->Rig().GetRigParts(), ++rebuilds_).Forget();
}

// Static and given a Ref, because the component may be destroyed during the wait; the Ref then
// tests false and nothing is touched.
engine::Task<void> PlayerRigListener::Rebuild(engine::Ref<PlayerRigListener> self,
                                              engine::Task<std::vector<RigPartTemplate>> parts,
                                              int generation) {
    const std::vector<RigPartTemplate> templates = co_await std::move(parts);
    // If a refresh raises the count from 1 to 2 while the first load is waiting, the first finds
    // that 2 is not its own 1 and stops, so old parts cannot replace newer ones.
    if (!self || self->rebuilds_ != generation) {
        co_return;
    }
    for (const RigPartTemplate& part : templates) {
        self->SetRigPart(part);
    }
}

}  // namespace game
