#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "config/records/WorldGambleChestTypeId.h"
#include "engine/format/DateTime.h"
#include "engine/schema/Schema.h"
#include "persistence/records/NullableText.h"

namespace game {

// Progress of one gamble chest; its five accessors are the saved members.
class WorldGambleChestModel {
public:
    WorldGambleChestModel() = default;
    explicit WorldGambleChestModel(std::string id) : id_(std::move(id)) {}

    const NullableText& ID() const { return id_; }
    float UnlockDuration() const { return unlockDuration_; }
    std::int64_t StartTimestamp() const { return startTimestamp_; }
    WorldGambleChestTypeId RolledGambleChestTypeId() const { return rolledGambleChestTypeId_; }
    bool IsRewardsDropped() const { return isRewardsDropped_; }

    void SetRolledChest(WorldGambleChestTypeId typeId) { rolledGambleChestTypeId_ = typeId; }
    void SetupDurations(float unlockDuration, std::int64_t startTimestamp) {
        unlockDuration_ = unlockDuration;
        startTimestamp_ = startTimestamp;
    }
    void SetRewardsDropped(bool dropped) { isRewardsDropped_ = dropped; }
    // Whole seconds of the unlock left at now, within [0, UnlockDuration]: a start after now
    // counts as now, a negative start or duration as 0.
    int CalculateSecondsLeft(engine::DateTime now) const;
    // Values no chest can hold, as a damaged save may give them, read as none: a negative or
    // non-finite duration and a negative start become 0. True when something changed.
    bool DropImpossibleValues();

    static void Describe(engine::Schema<WorldGambleChestModel>& s);

private:
    NullableText id_;
    float unlockDuration_ = 0.0F;
    std::int64_t startTimestamp_ = 0;
    WorldGambleChestTypeId rolledGambleChestTypeId_ = WorldGambleChestTypeId::Unknown;
    bool isRewardsDropped_ = false;
};

}  // namespace game
