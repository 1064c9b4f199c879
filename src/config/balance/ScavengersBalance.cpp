/*
 * Registers the scavenging settings and their weight rows with the schema. It holds no values of
 * its own: the defaults are the member initializers of the two types, and a member is known to the
 * schema only through its line here.
 */
#include "config/balance/ScavengersBalance.h"

#include "engine/schema/MemberField.h"

namespace game {

void ResourceWeight::Describe(engine::Schema<ResourceWeight>& schema) {
    CONFIG_MEMBER(schema, ResourceWeight, resourceKey);
    CONFIG_MEMBER(schema, ResourceWeight, weight);
}

void ScavengersBalance::Describe(engine::Schema<ScavengersBalance>& schema) {
    CONFIG_MEMBER(schema, ScavengersBalance, mainCoinCoef);
    CONFIG_MEMBER(schema, ScavengersBalance, secondaryCoinCoef);
    CONFIG_MEMBER(schema, ScavengersBalance, perkBoosterCoef);
    CONFIG_MEMBER(schema, ScavengersBalance, perkBoosterCoef2);
    CONFIG_MEMBER(schema, ScavengersBalance, scrapRewardAmount);
    CONFIG_MEMBER(schema, ScavengersBalance, equipmentPieces);
    CONFIG_MEMBER(schema, ScavengersBalance, gasRequirement);
    CONFIG_MEMBER(schema, ScavengersBalance, resourcePowerBase);
    CONFIG_MEMBER(schema, ScavengersBalance, resourceCoef);
    CONFIG_MEMBER(schema, ScavengersBalance, scavengeDuration);
    CONFIG_MEMBER(schema, ScavengersBalance, resourceRewardRandomnessCoef);
    CONFIG_MEMBER(schema, ScavengersBalance, maxIdleExplorationTimeInSeconds);
    CONFIG_MEMBER(schema, ScavengersBalance, scrapGainPerMaxHours);
    CONFIG_MEMBER(schema, ScavengersBalance, maxIdleScrapReward);
    CONFIG_MEMBER(schema, ScavengersBalance, minSecondsToClaimIdleRewards);
    // The elements of this vector are ResourceWeight records, which have their own Describe above.
    // A field added to ResourceWeight therefore has to be registered there and not in this list.
    CONFIG_MEMBER(schema, ScavengersBalance, resourceWeights);
}

}  // namespace game
