#include "hub/buildings/MoveNpcOnAssemble.h"

#include "engine/di/Instantiator.h"
#include "engine/time/Time.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "hub/npcs/Npc.h"
#include "hub/npcs/NpcHubAnimations.h"
#include "world/INavigationService.h"

namespace game {

void OnRepairableAssemble::Describe(engine::Schema<OnRepairableAssemble>& s) {
    s.Field("refreshOnSceneStart", &OnRepairableAssemble::refreshOnSceneStart);
}

void OnRepairableAssemble::Awake() {
    repairableBuilding = GetComponent<RepairableBuildingBehaviour>();
}

void OnRepairableAssemble::OnEnable() {
    if (RepairableBuildingBehaviour* building = repairableBuilding.Get()) {
        assembled_ = engine::ScopedSubscription(building->OnAssembleCompleted,
                                                [this] { OnAssembleCompleted(); });
    }
}

void OnRepairableAssemble::Start() {
    const RepairableBuildingBehaviour* building = repairableBuilding.Get();
    if (refreshOnSceneStart && building != nullptr && building->Assembled()) {
        OnAssembleCompleted();
    }
}

void MoveNpcOnAssemble::Describe(engine::Schema<MoveNpcOnAssemble>& s) {
    s.Base<OnRepairableAssemble>();
    s.Field("npc", &MoveNpcOnAssemble::npc);
    s.Field("delay", &MoveNpcOnAssemble::delay);
}

void MoveNpcOnAssemble::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &MoveNpcOnAssemble::Construct);
}

void MoveNpcOnAssemble::Construct(INavigationService& navigationService) {
    navigationService_ = &navigationService;
}

void MoveNpcOnAssemble::OnAssembleCompleted() {
    if (delay <= 0.0F) {
        MoveToDestination();
        return;
    }
    moveIn_ = delay;
}

void MoveNpcOnAssemble::Update() {
    if (!moveIn_) {
        return;
    }
    *moveIn_ -= engine::Time::DeltaTime();
    if (*moveIn_ <= 0.0F) {
        moveIn_.reset();
        MoveToDestination();
    }
}

void MoveNpcOnAssemble::MoveToDestination() {
    if (navigationService_ != nullptr) {
        navigationService_->GlobalRescan().Forget();
    }
    const Npc* walker = npc.Get();
    if (NpcHubAnimations* animations = walker != nullptr ? walker->HubAnimations() : nullptr) {
        animations->MoveToDestination();
    }
}

}  // namespace game
