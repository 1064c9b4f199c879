#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/schema/Schema.h"
#include "foundation/contracts/world/MapType.h"
#include "platform/analytics/AnalyticsRecords.h"

namespace game {
class Resource;
struct Equipment;
}  // namespace game

namespace game::analytics {

enum class ResourceMovementType { Income = 0, Outcome = 1 };

// What moved and which way: the batching key. A resource is "Resource" or "Token" by kind; a
// piece of equipment is its item type, keyed by its configuration's name.
struct MovementResourceAnalyticsData {
    std::string Type;
    std::string Key;
    std::string Quality;
    std::string Grade;
    std::string ResourceMovementType;

    static MovementResourceAnalyticsData Of(const Resource& resource,
                                            analytics::ResourceMovementType direction);
    static MovementResourceAnalyticsData Of(const Equipment& equipment,
                                            analytics::ResourceMovementType direction);

    friend bool operator==(const MovementResourceAnalyticsData&,
                           const MovementResourceAnalyticsData&) = default;
    static void Describe(engine::Schema<MovementResourceAnalyticsData>& schema);
};

using MovementIdentity = MovementResourceAnalyticsData;

struct MovementKeyHash {
    std::size_t operator()(const MovementResourceAnalyticsData& key) const;
};

// The "resource_movement" record: one identity's gains or spends, summed while batched; the
// first request's source and total stay.
struct ResourceMovementAnalyticsData : BaseAnalyticsData {
    std::string ZoneName;
    std::string ResourceMovementType;
    MovementIdentity MovementResourceAnalyticsData;
    std::string ResourceClass;
    std::string Source;
    int Amount = 0;
    int TotalAmount = 0;

    ResourceMovementAnalyticsData() = default;
    ResourceMovementAnalyticsData(MapType mapType, MovementIdentity identity, std::string source,
                                  int amount, int totalAmount);

    const MovementIdentity& Key() const { return MovementResourceAnalyticsData; }
    // A copy with both amounts added.
    ResourceMovementAnalyticsData Sum(const ResourceMovementAnalyticsData& other) const;

    static void Describe(engine::Schema<ResourceMovementAnalyticsData>& schema);
};

// The name of the map for the events' zone keys; "Unknown" for a value outside the list.
std::string ZoneNameOf(MapType mapType);

}  // namespace game::analytics
