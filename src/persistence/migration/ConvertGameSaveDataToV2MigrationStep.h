#pragma once

#include <memory>

#include "engine/di/Declarations.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/migration/IMigrationStep.h"

namespace game {

class GameSaveData;
class GameSaveDataV2;

// Converts the first main record, whose world state was the tutorial zone's. A second main
// record stored beside it (one a load made before this ran) keeps what it holds and gains the
// old record's progress. The old document goes only once its content is stored; one that
// cannot be read or stored stays, and the step throws naming it.
class ConvertGameSaveDataToV2MigrationStep final : public IMigrationStep {
public:
    using Deps = engine::Deps<ISaveDataService>;

    explicit ConvertGameSaveDataToV2MigrationStep(ISaveDataService& saveDataService)
        : saveDataService_(saveDataService) {}

    void Migrate() override;

private:
    std::shared_ptr<GameSaveData> ReadOld();
    void AddToStored(const GameSaveData& old, const GameSaveDataV2& converted);
    void Store(std::shared_ptr<SaveData> record);

    ISaveDataService& saveDataService_;
};

}  // namespace game
