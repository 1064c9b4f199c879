#pragma once

#include <vector>

#include "engine/schema/Schema.h"
#include "foundation/contracts/persistence/SaveData.h"
#include "foundation/contracts/persistence/SaveRecordType.h"
#include "persistence/records/NullableText.h"

namespace game {

struct CarLevelObjectiveData {
    // A saved date text; absent or empty while not started.
    NullableText startTime;
    int durationInSeconds = 0;
    bool isClaimed = false;

    static void Describe(engine::Schema<CarLevelObjectiveData>& s);
};

struct CarLevelData {
    std::vector<CarLevelObjectiveData> carLevelObjectiveData;

    static void Describe(engine::Schema<CarLevelData>& s);
};

class GarageSaveData final : public SaveData {
public:
    static const SaveRecordType& Type();
    const SaveRecordType& RecordType() const override;
    static void Describe(engine::Schema<GarageSaveData>& s);

    int carCurrentLevel = 0;
    int carCurrentVisuals = 0;
    // Entry i holds the progress of car level i; grows lazily.
    std::vector<CarLevelData> carLevelData;
};

}  // namespace game
