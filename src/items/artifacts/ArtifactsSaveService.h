/*
 * Declares the stored side of artifacts: per-owner lists read from and written to the inventory
 * save data. The object holds no lists itself, so its answers follow whatever record the save data
 * service returns.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "items/artifacts/IArtifactsSaveService.h"

namespace game {

class IConfigsService;
class ISaveDataService;

class ArtifactsSaveService final : public IArtifactsSaveService {
public:
    using Deps = engine::Deps<ISaveDataService, IConfigsService>;
    using Contracts = engine::Contracts<IArtifactsSaveService>;

    ArtifactsSaveService(ISaveDataService& saveDataService, IConfigsService& configs);

    void GainArtifact(const std::string& ownerId, ArtifactTypeId type) override;
    void LoseArtifact(const std::string& ownerId, ArtifactTypeId type) override;
    void EquipArtifact(const std::string& ownerId, ArtifactTypeId type) override;
    void UnequipArtifact(const std::string& ownerId, ArtifactTypeId type) override;
    int GetArtifactsAmountInSlots(const std::string& ownerId, ArtifactSlotTypeId slot) override;
    bool IsArtifactEquipped(const std::string& ownerId, ArtifactTypeId type) override;
    bool HasArtifact(const std::string& ownerId, ArtifactTypeId type) override;
    // Hands out the stored list itself, not a copy; edits made through it are not saved by this
    // call.
    std::vector<ArtifactTypeId>& GetEquippedArtifacts(const std::string& ownerId) override;

private:
    // Called after each edit made by the four changing methods.
    void Save();

    ISaveDataService& saveDataService_;
    // Needed only to learn an artifact's slot kind when counting.
    IConfigsService& configs_;
};

}  // namespace game
