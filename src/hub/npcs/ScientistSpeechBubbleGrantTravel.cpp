/*
 * Reacts to one chosen stage of the speech bubble on the same object. Awake finds the bubble,
 * OnEnable subscribes to its stage changes, and the handler gives out the gas masks and reveals
 * the travel button. Awake has to come before OnEnable, because the subscription uses the
 * reference found there.
 */
#include "hub/npcs/ScientistSpeechBubbleGrantTravel.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "hub/npcs/NpcSequenceElementSpeechBubbleTitleAndButton.h"
#include "objectives/popups/ScientistFeaturePopup.h"

namespace game {

void ScientistSpeechBubbleGrantTravel::Describe(
    engine::Schema<ScientistSpeechBubbleGrantTravel>& s) {
    s.Field("speechBubbleIndex", &ScientistSpeechBubbleGrantTravel::speechBubbleIndex);
}

void ScientistSpeechBubbleGrantTravel::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ScientistSpeechBubbleGrantTravel::Construct);
}

void ScientistSpeechBubbleGrantTravel::Construct(IUIManager& uiManager,
                                                 ICheckpointService& checkpoints,
                                                 IInventory& inventory) {
    uiManager_ = &uiManager;
    checkpoints_ = &checkpoints;
    inventory_ = &inventory;
}

void ScientistSpeechBubbleGrantTravel::Awake() {
    speechBubbleTitleAndButton_ =
        gameObject()->GetComponent<NpcSequenceElementSpeechBubbleTitleAndButton>();
    if (speechBubbleTitleAndButton_.Get() == nullptr) {
        engine::log::Error("[ScientistSpeechBubbleGrantTravel] " + gameObject()->Name() +
                           " has no speech-bubble stage beside it; it grants nothing");
    }
}

void ScientistSpeechBubbleGrantTravel::OnEnable() {
    // With no bubble found, nothing is subscribed and the component stays idle.
    if (auto* bubble = speechBubbleTitleAndButton_.Get()) {
        stageChanged_ = engine::ScopedSubscription(
            bubble->OnStageIndexChanged(), [this](int index) { OnStageIndexChanged(index); });
    }
}

// The masks only while the checkpoint is new, so a stage reached again gives nothing more.
void ScientistSpeechBubbleGrantTravel::OnStageIndexChanged(int index) {
    // Construct sets the three services together, so a non-null checkpoints_ also vouches for
    // inventory_ and uiManager_, which are dereferenced below without a test of their own.
    if (index != speechBubbleIndex || checkpoints_ == nullptr) {
        return;
    }
    // The checkpoint is the constant of ScientistFeaturePopup, so if it was completed elsewhere,
    // the masks are withheld here too.
    if (!checkpoints_->IsCheckpointCompleted(ScientistFeaturePopup::kRewardCheckpoint)) {
        // Completed before the grant, so anything that brings this stage up again during the grant
        // would already find the checkpoint done.
        checkpoints_->CompleteCheckpoint(ScientistFeaturePopup::kRewardCheckpoint);
        GrantScientistGasMasks(*inventory_);
    }
    RevealTravelButton(*uiManager_);
}

}  // namespace game
