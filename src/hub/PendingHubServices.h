#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/hub/INpcEncounterRegistryService.h"
#include "foundation/contracts/hub/INpcService.h"
#include "hub/garage/GarageNotificationService.h"
#include "hub/scavengers/ScavengersNotificationService.h"
#include "hub/tool/IHarvestToolNotificationService.h"

// The hub services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// No NPC is placed yet: no encounters, nobody saved.
struct NpcService final : Placeholder<NpcService, Serves<INpcService>> {
    engine::Event<const std::string&>& OnNpcSave() override { return npcSaved; }
    void RefreshEncounters() override { encounterRefresh.Raise(); }
    engine::Event<>& OnEncounterRefresh() override { return encounterRefresh; }
    const std::vector<INpcEncounter*>& NpcEncounters() override { return encounters; }
    bool IsNpcSaved(const std::string&) override { return false; }
    engine::Event<const std::string&> npcSaved;
    engine::Event<> encounterRefresh;
    std::vector<INpcEncounter*> encounters;
};
// Nothing is announced yet: it only keeps what the camp tells it.
struct HarvestToolNotificationService final : Placeholder<HarvestToolNotificationService, WithTick,
                                                          Serves<IHarvestToolNotificationService>> {
    void SetPlayerInCampTrigger(bool state) override { playerInCampTrigger = state; }
    void RefreshProcessingToolUpgrade(float) override { ++refreshes; }
    bool playerInCampTrigger = false;
    int refreshes = 0;
};
struct TraderNotificationService final : Placeholder<TraderNotificationService, WithTick> {};
struct TrainNotificationService final : Placeholder<TrainNotificationService, WithTick> {};
using NotificationServicesInstaller =
    PlainInstaller<HarvestToolNotificationService, game::GarageNotificationService,
                   TraderNotificationService, TrainNotificationService,
                   game::ScavengersNotificationService>;

// Scene services.
// No encounter is placed in any scene yet, so none is registered.
struct NpcEncounterRegistryService final
    : Placeholder<NpcEncounterRegistryService, Serves<INpcEncounterRegistryService>> {
    bool HasAnyNpcEncounter() const override { return false; }
    engine::Transform* GetClosestNpcTo(const engine::Vector3&) override { return nullptr; }
};

}  // namespace game::pending
