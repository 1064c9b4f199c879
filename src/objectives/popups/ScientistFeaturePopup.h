#pragma once

#include <array>

#include "engine/di/Declarations.h"
#include "objectives/popups/NpcFeaturePopup.h"

namespace game {

class ICheckpointService;
class IInventory;
class IObjectiveSystem;
class IUIManager;

// The scientist's introduction. Its claim gives 3 gas masks for the zombie nests, marks the
// reward given, completes the story steps it stands for and reveals the HUD's travel button.
class ScientistFeaturePopup final : public NpcFeaturePopup {
public:
    static constexpr const char* kRewardCheckpoint = "SCIENTIST_REWARD_ITEM_GIVE";
    static constexpr const char* kRewardSource = "scientist_reward";
    static constexpr const char* kGasMask = "ZombieNestsGasMask";
    static constexpr int kGasMasks = 3;
    static constexpr std::array<const char*, 3> kClaimedObjectives{
        "ebfa9fe0-e950-4232-b807-5927cb981e11", "4beb7671-7707-4e65-9094-609fcf4817a6",
        "4f9d1c40-ac67-4ab9-890b-3ebeb4c6afcd"};

    using Deps = engine::Deps<IPopupFactory, IAssets, ILocalizationService, IConfigsService,
                              IInventory, IUIManager, ICheckpointService, IObjectiveSystem>;

    ScientistFeaturePopup(IPopupFactory& popupFactory, IAssets& assets,
                          ILocalizationService& localization, IConfigsService& configsService,
                          IInventory& inventory, IUIManager& uiManager,
                          ICheckpointService& checkpoints, IObjectiveSystem& objectiveSystem);

    void OnClaimClicked() override;

private:
    Texts PageTexts() override;

    IInventory& inventory_;
    IUIManager& uiManager_;
    ICheckpointService& checkpoints_;
    IObjectiveSystem& objectiveSystem_;
};

// Adds the scientist's gas masks (logged when the inventory does not know them) and plays the
// appear animation of the HUD's travel button when the HUD has one.
void GrantScientistGasMasks(IInventory& inventory);
void RevealTravelButton(IUIManager& uiManager);

}  // namespace game
