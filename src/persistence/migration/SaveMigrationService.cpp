/*
 * Runs the save migrations as one pass over the player's records. Migrate opens a write group on
 * the save files, asks CreateSteps for a new list of steps, runs them from front to back and
 * closes the group. The position in that list is the only ordering the steps get here, so a change
 * to it is a change in behaviour. The list belongs to the loop, so the steps are destroyed before
 * the group is closed.
 */
#include "persistence/migration/SaveMigrationService.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/di/TypeName.h"
#include "persistence/migration/BossAndMerchantDatasMigrationStep.h"
#include "persistence/migration/CampHubRadioUpgradeConflictMigrationStep.h"
#include "persistence/migration/CarryFirstTradeToTraderUnlockMigrationStep.h"
#include "persistence/migration/ConvertChallengesToV2MigrationStep.h"
#include "persistence/migration/ConvertGameSaveDataToV2MigrationStep.h"
#include "persistence/migration/ConvertInventoryDataMigrationStep.h"
#include "persistence/migration/ConvertRandomScrapResourceIntoRealRandomScrapMigrationStep.h"
#include "persistence/migration/ConvertResourceConversionActionDataToConverterDataMigrationStep.h"
#include "persistence/migration/ConvertTradesDataMigrationStep.h"
#include "persistence/migration/CopyCampHubMapDataToAirportMapDataMigrationStep.h"
#include "persistence/migration/FillMissingMapDataMigrationStep.h"
#include "persistence/migration/FixScissorsLiftsInMultipleMapDataMigrationStep.h"
#include "persistence/migration/LostMutagenRestoreStep.h"
#include "persistence/migration/MarkConverterUsedOnObjectiveCompleteStep.h"
#include "persistence/migration/RemoveOldCombatPowerOfferFromPurchaseDataMigrationStep.h"
#include "persistence/migration/TutorialZoneFirstStoryLevelMigrationStep.h"
#include "persistence/save/SaveFileUtility.h"

namespace game {

std::vector<std::unique_ptr<IMigrationStep>> SaveMigrationService::CreateSteps() {
    std::vector<std::unique_ptr<IMigrationStep>> steps;
    // The conversions of whole records come first: any load of the newer record writes a
    // new-game one, after which its legacy document would never be converted.
    steps.push_back(stepFactory_.Create<BossAndMerchantDatasMigrationStep>());
    steps.push_back(stepFactory_.Create<ConvertChallengesToV2MigrationStep>());
    steps.push_back(stepFactory_.Create<ConvertGameSaveDataToV2MigrationStep>());
    steps.push_back(stepFactory_.Create<ConvertInventoryDataMigrationStep>());
    steps.push_back(stepFactory_.Create<ConvertTradesDataMigrationStep>());
    steps.push_back(stepFactory_.Create<CopyCampHubMapDataToAirportMapDataMigrationStep>());
    steps.push_back(stepFactory_.Create<FillMissingMapDataMigrationStep>());
    steps.push_back(stepFactory_.Create<FixScissorsLiftsInMultipleMapDataMigrationStep>());
    // Works on ShopSaveData and returns at once while that record is absent, so it has to stay
    // behind any step that creates the record from older data; otherwise the retired offer would
    // survive this run.
    steps.push_back(stepFactory_.Create<RemoveOldCombatPowerOfferFromPurchaseDataMigrationStep>());
    steps.push_back(stepFactory_.Create<CampHubRadioUpgradeConflictMigrationStep>());
    steps.push_back(
        stepFactory_.Create<ConvertRandomScrapResourceIntoRealRandomScrapMigrationStep>());
    steps.push_back(
        stepFactory_.Create<ConvertResourceConversionActionDataToConverterDataMigrationStep>());
    steps.push_back(stepFactory_.Create<LostMutagenRestoreStep>());
    steps.push_back(stepFactory_.Create<MarkConverterUsedOnObjectiveCompleteStep>());
    steps.push_back(stepFactory_.Create<CarryFirstTradeToTraderUnlockMigrationStep>());
    // Loads GameSaveDataV2 without asking first whether it exists, so it belongs after the
    // conversions, for the reason given at the top of the list.
    steps.push_back(stepFactory_.Create<TutorialZoneFirstStoryLevelMigrationStep>());
    return steps;
}

void SaveMigrationService::Migrate() {
    game::SaveFileUtility& files = saveDataService_.SaveFileUtility();
    // Opened before the steps are even constructed, so that whatever they write falls inside the
    // group.
    files.BeginGroup();
    for (const auto& step : CreateSteps()) {
        // The try sits inside the loop: around it, one throwing step would also drop all the steps
        // after it.
        try {
            step->Migrate();
        } catch (const std::exception& error) {
            engine::log::Error("[SaveMigrationService] " + engine::ShortTypeNameOf(*step) +
                               " failed: " + error.what());
        }
    }
    // Reached after failed steps too, since their exceptions end in the catch above.
    files.EndGroup().Ok();  // a failure is logged there
}

}  // namespace game
