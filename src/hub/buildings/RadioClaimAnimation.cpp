/*
 * Flies the radio button in from the claim dialog's picture when the building being claimed is the
 * camp. Injection supplies the UI manager, Awake subscribes to the claim button once the scene is
 * ready, and each click then decides in OnClaimed whether to fly.
 */
#include "hub/buildings/RadioClaimAnimation.h"

#include "engine/di/Instantiator.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/scenes/Scene.h"
#include "hub/buildings/CampBehaviour.h"
#include "hub/buildings/ClaimDialog.h"
#include "hub/radio/RadioButton.h"

namespace game {

void RadioClaimAnimation::Describe(engine::Schema<RadioClaimAnimation>& s) {
    s.Field("radioButton", &RadioClaimAnimation::radioButton);
}

void RadioClaimAnimation::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &RadioClaimAnimation::Construct);
}

void RadioClaimAnimation::Construct(IUIManager& uiManager) {
    uiManager_ = &uiManager;
}

void RadioClaimAnimation::Awake() {
    Scene::Ready([self = engine::Ref<RadioClaimAnimation>(this)] {
        RadioClaimAnimation* alive = self.Get();
        auto* claim = alive != nullptr && alive->uiManager_ != nullptr
                          ? alive->uiManager_->GetDialog<ClaimDialog>()
                          : nullptr;
        if (claim != nullptr) {
            // The handler captures a raw pointer; OnDestroy resets claimed_, so the handler does
            // not outlive the component.
            alive->claimed_ = engine::ScopedSubscription(claim->OnClaimButtonClicked,
                                                         [alive] { alive->OnClaimed(); });
        }
    });
}

void RadioClaimAnimation::OnClaimed() {
    auto* claim = uiManager_ != nullptr ? uiManager_->GetDialog<ClaimDialog>() : nullptr;
    RadioButton* button = radioButton.Get();
    const engine::RectTransform* picture = claim != nullptr ? claim->MainImageTransform() : nullptr;
    // A non-null picture implies a non-null claim, so claim can be used here. The cast also yields
    // null when the dialog has no current building, and then nothing flies.
    if (button != nullptr && picture != nullptr &&
        dynamic_cast<CampBehaviour*>(claim->CurrentBuilding()) != nullptr) {
        button->Fly(*picture);
    }
}

}  // namespace game
