/*
 * Declares the facade that joins artifact rules, saved state and scene actors. It holds references
 * only, so the three services must outlive it, and it caches nothing: each query reads the save
 * service again.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "items/artifacts/IArtifactsFacade.h"

namespace game {

class IActorRepositoryService;
class IConfigsService;

class ArtifactsFacade final : public IArtifactsFacade {
public:
    // Upper limits per owner, seven equipped artifacts in all. Lowering one doesn't unequip what
    // is already saved; it only blocks further equipping until the count falls below it.
    static constexpr int LeftSlotAmount = 3;
    static constexpr int RightSlotAmount = 3;
    static constexpr int CenterSlotAmount = 1;

    using Deps = engine::Deps<IConfigsService, IActorRepositoryService, IArtifactsSaveService>;
    using Contracts = engine::Contracts<IArtifactsFacade>;

    ArtifactsFacade(IConfigsService& configs, IActorRepositoryService& actorRepository,
                    IArtifactsSaveService& saveService);

    // Direct access to the stored lists; changes made through it skip the facade's checks and
    // don't reach the actor's statuses.
    IArtifactsSaveService& SaveService() override { return saveService_; }
    void GainArtifact(const std::string& ownerId, ArtifactTypeId type) override;
    void LoseArtifact(const std::string& ownerId, ArtifactTypeId type) override;
    bool EquipArtifact(const std::string& ownerId, ArtifactTypeId type) override;
    void UnequipArtifact(const std::string& ownerId, ArtifactTypeId type) override;
    int GetSlotsAmount(ArtifactSlotTypeId slot) override;
    bool HasEmptySlot(const std::string& ownerId, ArtifactSlotTypeId slot) override;
    bool IsEquipped(const std::string& ownerId, ArtifactTypeId type) override;
    std::vector<ArtifactTypeId> GetEquippedArtifacts(const std::string& ownerId,
                                                     ArtifactSlotTypeId slot) override;

private:
    // The `class` keyword here also declares ArtifactsOwner in namespace game, so no forward
    // declaration is needed above.
    class ArtifactsOwner* OwnerComponent(const std::string& ownerId);

    IConfigsService& configs_;
    IActorRepositoryService& actorRepository_;
    IArtifactsSaveService& saveService_;
};

}  // namespace game
