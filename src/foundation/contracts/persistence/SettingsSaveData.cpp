/*
 * Gives the device settings record its document key and the list of fields that are written and
 * read back, with no OnLoad step of its own.
 */
#include "foundation/contracts/persistence/SettingsSaveData.h"

#include "foundation/contracts/persistence/SaveRecordTypeOf.h"

namespace game {

const SaveRecordType& SettingsSaveData::Type() {
    static const SaveRecordTypeOf<SettingsSaveData> type("SettingsSaveData");
    return type;
}

void SettingsSaveData::Describe(engine::Schema<SettingsSaveData>& s) {
    s.Field("effectsEnabled", &SettingsSaveData::effectsEnabled);
    s.Field("musicEnabled", &SettingsSaveData::musicEnabled);
    s.Field("hapticsEnabled", &SettingsSaveData::hapticsEnabled);
    s.Field("firstLaunchDone", &SettingsSaveData::firstLaunchDone);
    s.Field("loginUser", &SettingsSaveData::loginUser);
    s.Field("targetFramerate", &SettingsSaveData::targetFramerate);
    s.Field("qualityType", &SettingsSaveData::qualityType);
}

// Lets code that holds only a SaveData reference reach the same type object that Type() returns.
const SaveRecordType& SettingsSaveData::RecordType() const {
    return Type();
}

}  // namespace game
