#pragma once

#include <memory>

#include "foundation/contracts/expeditions/ExpeditionZoneName.h"
#include "foundation/contracts/expeditions/SpecificExpedition.h"

namespace game {

struct ExpeditionLevelConfigEditor;
class ExpeditionZoneConfigEditor;

// The zones as the layers below the expeditions read them: whether a run is being played, the
// last completed levels and a level's configuration.
class IZonesQueries {
public:
    virtual ~IZonesQueries() = default;

    // The loaded scene is an expedition (a regular run or a boss fight).
    virtual bool IsInExpedition() const = 0;
    virtual bool IsBossFight() const = 0;
    // The current run's level counted over all zones, from 1.
    virtual int CurrentLevelNumber() = 0;
    // The highest completed level of the highest zone; VacationDistrict with -1 when none is.
    virtual SpecificExpedition GetLastCompletedExpedition() = 0;
    // The highest level index among the zone's records; VacationDistrict with -1 for none.
    virtual SpecificExpedition GetLastCompletedExpedition(ExpeditionZoneName zone) = 0;
    // Null when the zone or the index is missing.
    virtual const ExpeditionLevelConfigEditor* GetZoneLevelConfig(ExpeditionZoneName zone,
                                                                  int levelIndex) = 0;
    // Where no zones are kept nothing is completed.
    virtual bool IsLevelCompleted(ExpeditionZoneName zone, int levelIndex) {
        (void)zone;
        (void)levelIndex;
        return false;
    }
    // The configuration of the zone being played; none where no zones are kept.
    virtual std::shared_ptr<const ExpeditionZoneConfigEditor> GetCurrentZoneConfig() {
        return nullptr;
    }
};

}  // namespace game
