#pragma once

#include "engine/format/TimeSpan.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/persistence/SaveData.h"
#include "foundation/contracts/persistence/SaveRecordType.h"

namespace game {

// Values set from the debug panel; local only. They survive only within one build.
class DebugSaveData final : public SaveData {
public:
    static constexpr int GAME_BUILD = 143;

    static const SaveRecordType& Type();
    const SaveRecordType& RecordType() const override;
    static void Describe(engine::Schema<DebugSaveData>& s);

    // A record of another build loses every switch and value but the clock offset.
    void OnLoad() override;

    int gameBuild = 0;
    bool instantResourceDestruction = false;
    bool displayLevelEvents = false;
    bool displaySpeedInfo = false;
    bool interstitialsOff = false;
    bool freeRewards = false;
    bool playerGodMode = false;
    bool enemyGodMode = false;
    bool isExpeditionAutoCompleteEnabled = false;
    bool isObjectiveCameraPanSkipEnabled = false;
    bool isCloudConnectionDisabled = false;
    // Added to the game clock.
    engine::TimeSpan debugTime;
    float movementSpeed = 0.0F;
    int raceEventIterationDuration = 0;
    int raceEventDuration = 0;
    int raceEventJoinAvailabilityDuration = 0;
    int raceEventMaxResources = 0;
};

}  // namespace game
