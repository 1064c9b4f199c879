#pragma once

#include "engine/di/Declarations.h"
#include "objectives/popups/NpcFeaturePopup.h"

namespace game {

class ICheckpointService;
class ICoroutineRunner;
class IInventory;
class IRewardService;
class IShopManager;
class IUIManager;

// The enhancer's introduction. Its claim opens the enhancer's screen and, 0.35 s of real time
// later, grants the trinket starter pack once; a scene change in between grants nothing.
class EnhancerFeaturePopup final : public NpcFeaturePopup {
public:
    static constexpr const char* kRewardCheckpoint = "ENHANCER_REWARD_ITEM_GIVE";
    static constexpr const char* kRewardSource = "ENHANCER_REWARD";
    static constexpr float kGrantDelay = 0.35F;  // real seconds

    using Deps =
        engine::Deps<IPopupFactory, IAssets, ILocalizationService, IRewardService, IConfigsService,
                     IInventory, IUIManager, ICheckpointService, ICoroutineRunner, IShopManager>;

    EnhancerFeaturePopup(IPopupFactory& popupFactory, IAssets& assets,
                         ILocalizationService& localization, IRewardService& rewardService,
                         IConfigsService& configsService, IInventory& inventory,
                         IUIManager& uiManager, ICheckpointService& checkpoints,
                         ICoroutineRunner& coroutineRunner, IShopManager& shopManager);

    void OnClaimClicked() override;

private:
    Texts PageTexts() override;

    IRewardService& rewardService_;
    IConfigsService& configsService_;
    IInventory& inventory_;
    IUIManager& uiManager_;
    ICheckpointService& checkpoints_;
    ICoroutineRunner& coroutineRunner_;
    IShopManager& shopManager_;
};

}  // namespace game
