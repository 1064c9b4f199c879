#pragma once

#include "config/records/EquipmentConfigs.h"
#include "engine/core/Event.h"
#include "objectives/Objective.h"

namespace game {

class IInventory;

// Own a piece of equipment: done once the first held item of the configuration counts the
// target amount (an equipment item counts one).
class GatherEquipmentObjective : public Objective {
public:
    engine::AssetRef<EquipmentConfig> equipmentConfig;
    int targetAmount = 1;

    static void Describe(engine::Schema<GatherEquipmentObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructGather(IInventory& inventory);

    int TargetAmount() const { return targetAmount; }
    const EquipmentConfig* GetEquipmentConfig() const { return equipmentConfig.Get(); }
    int GetPointsRequirement() override { return targetAmount; }
    void StartObjective() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Check();

    IInventory* inventory_ = nullptr;
    engine::SubscriptionBag listeners_;
};

}  // namespace game
