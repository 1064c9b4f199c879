/*
 * Carries out the claim of the scientist's introduction popup and supplies its page texts.
 * OnClaimClicked drives everything in a fixed order: the gas masks go to the inventory, the reward
 * checkpoint is completed, the claimed objectives follow, and the travel button animates last. The
 * two free functions hold the steps that can find their target missing, and each then returns
 * without stopping the rest of the claim.
 */
#include "objectives/popups/ScientistFeaturePopup.h"

#include "engine/core/Log.h"
#include "expeditions/map/buttons/ExpandableTravelButton.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "objectives/IObjectiveSystem.h"
#include "persistence/records/Resource.h"
#include "ui/hud/GameplayDialog.h"

namespace game {

// Looks the resource up by key and adds to it directly. An unknown key ends only the grant:
// nothing is thrown, so OnClaimClicked still completes the checkpoint and objectives.
void GrantScientistGasMasks(IInventory& inventory) {
    Resource* masks = inventory.GetResource(ScientistFeaturePopup::kGasMask);
    if (masks == nullptr) {
        engine::log::Error(std::string("[ScientistFeaturePopup] the inventory knows no \"") +
                           ScientistFeaturePopup::kGasMask + "\"; the reward is not given");
        return;
    }
    masks->Add(ScientistFeaturePopup::kGasMasks, ScientistFeaturePopup::kRewardSource);
}

void RevealTravelButton(IUIManager& uiManager) {
    // Either the dialog or its button can be missing, and the cast gives null for a button of
    // another type; all three cases end without an animation.
    auto* hud = uiManager.GetDialog<GameplayDialog>();
    auto* button = hud != nullptr
                       ? dynamic_cast<ExpandableTravelButton*>(hud->expandableTravelButton.Get())
                       : nullptr;
    if (button != nullptr) {
        button->PlayAppearAnimation();
    }
}

// The base receives the scientist's identifiers and the page services, while the four references
// kept here serve the claim alone. They are stored as references, so those services must outlive
// the popup.
ScientistFeaturePopup::ScientistFeaturePopup(IPopupFactory& popupFactory, IAssets& assets,
                                             ILocalizationService& localization,
                                             IConfigsService& configsService, IInventory& inventory,
                                             IUIManager& uiManager, ICheckpointService& checkpoints,
                                             IObjectiveSystem& objectiveSystem)
    : NpcFeaturePopup(NpcTypeId::Scientist, SpeechBubbleNewFeatureType::ScientistNewFeature,
                      popupFactory, assets, localization, configsService),
      inventory_(inventory),
      uiManager_(uiManager),
      checkpoints_(checkpoints),
      objectiveSystem_(objectiveSystem) {}

// The first entry is looked up here, whereas the other two are handed over as keys.
NpcFeaturePopup::Texts ScientistFeaturePopup::PageTexts() {
    return {Localization().GetLocalizedString("SCIENTIST"), "SCIENTIST_NEW_FEATURE_TEXT_1",
            "SCIENTIST_NEW_FEATURE_TEXT_2"};
}

void ScientistFeaturePopup::OnClaimClicked() {
    GrantScientistGasMasks(inventory_);
    checkpoints_.CompleteCheckpoint(kRewardCheckpoint);
    for (const char* objective : kClaimedObjectives) {
        objectiveSystem_.CompleteObjective(objective);
    }
    RevealTravelButton(uiManager_);
}

}  // namespace game
