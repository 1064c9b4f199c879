#pragma once

#include <optional>
#include <utility>

#include "config/records/GarageConfig.h"
#include "engine/core/Event.h"
#include "objectives/Objective.h"

namespace game {

class IGarageDialogs;
class IGarageObjectivesService;
class IGarageProgressService;
class ISceneService;

// Deliver one garage objective's unique item: it completes once that objective is claimed,
// or at once when the truck is already past its level.
class UniqueItemTruckUpgradeObjective : public Objective {
public:
    CarLevelObjectivesConfig config;  // one garage objective

    static void Describe(engine::Schema<UniqueItemTruckUpgradeObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructUniqueItemTruck(IGarageObjectivesService& garageObjectives,
                                  ISceneService& sceneService,
                                  ILocalizationService& localizationService,
                                  IGarageProgressService& garageProgress,
                                  IGarageDialogs& garageDialogs);

    void StartObjective() override;
    void OnObjectiveClicked() override;

protected:
    void Update() override;

private:
    // Completes when the slot is claimed or passed; says whether it did.
    bool CompleteWhenDone();
    void Report(int points);
    void SetupName();
    void SpecificObjectiveClaimed(int levelIndex, int objectiveIndex);

    IGarageObjectivesService* garageObjectives_ = nullptr;
    ISceneService* sceneService_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    IGarageProgressService* garageProgress_ = nullptr;
    IGarageDialogs* garageDialogs_ = nullptr;
    std::optional<std::pair<int, int>> slot_;  // (truck level index, objective index)
    engine::SubscriptionBag listeners_;
};

}  // namespace game
