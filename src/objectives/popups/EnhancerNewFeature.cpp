/*
 * Decides when the enhancer's conversation may start and connects the shared starter to the
 * scene's services. The base does the listening, dimming and showing; it calls back into
 * ShouldStart before showing and OnHidden after the dimmer has gone.
 */
#include "objectives/popups/EnhancerNewFeature.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/shop/ShopGroupType.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/states/IGameStateMachine.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/popups/EnhancerFeaturePopup.h"

namespace game {

void EnhancerNewFeature::Describe(engine::Schema<EnhancerNewFeature>& s) {
    s.Base<NewFeatureStarter>();
}

void EnhancerNewFeature::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &EnhancerNewFeature::Construct);
}

void EnhancerNewFeature::Construct(IObjectiveSystem& objectiveSystem,
                                   ICheckpointService& checkpoints, ISceneService& sceneService,
                                   IShopManager& shopManager, IGameStateMachine& stateMachine) {
    // Store has to precede Subscribe, which returns without listening while the state machine is
    // unset. The shop manager is also set beforehand because OnHidden uses it unchecked.
    Store(objectiveSystem, checkpoints, stateMachine);
    shopManager_ = &shopManager;
    Subscribe();
    sceneChange_ = engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] {
        Unsubscribe();
        sceneChange_.Reset();
    });
}

// Both conditions are read afresh at each entry into free play. A conversation closed without its
// reward being granted therefore comes back the next time.
bool EnhancerNewFeature::ShouldStart() {
    return Objectives().IsObjectiveCompleted(kStartObjective) &&
           !Checkpoints().IsCheckpointCompleted(EnhancerFeaturePopup::kRewardCheckpoint);
}

void EnhancerNewFeature::OnHidden() {
    shopManager_->SetGroupNotificationViewed(ShopGroupType::EnhancerPacks, false);
}

}  // namespace game
