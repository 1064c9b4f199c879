/*
 * Describes the scavengers' save record and the timed upgrades inside it, and supplies the
 * record's type object. The static Type serves code that knows the class, while the virtual
 * RecordType gives the same object through a SaveData reference.
 */
#include "persistence/records/ScavengersSaveData.h"

#include "foundation/contracts/persistence/SaveRecordTypeOf.h"

namespace game {

void ScavengersUpgradeInProgressData::Describe(engine::Schema<ScavengersUpgradeInProgressData>& s) {
    using R = ScavengersUpgradeInProgressData;
    // The four members are private; this static method can still name them because it belongs to
    // the class.
    constexpr engine::FieldFlag saved = engine::FieldFlag::SavedPrivate;
    s.Field("StartTimeUnix", &R::startTimeUnix_, saved);
    s.Field("DurationInSeconds", &R::durationInSeconds_, saved);
    s.Field("LevelIndex", &R::levelIndex_, saved);
    s.Field("UpgradeIndex", &R::upgradeIndex_, saved);
}

const SaveRecordType& ScavengersSaveData::Type() {
    // Built on the first call and kept until the program ends, so each call returns the same
    // object and the reference stays valid.
    static const SaveRecordTypeOf<ScavengersSaveData> type("ScavengersSaveData");
    return type;
}

void ScavengersSaveData::Describe(engine::Schema<ScavengersSaveData>& s) {
    using R = ScavengersSaveData;
    s.Field("currentLevelIndex", &R::currentLevelIndex);
    s.Field("currentUpgradeIndex", &R::currentUpgradeIndex);
    s.Field("levelUpgradeInProgressData", &R::levelUpgradeInProgressData);
    s.Field("isScavengeInProgress", &R::isScavengeInProgress);
    s.Field("scavengeStartTimeUnix", &R::scavengeStartTimeUnix);
    s.Field("scavengeDuration", &R::scavengeDuration);
    s.Field("scavengeFocusedResourceKey", &R::scavengeFocusedResourceKey);
    s.Field("resourcesToClaim", &R::resourcesToClaim);
    // Each piece is written through Equipment's own description, which leaves out its
    // configuration and token.
    s.Field("equipmentToClaim", &R::equipmentToClaim);
    s.Field("scavengersMeetCinematicShowed", &R::scavengersMeetCinematicShowed);
    s.Field("lastIdleLootClaimTimeUnix", &R::lastIdleLootClaimTimeUnix);
}

const SaveRecordType& ScavengersSaveData::RecordType() const {
    return Type();
}

}  // namespace game
