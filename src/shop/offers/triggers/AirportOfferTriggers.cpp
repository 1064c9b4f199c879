/*
 * Shows a building's offer shortly after the player walks out of its proximity area. Injection
 * supplies the services and then subscribes if the component is already enabled; from then on
 * enabling and disabling add and drop the exit subscription. Each exit that passes the checks
 * replaces the pending delay, which ends in a call to the offer facade. Subclasses supply only the
 * building and the offer kind.
 */
#include "shop/offers/triggers/AirportOfferTriggers.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/di/TypeName.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "objectives/IObjectiveSystem.h"
#include "shop/offers/triggers/OfferShowWaits.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace game {

void AirportOfferTrigger::Describe(engine::Schema<AirportOfferTrigger>& s) {
    s.Field("proximityTrigger", &AirportOfferTrigger::proximityTrigger);
}

void OpenAirportForkliftOffer::Describe(engine::Schema<OpenAirportForkliftOffer>& s) {
    s.Base<AirportOfferTrigger>();
    s.Field("forkliftRepairable", &OpenAirportForkliftOffer::forkliftRepairable);
}

void OpenAirportGeneratorOffer::Describe(engine::Schema<OpenAirportGeneratorOffer>& s) {
    s.Base<AirportOfferTrigger>();
    s.Field("generatorRepairable", &OpenAirportGeneratorOffer::generatorRepairable);
}

void OpenAirportWaterPumpOffer::Describe(engine::Schema<OpenAirportWaterPumpOffer>& s) {
    s.Base<AirportOfferTrigger>();
    s.Field("waterPumpRepairable", &OpenAirportWaterPumpOffer::waterPumpRepairable);
}

void AirportOfferTrigger::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &AirportOfferTrigger::ConstructOffer);
}

void AirportOfferTrigger::ConstructOffer(IObjectiveSystem& objectiveSystem,
                                         ICoroutineRunner& coroutineRunner,
                                         IOfferFacade& offerFacade) {
    objectives_ = &objectiveSystem;
    runner_ = &coroutineRunner;
    offers_ = &offerFacade;
    // Missing scene references are only logged here; OnEnable tests them again and leaves the
    // trigger unsubscribed.
    if (Building() == nullptr) {
        engine::log::Error(engine::ShortTypeNameOf(*this) + ": " + Name() + " has no building");
    }
    if (proximityTrigger.Get() == nullptr) {
        engine::log::Error(engine::ShortTypeNameOf(*this) + ": " + Name() +
                           " has no proximity area");
    }
    // OnEnable returns early while offers_ is null, so a component enabled before injection would
    // stay unsubscribed without this second call.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void AirportOfferTrigger::OnEnable() {
    PlayerProximityTrigger* area = proximityTrigger.Get();
    if (offers_ == nullptr || area == nullptr || Building() == nullptr) {
        return;
    }
    exit_ = engine::ScopedSubscription(area->OnExitTrigger(), [this] { OnPlayerLeft(); });
}

// Only stops listening for exits. A delay already running goes on and still shows its offer;
// Unsubscribe is what cancels it.
void AirportOfferTrigger::OnDisable() {
    exit_.Reset();
}

void AirportOfferTrigger::Unsubscribe() {
    exit_.Reset();
    // The runner is null if injection never took place.
    if (runner_ != nullptr) {
        runner_->Stop(offerRoutine_);
    }
}

void AirportOfferTrigger::OnPlayerLeft() {
    RepairableBuildingBehaviour* building = Building();
    // These conditions are judged at the moment of the exit and not again when the delay ends. The
    // service pointers need no null test, because the subscription is made only after
    // ConstructOffer has set them.
    if (building == nullptr ||
        !objectives_->IsObjectiveCompleted(std::string(kRequiredObjective)) ||
        building->Assembled() || offers_->IsLimitedOfferStarted(Offer())) {
        return;
    }
    // Stopping the earlier delay keeps one showing per visit: exits at 0 s and 1 s give a single
    // offer at 2.5 s, not two.
    runner_->Stop(offerRoutine_);
    // Captures the facade and the kind by value instead of this, so the callback does not touch
    // the trigger when it fires.
    offerRoutine_ = runner_->Delay(kOfferAfterExitSeconds,
                                   [offers = offers_, type = Offer()] { offers->ShowOffer(type); });
}

}  // namespace game
