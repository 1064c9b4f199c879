/*
 * Builds the records of resource and equipment movements and the key under which they are merged.
 * The two Of overloads reduce a resource or a piece of equipment to five texts, the constructor
 * joins that identity with zone, source and amounts, and Sum folds a later record into an earlier
 * one. Equality and MovementKeyHash both cover the same five texts, as a hashed container
 * requires.
 */
#include "platform/analytics/ResourceMovementAnalyticsData.h"

#include <functional>
#include <utility>

#include "config/records/EquipmentConfigs.h"
#include "config/records/ItemType.h"
#include "engine/schema/MemberField.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/Resource.h"

namespace game::analytics {
namespace {

// Anything other than Outcome is named "Income".
std::string DirectionName(analytics::ResourceMovementType direction) {
    return direction == ResourceMovementType::Outcome ? "Outcome" : "Income";
}

}  // namespace

// The parameter type is written with its namespace because the struct's own ResourceMovementType
// text member hides the enum in this scope.
MovementResourceAnalyticsData MovementResourceAnalyticsData::Of(
    const Resource& resource, analytics::ResourceMovementType direction) {
    const QualityGrade quality = resource.Quality();
    return {dynamic_cast<const Token*>(&resource) != nullptr ? "Token" : "Resource", resource.Key(),
            EnumText(quality.quality), EnumText(quality.grade), DirectionName(direction)};
}

MovementResourceAnalyticsData MovementResourceAnalyticsData::Of(
    const Equipment& equipment, analytics::ResourceMovementType direction) {
    const EquipmentConfig* config = equipment.Config();
    // A piece without a configuration still gets a record: its type becomes "Unknown" and its key
    // falls back to the stored configId.
    return {config != nullptr ? EnumText(config->GetType()) : "Unknown",
            config != nullptr ? config->name : equipment.configId.value_or(""),
            EnumText(equipment.quality.quality), EnumText(equipment.quality.grade),
            DirectionName(direction)};
}

void MovementResourceAnalyticsData::Describe(
    engine::Schema<MovementResourceAnalyticsData>& schema) {
    CONFIG_MEMBER(schema, MovementResourceAnalyticsData, Type);
    CONFIG_MEMBER(schema, MovementResourceAnalyticsData, Key);
    CONFIG_MEMBER(schema, MovementResourceAnalyticsData, Quality);
    CONFIG_MEMBER(schema, MovementResourceAnalyticsData, Grade);
    CONFIG_MEMBER(schema, MovementResourceAnalyticsData, ResourceMovementType);
}

// Multiplying by 31 before each addition makes the order of the texts count, so swapping quality
// and grade normally changes the hash. Overflow wraps harmlessly, since size_t is unsigned. A text
// added to the struct belongs here too, or keys differing only in it will collide.
std::size_t MovementKeyHash::operator()(const MovementResourceAnalyticsData& key) const {
    std::size_t hash = 0;
    for (const std::string* text :
         {&key.Type, &key.Key, &key.Quality, &key.Grade, &key.ResourceMovementType}) {
        hash = hash * 31 + std::hash<std::string>{}(*text);
    }
    return hash;
}

// Members are initialized in the order of their declaration, and this depends on it: the direction
// is copied before identity is moved from, and ResourceClass reads the member that received it,
// not the emptied parameter.
ResourceMovementAnalyticsData::ResourceMovementAnalyticsData(MapType mapType,
                                                             MovementIdentity identity,
                                                             std::string source, int amount,
                                                             int totalAmount)
    : ZoneName(ZoneNameOf(mapType)),
      ResourceMovementType(identity.ResourceMovementType),
      MovementResourceAnalyticsData(std::move(identity)),
      ResourceClass(MovementResourceAnalyticsData.Type),
      Source(std::move(source)),
      Amount(amount),
      TotalAmount(totalAmount) {
    // Set in the body because gameMode belongs to the base class. Every map other than Expedition
    // counts as "Story".
    gameMode = mapType == MapType::Expedition ? "Expedition" : "Story";
}

// Only Amount is added. With amounts 3 and 2 and totals 10 and 12, the result has amount 5 and
// total 10, along with this record's source and zone.
ResourceMovementAnalyticsData ResourceMovementAnalyticsData::Sum(
    const ResourceMovementAnalyticsData& other) const {
    ResourceMovementAnalyticsData sum = *this;
    sum.Amount = Amount + other.Amount;
    return sum;
}

void ResourceMovementAnalyticsData::Describe(
    engine::Schema<ResourceMovementAnalyticsData>& schema) {
    schema.Base<BaseAnalyticsData>();
    CONFIG_MEMBER(schema, ResourceMovementAnalyticsData, ZoneName);
    CONFIG_MEMBER(schema, ResourceMovementAnalyticsData, ResourceMovementType);
    CONFIG_MEMBER(schema, ResourceMovementAnalyticsData, MovementResourceAnalyticsData);
    CONFIG_MEMBER(schema, ResourceMovementAnalyticsData, ResourceClass);
    CONFIG_MEMBER(schema, ResourceMovementAnalyticsData, Source);
    CONFIG_MEMBER(schema, ResourceMovementAnalyticsData, Amount);
    CONFIG_MEMBER(schema, ResourceMovementAnalyticsData, TotalAmount);
}

std::string ZoneNameOf(MapType mapType) {
    const auto name = EnumName(mapType);
    return name ? std::string(*name) : std::string("Unknown");
}

}  // namespace game::analytics
