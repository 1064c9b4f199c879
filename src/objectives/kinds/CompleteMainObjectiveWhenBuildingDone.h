#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/hub/IRepairableBuilding.h"

namespace game {

class ISaveDataService;

// Marks the current map's main objective done when the building is assembled; the record
// reaches storage with its next save. Without a building set it watches the one on its own
// object.
class CompleteMainObjectiveWhenBuildingDone : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<IRepairableBuilding> repairableBuildingBehaviour;

    static void Describe(engine::Schema<CompleteMainObjectiveWhenBuildingDone>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISaveDataService& saveDataService);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ISaveDataService* saveDataService_ = nullptr;
    engine::ScopedSubscription assembled_;
};

}  // namespace game
