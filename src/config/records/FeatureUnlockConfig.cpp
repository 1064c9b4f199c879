/*
 * Binds feature unlock rules and their nested requirements to saved field names. The configuration
 * holds the conditions only; no progress is checked or stored here.
 */
#include "config/records/FeatureUnlockConfig.h"

namespace game {

void FeatureUnlockRequirement::Describe(engine::Schema<FeatureUnlockRequirement>& s) {
    using R = FeatureUnlockRequirement;
    s.Field("requirementTypeId", &R::requirementTypeId);
    s.Field("defaultBackgroundSprite", &R::defaultBackgroundSprite);
    s.Field("completedBackgroundSprite", &R::completedBackgroundSprite);
    s.Field("iconSprite", &R::iconSprite);
    s.Field("requirementText", &R::requirementText);
    // The fields from here on belong to particular requirement kinds but are described for every
    // requirement, so the type id must be consulted before one is used.
    s.Field("repairableBuildingType", &R::repairableBuildingType);
    s.Field("objectiveId", &R::objectiveId);
    s.Field("checkpoint", &R::checkpoint);
    s.Field("zoneId", &R::zoneId);
}

void FeatureUnlockConfig::Describe(engine::Schema<FeatureUnlockConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("typeId", &FeatureUnlockConfig::typeId);
    s.Field("widgetPrefab", &FeatureUnlockConfig::widgetPrefab);
    s.Field("unlockRequirements", &FeatureUnlockConfig::unlockRequirements);
}

}  // namespace game
