#pragma once

#include <string>
#include <vector>

#include "config/records/ArtifactConfig.h"

namespace game {

class IArtifactsSaveService;

// Artifacts that owners (scene actors known by their identifier text) collect and equip; an
// equipped artifact gives its owner its statuses. The `Unknown` kind is refused, logged.
class IArtifactsFacade {
public:
    virtual ~IArtifactsFacade() = default;
    virtual IArtifactsSaveService& SaveService() = 0;
    virtual void GainArtifact(const std::string& ownerId, ArtifactTypeId type) = 0;
    virtual void LoseArtifact(const std::string& ownerId, ArtifactTypeId type) = 0;
    // False when its slot kind is full, it is equipped already or it has no configuration.
    virtual bool EquipArtifact(const std::string& ownerId, ArtifactTypeId type) = 0;
    virtual void UnequipArtifact(const std::string& ownerId, ArtifactTypeId type) = 0;
    // 0, logged, for a slot kind that has no slots.
    virtual int GetSlotsAmount(ArtifactSlotTypeId slot) = 0;
    virtual bool HasEmptySlot(const std::string& ownerId, ArtifactSlotTypeId slot) = 0;
    virtual bool IsEquipped(const std::string& ownerId, ArtifactTypeId type) = 0;
    // The owner's equipped kinds of that slot kind, in equipping order.
    virtual std::vector<ArtifactTypeId> GetEquippedArtifacts(const std::string& ownerId,
                                                             ArtifactSlotTypeId slot) = 0;
};

}  // namespace game
