#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class IAnalyticsService;
class RepairableBuildingBehaviour;
struct ResourceBaseConfig;

// The introduction steps of the tutorial zone's truck: 40 when the last metal parts it needs
// are placed, 60 when its assembly completes.
class TutorialTruckIntroductionSteps : public engine::Component, public engine::IInjectable {
public:
    static constexpr int kMetalPartsPlacedStep = 40;
    static constexpr int kAssembledStep = 60;

    engine::Ref<RepairableBuildingBehaviour> truckRepairable;

    static void Describe(engine::Schema<TutorialTruckIntroductionSteps>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IAnalyticsService& analytics);

private:
    void OnResourcesPlaced(const ResourceBaseConfig& resource);

    IAnalyticsService* analytics_ = nullptr;
    engine::ScopedSubscription placed_;
    engine::ScopedSubscription assembled_;
};

}  // namespace game
