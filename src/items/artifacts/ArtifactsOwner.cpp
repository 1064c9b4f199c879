/*
 * Turns equipped artifacts into statuses on one actor. Injection must come before Awake, which
 * finds the sibling components and replays the saved artifacts; later changes arrive from the
 * facade. Nothing here writes to the save.
 */
#include "items/artifacts/ArtifactsOwner.h"

#include <vector>

#include "combat/damage/StatusOwner.h"
#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "items/artifacts/IArtifactsFacade.h"
#include "items/artifacts/IArtifactsSaveService.h"
#include "world/actors/UniqueId.h"

namespace game {

void ArtifactsOwner::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ArtifactsOwner::Construct);
}

void ArtifactsOwner::Construct(IConfigsService& configs, IArtifactsFacade& artifactsFacade) {
    configs_ = &configs;
    artifactsFacade_ = &artifactsFacade;
}

void ArtifactsOwner::Awake() {
    const auto* uniqueId = GetComponent<UniqueId>();
    statusOwner_ = GetComponent<StatusOwner>();
    // Testing the facade covers configs_ as well, since Construct sets both together.
    if (uniqueId == nullptr || statusOwner_ == nullptr || artifactsFacade_ == nullptr) {
        engine::log::Error("ArtifactsOwner on " + gameObject()->Name() +
                           " needs a UniqueId, a StatusOwner and injection; it gives no statuses");
        // A StatusOwner may have been found while something else was missing. Null marks the
        // component as disabled, and both equip methods test it.
        statusOwner_ = nullptr;
        return;
    }
    id_ = uniqueId->id;
    // A copy: equipping from here never changes the saved list, but stays safe if it did.
    const std::vector<ArtifactTypeId> equipped =
        artifactsFacade_->SaveService().GetEquippedArtifacts(id_);
    for (const ArtifactTypeId type : equipped) {
        EquipArtifact(type);
    }
}

// Grants every status in the configuration and keeps no record of it, so the caller must not equip
// the same kind twice.
void ArtifactsOwner::EquipArtifact(ArtifactTypeId type) {
    if (statusOwner_ == nullptr) {
        return;
    }
    if (const ConfigPtr<ArtifactConfig> config = configs_->GetArtifactConfig(type)) {
        for (const StatusSetup& setup : config->StatusSetups) {
            statusOwner_->GainStatus(setup);
        }
    }
}

void ArtifactsOwner::UnequipArtifact(ArtifactTypeId type) {
    if (statusOwner_ == nullptr) {
        return;
    }
    if (const ConfigPtr<ArtifactConfig> config = configs_->GetArtifactConfig(type)) {
        // Takes back the same setups that EquipArtifact gave, read again from the configuration.
        for (const StatusSetup& setup : config->StatusSetups) {
            statusOwner_->LoseStatus(setup);
        }
    }
}

}  // namespace game
