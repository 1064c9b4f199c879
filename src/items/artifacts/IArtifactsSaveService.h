#pragma once

#include <string>
#include <vector>

#include "config/records/ArtifactConfig.h"

namespace game {

// Each owner's collected and equipped artifacts in the held inventory record; every change is
// saved at once. Each operation uses the owner's first entry and makes at most one per list.
class IArtifactsSaveService {
public:
    virtual ~IArtifactsSaveService() = default;
    virtual void GainArtifact(const std::string& ownerId, ArtifactTypeId type) = 0;
    virtual void LoseArtifact(const std::string& ownerId, ArtifactTypeId type) = 0;
    virtual void EquipArtifact(const std::string& ownerId, ArtifactTypeId type) = 0;
    virtual void UnequipArtifact(const std::string& ownerId, ArtifactTypeId type) = 0;
    virtual int GetArtifactsAmountInSlots(const std::string& ownerId, ArtifactSlotTypeId slot) = 0;
    virtual bool IsArtifactEquipped(const std::string& ownerId, ArtifactTypeId type) = 0;
    virtual bool HasArtifact(const std::string& ownerId, ArtifactTypeId type) = 0;
    // The saved list itself; an owner without an entry gets an empty one.
    virtual std::vector<ArtifactTypeId>& GetEquippedArtifacts(const std::string& ownerId) = 0;
};

}  // namespace game
