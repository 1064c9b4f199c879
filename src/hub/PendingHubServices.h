#pragma once

#include "foundation/binding/Placeholders.h"
#include "hub/garage/GarageNotificationService.h"
#include "hub/scavengers/ScavengersNotificationService.h"
#include "hub/tool/IHarvestToolNotificationService.h"

// The hub services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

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

}  // namespace game::pending
