#pragma once

#include <string>

#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "player/core/IPlayerRigAssetProvider.h"

namespace game {

class IAssets;
class IDiagnosisService;

// Loads rig parts under its own release category, held until disposal.
class PlayerRigAssetProvider final : public IPlayerRigAssetProvider, public engine::IDisposable {
public:
    static constexpr const char* kCategory = "PlayerRigAssetProvider";
    static constexpr const char* kRigPartLabel = "rig_part";

    using Deps = engine::Deps<IAssets, IDiagnosisService>;
    using Contracts = engine::Contracts<IPlayerRigAssetProvider, engine::IDisposable>;

    PlayerRigAssetProvider(IAssets& assets, IDiagnosisService& diagnosisService)
        : assets_(assets), diagnosisService_(diagnosisService) {}

    engine::Task<RigPartTemplate> Load(std::string rigPartReference) override;
    engine::Task<RigPartTemplate> LoadDefault(ItemType itemType) override;
    engine::Task<void> Initialize() override;
    void Dispose() override;

    // The asset key of the slot's default part; throws out of range for a non-clothing type.
    static std::string DefaultPartKey(ItemType itemType);

private:
    IAssets& assets_;
    IDiagnosisService& diagnosisService_;
};

}  // namespace game
