/*
 * Declares a component that ties one building's assembly to a resource reward, with the building,
 * resource and amount set as data.
 */
#pragma once

#include "config/records/ResourceConfigs.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class IResourceCollecting;
class RepairableBuildingBehaviour;

// Rains single units of a resource into the inventory from beside the building when it is
// assembled.
class GiveResourceOnAssemble : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* kSource = "building_assemble_reward";

    // Assigned as a field rather than looked up on the own object, so the building may sit
    // elsewhere in the scene.
    engine::Ref<RepairableBuildingBehaviour> repairableBuildingBehaviour;
    engine::AssetRef<ResourceConfig> resourceConfig;
    int amountToGive = 10;

    static void Describe(engine::Schema<GiveResourceOnAssemble>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IResourceCollecting& resourceCollecting);

    // Keeps no record of earlier rewards: each call hands out the full amount again.
    void GiveReward();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Null until Construct runs; GiveReward checks it.
    IResourceCollecting* resourceCollecting_ = nullptr;
    engine::ScopedSubscription assembled_;
};

}  // namespace game
