#pragma once

#include "engine/di/Declarations.h"
#include "player/core/IPlayerSkinService.h"

namespace game {

class IPlayerRigService;
class ISaveDataService;
class IDiagnosisService;

// Stores the equipped skin in the inventory record and picks the rig strategy from it: the
// worn equipment for the default look, the skin's outfit otherwise.
class PlayerSkinService final : public IPlayerSkinService {
public:
    using Deps = engine::Deps<IPlayerRigService, ISaveDataService, IDiagnosisService>;
    using Contracts = engine::Contracts<IPlayerSkinService>;

    PlayerSkinService(IPlayerRigService& playerRigService, ISaveDataService& saveDataService,
                      IDiagnosisService& diagnosisService)
        : playerRigService_(playerRigService),
          saveDataService_(saveDataService),
          diagnosisService_(diagnosisService) {}

    void Initialize() override;
    // A stored value that names no skin reads as the default look.
    SkinTypeId GetEquippedSkin() override;
    void Equip(SkinTypeId skin) override;
    bool IsEquipped(SkinTypeId skin) override { return GetEquippedSkin() == skin; }
    engine::Event<SkinTypeId>& OnSkinEquipped() override { return skinEquipped_; }

private:
    void DecideAvatarStrategy();

    IPlayerRigService& playerRigService_;
    ISaveDataService& saveDataService_;
    IDiagnosisService& diagnosisService_;
    engine::Event<SkinTypeId> skinEquipped_;
    bool unknownSkinLogged_ = false;
};

}  // namespace game
