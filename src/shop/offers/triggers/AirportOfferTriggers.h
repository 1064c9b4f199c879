#pragma once

#include <string_view>

#include "combat/actors/ActorComponent.h"
#include "config/remote/OfferTypeId.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/RoutineRunner.h"

namespace game {

class ICoroutineRunner;
class IObjectiveSystem;
class IOfferFacade;
class PlayerProximityTrigger;
class RepairableBuildingBehaviour;

// An airport building's fixed offer, 1.5 s after the player leaves the watched area, once the
// airport's generator has been inspected, while the building is still broken and the offer's
// limited run has not started; a second exit restarts the wait. Watched while enabled.
class AirportOfferTrigger : public ActorComponent {
public:
    static constexpr std::string_view kRequiredObjective = "6636e547-8313-4e6a-b21b-d5d755bfff93";

    engine::Ref<PlayerProximityTrigger> proximityTrigger;  // set in the scene

    static void Describe(engine::Schema<AirportOfferTrigger>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructOffer(IObjectiveSystem& objectiveSystem, ICoroutineRunner& coroutineRunner,
                        IOfferFacade& offerFacade);

    bool ShowPending() const { return !offerRoutine_.Empty(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Unsubscribe() override;

    virtual OfferTypeId Offer() const = 0;
    virtual RepairableBuildingBehaviour* Building() const = 0;

private:
    void OnPlayerLeft();

    IObjectiveSystem* objectives_ = nullptr;
    ICoroutineRunner* runner_ = nullptr;
    IOfferFacade* offers_ = nullptr;
    engine::RoutineHandle offerRoutine_;
    engine::ScopedSubscription exit_;
};

class OpenAirportForkliftOffer final : public AirportOfferTrigger {
public:
    engine::Ref<RepairableBuildingBehaviour> forkliftRepairable;  // set in the scene
    static void Describe(engine::Schema<OpenAirportForkliftOffer>& s);

protected:
    OfferTypeId Offer() const override { return OfferTypeId{22}; }
    RepairableBuildingBehaviour* Building() const override { return forkliftRepairable.Get(); }
};

class OpenAirportGeneratorOffer final : public AirportOfferTrigger {
public:
    engine::Ref<RepairableBuildingBehaviour> generatorRepairable;  // set in the scene
    static void Describe(engine::Schema<OpenAirportGeneratorOffer>& s);

protected:
    OfferTypeId Offer() const override { return OfferTypeId{21}; }
    RepairableBuildingBehaviour* Building() const override { return generatorRepairable.Get(); }
};

class OpenAirportWaterPumpOffer final : public AirportOfferTrigger {
public:
    engine::Ref<RepairableBuildingBehaviour> waterPumpRepairable;  // set in the scene
    static void Describe(engine::Schema<OpenAirportWaterPumpOffer>& s);

protected:
    OfferTypeId Offer() const override { return OfferTypeId{20}; }
    RepairableBuildingBehaviour* Building() const override { return waterPumpRepairable.Get(); }
};

}  // namespace game
