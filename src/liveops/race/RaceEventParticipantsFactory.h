#pragma once

#include <string>
#include <vector>

#include "config/balance/SkinTypeId.h"
#include "engine/di/Declarations.h"
#include "liveops/race/IRaceEventParticipantsFactory.h"

namespace game {

class IConfigsService;
class ILocalizationService;

// Bots in a random order of their classes, with random names, fractions and outfits, all drawn
// from the engine's shared random source.
class RaceEventParticipantsFactory final : public IRaceEventParticipantsFactory {
public:
    using Deps = engine::Deps<IConfigsService, ILocalizationService>;
    using Contracts = engine::Contracts<IRaceEventParticipantsFactory>;

    static constexpr int TOOL_LEVEL_AT_FIRST_AVAILABLE_EVENT = 18;

    RaceEventParticipantsFactory(IConfigsService& configs, ILocalizationService& localization)
        : configs_(configs), localization_(localization) {}

    std::vector<RaceEventParticipantData> CreateParticipants(int botsAmount) override;
    std::vector<RaceEventParticipantData> CreateBots(int amount);
    static std::vector<std::string> GetNewRandomBotNames(int amount);
    RaceEventBotEquipmentData CreateRandomEquipment();
    static SkinTypeId GetRandomSkinTypeId();

private:
    IConfigsService& configs_;
    ILocalizationService& localization_;
};

}  // namespace game
