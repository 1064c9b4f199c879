/*
 * Shows a configured offer a short while after the player leaves the area around an unrepaired
 * building. Construct finds the building on the same object and subscribes to its area's exit
 * event and to scene changes. An exit that passes the checks starts or restarts the delay, and a
 * scene change ends both the listening and any pending delay.
 */
#include "shop/offers/triggers/RepairableBuildingSpecialOfferTrigger.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "shop/offers/triggers/OfferShowWaits.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace game {

void RepairableBuildingSpecialOfferTrigger::Describe(
    engine::Schema<RepairableBuildingSpecialOfferTrigger>& s) {
    s.Field("offerTypeId", &RepairableBuildingSpecialOfferTrigger::offerTypeId);
}

void RepairableBuildingSpecialOfferTrigger::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &RepairableBuildingSpecialOfferTrigger::Construct);
}

void RepairableBuildingSpecialOfferTrigger::Construct(ISceneService& sceneService,
                                                      ICoroutineRunner& coroutineRunner,
                                                      IOfferFacade& offerFacade) {
    runner_ = &coroutineRunner;
    offers_ = &offerFacade;
    // The building is looked up on this object instead of being set in the scene, and the area
    // comes from the building, so either can be the missing part reported below.
    repairableBuilding_ = GetComponent<RepairableBuildingBehaviour>();
    PlayerProximityTrigger* area =
        repairableBuilding_ != nullptr ? repairableBuilding_->Proximity() : nullptr;
    if (area == nullptr) {
        engine::log::Error("RepairableBuildingSpecialOfferTrigger: " + Name() +
                           (repairableBuilding_ == nullptr ? " has no repairable building"
                                                           : " has no proximity area"));
        // Returning before the subscriptions means OnPlayerLeft never runs without a building,
        // which is why it uses repairableBuilding_ with no null test.
        return;
    }
    exit_ = engine::ScopedSubscription(area->OnExitTrigger(), [this] { OnPlayerLeft(); });
    sceneChange_ = engine::ScopedSubscription(sceneService.OnSceneChangeStarted(),
                                              [this] { OnSceneChangeStarted(); });
}

void RepairableBuildingSpecialOfferTrigger::OnPlayerLeft() {
    // An offer kind left at its default of Unknown turns the trigger off without an error. The
    // checks apply at the exit only; a repair made during the delay does not cancel the showing.
    if (offerTypeId == OfferTypeId::Unknown || repairableBuilding_->Assembled() ||
        !repairableBuilding_->CanBeShownInMap() || offers_->IsLimitedOfferStarted(offerTypeId)) {
        return;
    }
    // Exits at 0 s and 1 s therefore give one showing at 2.5 s.
    runner_->Stop(offerRoutine_);
    offerRoutine_ = runner_->Delay(kOfferAfterExitSeconds, [offers = offers_, type = offerTypeId] {
        offers->ShowOffer(type);
    });
}

// Dropping the exit subscription as well as the delay keeps a late exit during the change from
// starting a new wait.
void RepairableBuildingSpecialOfferTrigger::OnSceneChangeStarted() {
    exit_.Reset();
    sceneChange_.Reset();
    runner_->Stop(offerRoutine_);
}

// Ends the subscriptions, whose handlers capture this. It leaves a running delay alone; that
// callback holds only the facade pointer and the offer kind.
void RepairableBuildingSpecialOfferTrigger::OnDestroy() {
    exit_.Reset();
    sceneChange_.Reset();
}

}  // namespace game
