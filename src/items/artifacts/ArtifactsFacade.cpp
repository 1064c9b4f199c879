/*
 * Applies the rules for owning and equipping artifacts on top of the save service, which stores
 * them, and the scene actor, which carries their statuses. A change is checked first, then saved,
 * then passed to the actor's ArtifactsOwner if that actor is in the scene. Gaining and losing
 * touch the saved collection only; equipping and unequipping also reach the actor. Slot limits
 * come from the constants in the header, and the slot kind of an artifact from its configuration.
 */
#include "items/artifacts/ArtifactsFacade.h"

#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "foundation/utils/EnumInfo.h"
#include "items/artifacts/ArtifactsOwner.h"
#include "items/artifacts/IArtifactsSaveService.h"
#include "world/actors/IActorRepositoryService.h"

namespace game {
namespace {

// Returns true when the caller must stop. The action is a past participle that ends the logged
// sentence, such as "gained".
bool Refused(ArtifactTypeId type, const char* action) {
    if (type != ArtifactTypeId::Unknown) {
        return false;
    }
    engine::log::Error(std::string("The Unknown artifact cannot be ") + action);
    return true;
}

}  // namespace

ArtifactsFacade::ArtifactsFacade(IConfigsService& configs, IActorRepositoryService& actorRepository,
                                 IArtifactsSaveService& saveService)
    : configs_(configs), actorRepository_(actorRepository), saveService_(saveService) {}

void ArtifactsFacade::GainArtifact(const std::string& ownerId, ArtifactTypeId type) {
    if (Refused(type, "gained")) {
        return;
    }
    // The save service appends without looking for duplicates, so this check keeps a kind from
    // being collected twice.
    if (saveService_.HasArtifact(ownerId, type)) {
        engine::log::Error("Owner " + ownerId + " is already has artifact " + EnumText(type));
        return;
    }
    saveService_.GainArtifact(ownerId, type);
}

void ArtifactsFacade::LoseArtifact(const std::string& ownerId, ArtifactTypeId type) {
    if (Refused(type, "lost")) {
        return;
    }
    if (!saveService_.HasArtifact(ownerId, type)) {
        engine::log::Error("Owner " + ownerId + " doesn't have artifact " + EnumText(type));
        return;
    }
    saveService_.LoseArtifact(ownerId, type);
}

bool ArtifactsFacade::EquipArtifact(const std::string& ownerId, ArtifactTypeId type) {
    if (Refused(type, "equipped")) {
        return false;
    }
    const ConfigPtr<ArtifactConfig> config = configs_.GetArtifactConfig(type);
    // The config test comes first because the slot kind is read through it. The equipped test
    // matters for statuses too: ArtifactsOwner grants them on every call without checking for
    // repeats.
    if (!config || !HasEmptySlot(ownerId, config->SlotTypeId) || IsEquipped(ownerId, type)) {
        return false;
    }
    // Saved before the actor is told. An absent actor, or one not awake yet, picks the artifact up
    // from the save in ArtifactsOwner::Awake.
    saveService_.EquipArtifact(ownerId, type);
    if (ArtifactsOwner* owner = OwnerComponent(ownerId)) {
        owner->EquipArtifact(type);
    }
    return true;
}

void ArtifactsFacade::UnequipArtifact(const std::string& ownerId, ArtifactTypeId type) {
    // Stopping when it isn't equipped keeps the actor from losing statuses that this artifact
    // never gave.
    if (Refused(type, "unequipped") || !IsEquipped(ownerId, type)) {
        return;
    }
    saveService_.UnequipArtifact(ownerId, type);
    if (ArtifactsOwner* owner = OwnerComponent(ownerId)) {
        owner->UnequipArtifact(type);
    }
}

// The switch has no default, so a compiler can warn when a new slot kind is left out. Unknown and
// unlisted values fall through to the logged 0.
int ArtifactsFacade::GetSlotsAmount(ArtifactSlotTypeId slot) {
    switch (slot) {
        case ArtifactSlotTypeId::Left:
            return LeftSlotAmount;
        case ArtifactSlotTypeId::Right:
            return RightSlotAmount;
        case ArtifactSlotTypeId::Center:
            return CenterSlotAmount;
        case ArtifactSlotTypeId::Unknown:
            break;
    }
    engine::log::Error("slotTypeId " + EnumText(slot) + " has no artifact slots");
    return 0;
}

bool ArtifactsFacade::HasEmptySlot(const std::string& ownerId, ArtifactSlotTypeId slot) {
    // With three left slots, two equipped gives 2 < 3 and there is room; three gives 3 < 3 and
    // there is none. A kind without slots gives 0 < 0, so it is never free.
    return saveService_.GetArtifactsAmountInSlots(ownerId, slot) < GetSlotsAmount(slot);
}

bool ArtifactsFacade::IsEquipped(const std::string& ownerId, ArtifactTypeId type) {
    return saveService_.IsArtifactEquipped(ownerId, type);
}

std::vector<ArtifactTypeId> ArtifactsFacade::GetEquippedArtifacts(const std::string& ownerId,
                                                                  ArtifactSlotTypeId slot) {
    std::vector<ArtifactTypeId> ofSlot;
    for (const ArtifactTypeId type : saveService_.GetEquippedArtifacts(ownerId)) {
        // Looked up for each artifact because the save holds kinds without their slots; one with
        // no configuration is left out.
        const ConfigPtr<ArtifactConfig> config = configs_.GetArtifactConfig(type);
        if (config && config->SlotTypeId == slot) {
            ofSlot.push_back(type);
        }
    }
    return ofSlot;
}

// Null both when the actor isn't found and when it has no ArtifactsOwner; callers then change the
// save alone.
ArtifactsOwner* ArtifactsFacade::OwnerComponent(const std::string& ownerId) {
    engine::GameObject* actor = actorRepository_.Get(ownerId);
    return actor != nullptr ? actor->GetComponent<ArtifactsOwner>() : nullptr;
}

}  // namespace game
