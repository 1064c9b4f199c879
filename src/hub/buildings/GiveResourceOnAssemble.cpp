/*
 * Pays out a resource when the referenced building reports its assembly. The subscription lives
 * from OnEnable to OnDisable, and its handler hands the reward to the collecting service one unit
 * at a time.
 */
#include "hub/buildings/GiveResourceOnAssemble.h"

#include "economy/collecting/IResourceCollecting.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"

namespace game {

void GiveResourceOnAssemble::Describe(engine::Schema<GiveResourceOnAssemble>& s) {
    s.Field("repairableBuildingBehaviour", &GiveResourceOnAssemble::repairableBuildingBehaviour);
    s.Field("resourceConfig", &GiveResourceOnAssemble::resourceConfig);
    // Zero is allowed and gives nothing, as the loop in GiveReward then never runs.
    s.Field("amountToGive", &GiveResourceOnAssemble::amountToGive).AtLeast(0);
}

void GiveResourceOnAssemble::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &GiveResourceOnAssemble::Construct);
}

void GiveResourceOnAssemble::Construct(IResourceCollecting& resourceCollecting) {
    resourceCollecting_ = &resourceCollecting;
}

void GiveResourceOnAssemble::OnEnable() {
    if (RepairableBuildingBehaviour* building = repairableBuildingBehaviour.Get()) {
        assembled_ =
            engine::ScopedSubscription(building->OnAssembleCompleted, [this] { GiveReward(); });
    }
}

void GiveResourceOnAssemble::OnDisable() {
    assembled_.Reset();
}

void GiveResourceOnAssemble::GiveReward() {
    const ResourceConfig* resource = resourceConfig.Get();
    // Checked before the loop, so a missing resource or service is logged once per assembly and
    // not once per unit.
    if (resource == nullptr || resourceCollecting_ == nullptr) {
        engine::log::Error(gameObject()->Name() + ": no resource to give on assembly");
        return;
    }
    // With the default amount of 10 this makes ten separate calls of one unit each, not one call
    // of ten.
    for (int i = 0; i < amountToGive; ++i) {
        // Read afresh for each unit, so the random offsets stay relative to this object and do not
        // add up from one unit to the next.
        engine::Vector3 from = transform()->Position();
        from.x += engine::Random::Value();
        from.y += engine::Random::Value();
        resourceCollecting_->CollectWithUi(resource->key, 1, from, kSource, 1.0F, 0.5F, {},
                                           ResourceCollectMethod::Inventory);
    }
}

}  // namespace game
