#pragma once

#include "engine/schema/Schema.h"
#include "foundation/contracts/persistence/QualityTypeId.h"
#include "foundation/contracts/persistence/SaveData.h"
#include "foundation/contracts/persistence/SaveRecordType.h"

namespace game {

// Device settings; local only, never part of a save pass or an upload.
class SettingsSaveData final : public SaveData {
public:
    static const SaveRecordType& Type();
    const SaveRecordType& RecordType() const override;
    static void Describe(engine::Schema<SettingsSaveData>& s);

    bool effectsEnabled = true;
    bool musicEnabled = true;
    bool hapticsEnabled = true;
    bool firstLaunchDone = false;
    // Starts account linking at the next start-up synchronisation.
    bool loginUser = false;
    // Frames per second; 0 is left out of the document and so reads back as 60.
    int targetFramerate = 60;
    QualityTypeId qualityType = QualityTypeId::Default;
};

}  // namespace game
