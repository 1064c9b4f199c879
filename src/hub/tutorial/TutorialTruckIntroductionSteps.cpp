/*
 * Reports two moments of the truck's repair to analytics: the metal parts being complete and the
 * assembly being finished. Construct subscribes to the truck's events, and the handlers send the
 * steps. Both subscriptions are held as members, so they last no longer than this component.
 */
#include "hub/tutorial/TutorialTruckIntroductionSteps.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "persistence/records/ResourceInfo.h"

namespace game {
namespace {

constexpr std::string_view kMetalParts = "MetalParts";

}  // namespace

void TutorialTruckIntroductionSteps::Describe(engine::Schema<TutorialTruckIntroductionSteps>& s) {
    s.Field("truckRepairable", &TutorialTruckIntroductionSteps::truckRepairable);
}

void TutorialTruckIntroductionSteps::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &TutorialTruckIntroductionSteps::Construct);
}

void TutorialTruckIntroductionSteps::Construct(IAnalyticsService& analytics) {
    // Set before the subscriptions are made, since both handlers use it unchecked.
    analytics_ = &analytics;
    RepairableBuildingBehaviour* truck = truckRepairable.Get();
    if (truck == nullptr) {
        engine::log::Error("[TutorialTruckIntroductionSteps] " + gameObject()->Name() +
                           ": no truck set; no steps are sent");
        return;
    }
    placed_ = engine::ScopedSubscription(
        truck->OnResourcesPlaced,
        [this](const ResourceBaseConfig& resource) { OnResourcesPlaced(resource); });
    assembled_ = engine::ScopedSubscription(
        truck->OnAssembleCompleted, [this] { analytics_->SendIntroductionStep(kAssembledStep); });
}

void TutorialTruckIntroductionSteps::OnResourcesPlaced(const ResourceBaseConfig& resource) {
    RepairableBuildingBehaviour* truck = truckRepairable.Get();
    // Other resources are ignored; otherwise placing one of them after the metal parts were
    // complete would send the step again.
    if (truck == nullptr || resource.key != kMetalParts) {
        return;
    }
    const auto missing = truck->GetMissingItems();
    // Goes by what the truck still lacks, not by the amount just placed: while the list has a
    // MetalParts entry, nothing is sent. An empty list counts as complete, because any_of is false
    // on an empty range.
    const bool stillMissing =
        std::any_of(missing.begin(), missing.end(),
                    [](const ResourceInfo& item) { return item.Key == std::string(kMetalParts); });
    if (!stillMissing) {
        analytics_->SendIntroductionStep(kMetalPartsPlacedStep);
    }
}

}  // namespace game
