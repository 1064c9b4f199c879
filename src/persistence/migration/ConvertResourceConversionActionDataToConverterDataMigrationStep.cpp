/*
 * Rebuilds running jobs in the main record as ConverterData entries, from two older lists:
 * conversion jobs tied to buildings and production jobs tied to producer ids. Each list has a
 * fixed table that links its ids to converter identifiers, and the matching config supplies the
 * identifier that is stored. Both lists are emptied once read, then the flag is set and the record
 * saved.
 */
#include "persistence/migration/ConvertResourceConversionActionDataToConverterDataMigrationStep.h"

#include <algorithm>
#include <array>
#include <string>

#include "config/records/DatabaseConfig.h"
#include "foundation/logging/Log.h"
#include "foundation/utils/TimeHelper.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game {
namespace {

// Ties one converter identifier to the buildings whose jobs count as its own.
struct ConverterBuildings {
    const char* identifier;
    std::array<const char*, 2> buildingIds;  // in order of preference; nullptr for none
};

constexpr std::array<ConverterBuildings, 3> CONVERTERS{{
    {"Wood", {"0d587ce4-4f27-4413-902d-23aa9700e98f", "364e2036-b720-4a9d-a488-304fff5991ab"}},
    {"Metal", {"bde55c30-4381-482c-8ddd-4e493fb81049", "9c23e0cb-d89d-48bb-8429-b1e37dca6a19"}},
    {"Electronic parts", {"0d74cb08-f40f-4fdd-b897-19e842f9c7e1", nullptr}},
}};

struct Producer {
    const char* identifier;
    const char* producerId;
};

constexpr std::array<Producer, 2> PRODUCERS{{
    {"CrudeOil", "c810b7f7-0419-4ee1-a544-7f820d5e790f"},
    {"Gas", "52a93399-b2c1-4ea7-bdf0-6ffcc6881db1"},
}};

// A null start time goes to the parser as empty text, so a job without one is still converted.
std::int64_t StartUnix(const NullableText& startTime) {
    return Helper::Time().GetParsedDateTime(startTime.value_or("")).ToUnixSeconds();
}

// Finds the job to carry over for one converter, or null. Building order beats list order: if the
// job at the second Wood building is listed before the job at the first, the first building's job
// is still returned. The pointer leads into `jobs` and is valid only until that list changes.
const ResourceConversionActionData* JobOf(const std::vector<ResourceConversionActionData>& jobs,
                                          const ConverterBuildings& converter) {
    for (const char* buildingId : converter.buildingIds) {
        if (buildingId == nullptr) {
            continue;
        }
        // Jobs without actionData never match, which lets Migrate read the start time of a
        // returned job without a test of its own.
        const auto found = std::find_if(jobs.begin(), jobs.end(), [buildingId](const auto& job) {
            return job.actionData && job.actionData->buildingId == buildingId;
        });
        if (found != jobs.end()) {
            return &*found;
        }
    }
    return nullptr;
}

ConverterData Converter(const ConverterConfig& config, int amount, std::int64_t startTimeUnix) {
    ConverterData converter;
    converter.identifier = config.Identifier();
    converter.amount = amount;
    converter.startTimeUnix = startTimeUnix;
    return converter;
}

}  // namespace

void ConvertResourceConversionActionDataToConverterDataMigrationStep::Migrate() {
    const auto main = saveDataService_.LoadData<GameSaveDataV2>();
    const auto database = configs_.Database();
    // Jobs found in the old list are converted even when the flag is already set. With the flag
    // set and both lists empty, a run adds no converter but still saves and logs.
    if (!main->convertersConverted || !main->resourceConversionData.empty()) {
        for (const ConverterBuildings& converter : CONVERTERS) {
            const ConverterConfig* config = database->GetConverterConfig(converter.identifier);
            if (config == nullptr) {
                continue;
            }
            if (const auto* job = JobOf(main->resourceConversionData, converter)) {
                main->convertersData.push_back(
                    Converter(*config, job->amount, StartUnix(job->actionData->startTime)));
            }
        }
        // Cleared only after the loop, since JobOf returns pointers into this list. Emptying it
        // also keeps the same jobs from being added again on the next run.
        main->resourceConversionData.clear();
    }
    if (!main->convertersConverted || !main->produceInProgress.empty()) {
        for (const Producer& producer : PRODUCERS) {
            const ConverterConfig* config = database->GetConverterConfig(producer.identifier);
            if (config == nullptr) {
                continue;
            }
            const auto found = std::find_if(
                main->produceInProgress.begin(), main->produceInProgress.end(),
                [&producer](const ProduceData& job) { return job.id == producer.producerId; });
            if (found != main->produceInProgress.end()) {
                // ProduceData jobs are matched by their own id rather than by building, and are
                // carried over with amount 0 and their start time.
                main->convertersData.push_back(Converter(*config, 0, StartUnix(found->startTime)));
            }
        }
        main->produceInProgress.clear();
    }
    main->convertersConverted = true;
    saveDataService_.SaveData(main);
    Log::Migration("Converted Resource Conversion Action Data to Converter Data");
}

}  // namespace game
