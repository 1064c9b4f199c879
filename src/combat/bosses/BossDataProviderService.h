/*
 * Keeps the boss type, difficulty and zone of the current selection in memory and hands them to
 * whoever asks, BossFacade among them. The setters store what they get without checks and without
 * touching one another, so a caller that changes the zone must also set the type and difficulty
 * when those should follow. The two zone queries work from their argument and ignore the stored
 * selection.
 */
#pragma once

#include "combat/bosses/IBossDataProviderService.h"
#include "engine/di/Declarations.h"

namespace game {

class IBossFightCalculatorService;
class IBossesConfigsService;
class IPlayerCalculatorFacade;
class ISaveDataService;

class BossDataProviderService final : public IBossDataProviderService {
public:
    using Deps = engine::Deps<ISaveDataService, IPlayerCalculatorFacade,
                              IBossFightCalculatorService, IBossesConfigsService>;
    using Contracts = engine::Contracts<IBossDataProviderService>;

    BossDataProviderService(ISaveDataService& saveDataService,
                            IPlayerCalculatorFacade& playerCalculatorFacade,
                            IBossFightCalculatorService& bossFightCalculator,
                            IBossesConfigsService& bossesConfigs)
        : saveDataService_(saveDataService),
          playerCalculatorFacade_(playerCalculatorFacade),
          bossFightCalculator_(bossFightCalculator),
          bossesConfigs_(bossesConfigs) {}

    EnemyType CurrentBossType() const override { return currentBossType_; }
    void SetCurrentBossType(EnemyType bossType) override { currentBossType_ = bossType; }
    int CurrentBossDifficulty() const override { return currentBossDifficulty_; }
    void SetCurrentBossDifficulty(int difficulty) override { currentBossDifficulty_ = difficulty; }
    ExpeditionZoneName ZoneName() const override { return zoneName_; }
    void SetZoneName(ExpeditionZoneName zone) override { zoneName_ = zone; }
    engine::Task<int> GetUnlockedDifficultiesAmount(ExpeditionZoneName zone) override;
    engine::Task<BossStatistics> GetBossStatistics(ExpeditionZoneName zone) override;

private:
    // Held by reference and not owned, so the four services must outlive this object.
    ISaveDataService& saveDataService_;
    IPlayerCalculatorFacade& playerCalculatorFacade_;
    IBossFightCalculatorService& bossFightCalculator_;
    IBossesConfigsService& bossesConfigs_;
    EnemyType currentBossType_{};
    // Stays 0 until set, while the loops over a boss's difficulties count from 1.
    int currentBossDifficulty_ = 0;
    ExpeditionZoneName zoneName_ = ExpeditionZoneName::VacationDistrict;
};

}  // namespace game
