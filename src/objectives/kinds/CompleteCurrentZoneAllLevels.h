#pragma once

#include "objectives/Objective.h"

namespace game {

class ILocalizationService;
class IZonesFacade;
class UIManagerProvider;

// Complete every level of the current zone (the zone of the last unlocked level). It counts
// from the zone's records, never from its own points, and is only judged at its start; with
// continueObjectiveForNextZone it stays open, following the next zone, until every expedition
// is completed. Its title names the zone current at its last start.
class CompleteCurrentZoneAllLevels : public Objective {
public:
    static constexpr const char* kTitleKey = "OBJECTIVE_COMPLETE_ALL_LEVELS_IN";

    bool continueObjectiveForNextZone = true;

    static void Describe(engine::Schema<CompleteCurrentZoneAllLevels>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructCompleteCurrentZone(IZonesFacade& zonesFacade,
                                      ILocalizationService& localizationService,
                                      UIManagerProvider& uiManagerProvider);

    // The completed records of the current zone.
    int PointsCollected() const override;
    // The records of the current zone.
    int GetPointsRequirement() override;
    void StartObjective() override;
    void OnObjectiveClicked() override;

private:
    IZonesFacade* zonesFacade_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    UIManagerProvider* uiManagerProvider_ = nullptr;
};

}  // namespace game
