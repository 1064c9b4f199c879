/*
 * Adds a delayed offer to a repairable building. Leaving the proximity trigger checks the
 * conditions and arms a countdown, which Process runs down before showing the offer; subclasses
 * supply the objective and the offer.
 */
#include "hub/buildings/OfferAtBrokenBuilding.h"

#include <string>

#include "config/records/OfferConfig.h"
#include "engine/di/Instantiator.h"
#include "engine/time/Time.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "objectives/IObjectiveSystem.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace game {

void OfferAtBrokenBuilding::Describe(engine::Schema<OfferAtBrokenBuilding>& s) {
    s.Base<RepairableBuildingBehaviour>();
}

void OfferAtBrokenBuilding::InjectFrom(engine::IInstantiator& instantiator) {
    // This override replaces the base's injection, so the base has to be called for its own
    // services to be set.
    RepairableBuildingBehaviour::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &OfferAtBrokenBuilding::ConstructOffer);
}

void OfferAtBrokenBuilding::ConstructOffer(IOfferFacade& offerFacade) {
    offerFacade_ = &offerFacade;
}

void OfferAtBrokenBuilding::Init(MapChunk& chunk) {
    RepairableBuildingBehaviour::Init(chunk);
    // Dropped before the lookup, so an Init that finds no trigger does not keep listening to an
    // earlier one.
    exit_.Reset();
    if (PlayerProximityTrigger* trigger = Proximity()) {
        exit_ = engine::ScopedSubscription(trigger->OnExitTrigger(), [this] { OnTriggerExit(); });
    }
}

void OfferAtBrokenBuilding::OnDestroy() {
    exit_.Reset();
    RepairableBuildingBehaviour::OnDestroy();
}

void OfferAtBrokenBuilding::OnTriggerExit() {
    if (offerFacade_ == nullptr || ObjectiveSystem() == nullptr ||
        !ObjectiveSystem()->IsObjectiveCompleted(std::string(RequiredObjective())) || Assembled() ||
        offerFacade_->IsLimitedOfferStarted(LimitedOffer())) {
        return;
    }
    // Overwrites a running wait: exits at 0 s and 1 s that both pass the checks give one offer, at
    // about 2.5 s.
    offerIn_ = kOfferDelay;
}

void OfferAtBrokenBuilding::Process() {
    if (offerIn_) {
        *offerIn_ -= engine::Time::DeltaTime();
        if (*offerIn_ <= 0.0F) {
            offerIn_.reset();
            // No null check is needed here, since the countdown is armed only after OnTriggerExit
            // has found the facade present.
            offerFacade_->ShowOffer(LimitedOffer());
        }
    }
    // Runs on every call, whether or not an offer is pending, so the building's own processing is
    // never held up by the wait.
    RepairableBuildingBehaviour::Process();
}

OfferTypeId TrainRepairableBehaviour::LimitedOffer() const {
    return OfferTypeId{16};
}

OfferTypeId BunkerGeneratorBehaviour::LimitedOffer() const {
    return OfferTypeId{15};
}

}  // namespace game
