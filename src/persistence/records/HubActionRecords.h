#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/schema/Schema.h"
#include "persistence/records/NullableText.h"
#include "persistence/records/ResourceInfo.h"

namespace game {

// A timed action of one building or object. Start times are saved date texts.
struct ActionData {
    NullableText buildingId;
    NullableText startTime;
    bool isCompleted = false;

    friend bool operator==(const ActionData& a, const ActionData& b) {
        return a.buildingId == b.buildingId && a.isCompleted == b.isCompleted &&
               a.startTime == b.startTime;
    }
    static void Describe(engine::Schema<ActionData>& s);
};

// A scene producer's running job. The producer id takes no part in equality.
struct ProduceData {
    NullableText id;
    std::optional<std::vector<std::string>> produceResourcesKeys;
    NullableText startTime;

    friend bool operator==(const ProduceData& a, const ProduceData& b) {
        return a.startTime == b.startTime && a.produceResourcesKeys == b.produceResourcesKeys;
    }
    static void Describe(engine::Schema<ProduceData>& s);
};

// Repair state of one building; compared by identity.
struct RepairableBuildingData {
    NullableText buildingId;
    std::optional<ActionData> actionData;
    bool isInProgress = false;
    std::vector<ResourceInfo> placedResources;

    static void Describe(engine::Schema<RepairableBuildingData>& s);
};

// A converter job of older versions.
struct ResourceConversionActionData {
    NullableText convertResourceKey;
    int amount = 0;
    std::optional<ActionData> actionData;

    friend bool operator==(const ResourceConversionActionData& a,
                           const ResourceConversionActionData& b) {
        return a.convertResourceKey == b.convertResourceKey && a.amount == b.amount &&
               a.actionData == b.actionData;
    }
    static void Describe(engine::Schema<ResourceConversionActionData>& s);
};

// A timed upgrade of one weapon; compared by identity.
struct WeaponActionData {
    NullableText weaponId;
    std::optional<ActionData> actionData;

    static void Describe(engine::Schema<WeaponActionData>& s);
};

}  // namespace game
