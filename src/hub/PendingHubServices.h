#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/hub/IIdleCoinsCalculator.h"
#include "foundation/contracts/hub/IScavengeStarts.h"
#include "hub/garage/GarageNotificationService.h"
#include "hub/tool/IHarvestToolNotificationService.h"

// The hub services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// Idle scavenging yields nothing yet, and no scavenge run ever starts; a request for the
// scavengers dialog is logged.
struct ScavengersFacade final : Placeholder<ScavengersFacade, WithAsyncInit,
                                            Serves<IIdleCoinsCalculator>, Serves<IScavengeStarts>> {
    int CalculateIdleCoinsLoot(int) override { return 0; }
    engine::Event<>& OnScavengeStarted() override { return scavengeStarted; }
    void OpenScavengersDialog() override { engine::log::Info("OpenScavengersDialog"); }
    engine::Event<> scavengeStarted;
};
struct ScavengersStateService final : Placeholder<ScavengersStateService> {};
struct ScavengersUpgradesService final : Placeholder<ScavengersUpgradesService> {};
struct ScavengersLootService final : Placeholder<ScavengersLootService> {};
struct ScavengersBalanceCalculator final : Placeholder<ScavengersBalanceCalculator> {};
struct ScavengersIdleLootService final : Placeholder<ScavengersIdleLootService> {};
struct ScavengersOffersService final : Placeholder<ScavengersOffersService> {};
using ScavengersInstaller =
    FeatureInstaller<ScavengersFacade, ScavengersStateService, ScavengersUpgradesService,
                     ScavengersLootService, ScavengersBalanceCalculator, ScavengersIdleLootService,
                     ScavengersOffersService>;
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
struct ScavengersNotificationService final
    : Placeholder<ScavengersNotificationService, WithAsyncInit, WithTick> {};
using NotificationServicesInstaller =
    PlainInstaller<HarvestToolNotificationService, game::GarageNotificationService,
                   TraderNotificationService, TrainNotificationService,
                   ScavengersNotificationService>;

}  // namespace game::pending
