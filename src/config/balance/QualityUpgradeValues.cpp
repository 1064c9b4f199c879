/*
 * Ties the twenty numbers of an upgrade record to their members through one table of names and
 * member pointers. FromMembers fills a record from an array by walking this table, and Describe
 * registers the same entries with a schema, so both keep to a single order.
 */
#include "config/balance/QualityUpgradeValues.h"

namespace game {

namespace {

using Member = int QualityUpgradeValues::*;

struct NamedMember {
    const char* name;
    Member member;
};

#define CONFIG_NAMED(member)                   \
    NamedMember {                              \
#member, &QualityUpgradeValues::member \
    }
// The position in this table decides which array element a member receives: index 4 fills
// maxLevel. An entry left out would still compile, since std::array zero-fills the rest, and would
// leave a null name and a null member pointer at the end.
constexpr std::array<NamedMember, 20> kMembers{
    CONFIG_NAMED(baseAtk),
    CONFIG_NAMED(atkPerLevel),
    CONFIG_NAMED(baseHp),
    CONFIG_NAMED(hpPerLevel),
    CONFIG_NAMED(maxLevel),
    CONFIG_NAMED(atkPercentIncrease),
    CONFIG_NAMED(hpPercentIncrease),
    CONFIG_NAMED(fireRatePercentIncrease),
    CONFIG_NAMED(ultimateCooldownPercentDecrease),
    CONFIG_NAMED(harvestToolSpeedPercentIncrease),
    CONFIG_NAMED(movementSpeedPercentIncrease),
    CONFIG_NAMED(increasedExplosionArea),
    CONFIG_NAMED(increaseExplosionDamage),
    CONFIG_NAMED(increasedDroneDamage),
    CONFIG_NAMED(increasedDroneFireRate),
    CONFIG_NAMED(increasedDroneDuration),
    CONFIG_NAMED(increasedAdrenalineDuration),
    CONFIG_NAMED(increasedAdrenalinePower),
    CONFIG_NAMED(increasedDamage),
    CONFIG_NAMED(increasePlacedExplosiveDamage),
};
#undef CONFIG_NAMED

}  // namespace

QualityUpgradeValues QualityUpgradeValues::FromMembers(const std::array<int, 20>& values) {
    QualityUpgradeValues record;
    for (std::size_t i = 0; i < kMembers.size(); ++i) {
        record.*kMembers[i].member = values[i];
    }
    return record;
}

void QualityUpgradeValues::Describe(engine::Schema<QualityUpgradeValues>& schema) {
    for (const NamedMember& named : kMembers) {
        schema.Field(named.name, named.member);
    }
}

}  // namespace game
