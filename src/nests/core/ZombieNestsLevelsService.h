/*
 * Declares the rules for progress through the levels and areas of the mode. The completed lists
 * live in the save record and the sizes in the remote balance, so the object holds no progress of
 * its own and its answers follow a change in either at once. It calls the global progress service
 * to pay rewards, and that service does not call back.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "nests/IZombieNestsCoreFacade.h"

namespace game {

class IConfigsService;
class IInventory;
class IPlayerCalculatorFacade;
class IZombieNestsGasMasksService;

class ZombieNestsLevelsService final : public IZombieNestsLevels {
public:
    // Number of widget variants that CalculateAreaWidgetNumber cycles through; its results run
    // from 1 to this value.
    static constexpr int kAreaWidgetsCount = 3;

    using Deps = engine::Deps<IZombieNestsSaveService, IConfigsService, IZombieNestsCalculator,
                              IZombieNestsGlobalProgressService, IPlayerCalculatorFacade,
                              IZombieNestsGasMasksService, IInventory>;
    using Contracts = engine::Contracts<IZombieNestsLevels, IZombieNestsLevelsService>;

    ZombieNestsLevelsService(IZombieNestsSaveService& saves, IConfigsService& configsService,
                             IZombieNestsCalculator& calculator,
                             IZombieNestsGlobalProgressService& globalProgress,
                             IPlayerCalculatorFacade& playerCalculator,
                             IZombieNestsGasMasksService& gasMasks, IInventory& inventory)
        : saves_(saves),
          configsService_(configsService),
          calculator_(calculator),
          globalProgress_(globalProgress),
          playerCalculator_(playerCalculator),
          gasMasks_(gasMasks),
          inventory_(inventory) {}

    void CompleteLevel(int level) override;
    void CompleteArea(int area) override;
    // Depends on the completed lists being unchanged so far, as it pays from the next level on.
    void CollectTotalMutagenForArea() override;
    // At least 1 for an empty list, and past the total once the last level is completed.
    int GetLastUncompletedLevelNumber() override;
    int GetLastUncompletedAreaNumber() override;
    int GetMutagenForUncompletedArea(int area) override;
    int CalculateAreaWidgetNumber(int area) override;
    int GetAreaNestsCount() override;
    int GetTotalLevelsCount() override;
    // Returns 0 when no level qualifies, which cannot be mistaken for a level because those start
    // at 1.
    int GetLastLevelForAutoComplete(int level) override;
    bool CanCompleteArea(int area) override;
    bool IsLevelCompleted(int level) override;
    bool IsAreaLevelsCompleted(int area) override;
    bool IsLevelInCurrentArea(int level) override;
    bool IsAllLevelsCompleted() override;
    bool IsUncompletedLevelEnterAvailable() override;
    bool IsEnoughCombatPowerToEnter(int level) override;

private:
    // A remote count below 0 reads as 0, logged.
    int Count(int value, const char* name);
    // The calculator's requirement as a whole number, with halves going to the even neighbour.
    int RoundedRequirement(int level);

    IZombieNestsSaveService& saves_;
    IConfigsService& configsService_;
    IZombieNestsCalculator& calculator_;
    IZombieNestsGlobalProgressService& globalProgress_;
    IPlayerCalculatorFacade& playerCalculator_;
    IZombieNestsGasMasksService& gasMasks_;
    IInventory& inventory_;
    // Set at the first report about an unordered list and not cleared again.
    bool unorderedReported_ = false;
};

}  // namespace game
