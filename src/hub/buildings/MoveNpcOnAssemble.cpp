/*
 * Runs a reaction to a building's assembly, either at the claim or on finding the building already
 * assembled, and implements one that sends an NPC walking. The base class decides when to react;
 * the mover adds an optional countdown in Update before it rescans navigation and starts the walk.
 */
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
    // Start from an empty bag, so that enabling again cannot double the handlers.
    listeners_.Clear();
    if (RepairableBuildingBehaviour* building = repairableBuilding.Get()) {
        listeners_.Add(building->OnAssembleCompleted, [this] { OnAssembleCompleted(); });
        listeners_.Add(building->OnInitialized, [this] { RefreshIfAssembled(); });
    }
}

// The building may have been initialised before this component was enabled.
void OnRepairableAssemble::Start() {
    // The flag keeps Start from repeating a reaction that the initialised event has already
    // brought about.
    if (!refreshed_) {
        RefreshIfAssembled();
    }
}

void OnRepairableAssemble::RefreshIfAssembled() {
    const RepairableBuildingBehaviour* building = repairableBuilding.Get();
    // Without refreshOnSceneStart both the event and Start end here, leaving the claim as the one
    // trigger.
    if (refreshOnSceneStart && building != nullptr && building->Assembled()) {
        refreshed_ = true;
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
    // Arms the countdown; another completion during the wait starts it over from the full delay.
    moveIn_ = delay;
}

void MoveNpcOnAssemble::Update() {
    if (!moveIn_) {
        return;
    }
    *moveIn_ -= engine::Time::DeltaTime();
    // With a delay of 1 and frames of 0.25 s, the value falls through 0.75, 0.5 and 0.25 to 0, and
    // the walk starts on the fourth update.
    if (*moveIn_ <= 0.0F) {
        // Emptied so that later updates return early and the walk is not started again every
        // frame.
        moveIn_.reset();
        MoveToDestination();
    }
}

void MoveNpcOnAssemble::MoveToDestination() {
    // The rescan is requested before the walk but not waited for; the NPC is told to move in the
    // same call.
    if (navigationService_ != nullptr) {
        navigationService_->GlobalRescan().Forget();
    }
    const Npc* walker = npc.Get();
    if (NpcHubAnimations* animations = walker != nullptr ? walker->HubAnimations() : nullptr) {
        animations->MoveToDestination();
    }
}

}  // namespace game
