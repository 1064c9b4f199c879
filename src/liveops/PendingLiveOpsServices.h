/*
 * Defines placeholder types for the race event's services and groups them under one installer
 * alias. The namespace of their own lets them carry the same names as types in game without a
 * clash.
 */
#pragma once

#include "foundation/binding/Placeholders.h"

// The live-ops services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// Passes itself to Placeholder as the first template argument; the further arguments add lifecycle
// capabilities. Here that is async init, tick and dispose, while the other placeholders take none.
struct RaceEventFacade final : Placeholder<RaceEventFacade, WithAsyncInit, WithTick, WithDispose> {
};
struct RaceEventPlayerService final : Placeholder<RaceEventPlayerService> {};
struct RaceEventAnalyticsService final : Placeholder<RaceEventAnalyticsService> {};
struct RaceEventSaveDataService final : Placeholder<RaceEventSaveDataService> {};
struct RaceEventProgressService final : Placeholder<RaceEventProgressService> {};
struct RaceEventParticipantsFactory final : Placeholder<RaceEventParticipantsFactory> {};
struct RaceEventTimeService final : Placeholder<RaceEventTimeService> {};
struct RaceEventBotSkinsService final : Placeholder<RaceEventBotSkinsService> {};
using RaceEventInstaller =
    FeatureInstaller<RaceEventFacade, AndSelf<RaceEventPlayerService>,
                     AndSelf<RaceEventAnalyticsService>, AndSelf<RaceEventSaveDataService>,
                     AndSelf<RaceEventProgressService>, AndSelf<RaceEventParticipantsFactory>,
                     AndSelf<RaceEventTimeService>, AndSelf<RaceEventBotSkinsService>>;
struct ShowRaceEventOfferCommand final : Placeholder<ShowRaceEventOfferCommand> {};

}  // namespace game::pending
