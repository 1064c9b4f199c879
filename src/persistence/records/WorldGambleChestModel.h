#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/schema/Schema.h"
#include "foundation/utils/EnumInfo.h"
#include "persistence/records/NullableText.h"

namespace game {

// A gamble chest's colour. Saved by number.
enum class WorldGambleChestTypeId : int {
    Unknown = 0,
    Regular = 1,
    Green = 2,
    Blue = 3,
    Purple = 4,
    Orange = 5,
};

template <>
struct EnumInfo<WorldGambleChestTypeId> {
    static constexpr std::array<std::pair<WorldGambleChestTypeId, std::string_view>, 6> entries{{
        {WorldGambleChestTypeId::Unknown, "Unknown"},
        {WorldGambleChestTypeId::Regular, "Regular"},
        {WorldGambleChestTypeId::Green, "Green"},
        {WorldGambleChestTypeId::Blue, "Blue"},
        {WorldGambleChestTypeId::Purple, "Purple"},
        {WorldGambleChestTypeId::Orange, "Orange"},
    }};
};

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

    static void Describe(engine::Schema<WorldGambleChestModel>& s);

private:
    NullableText id_;
    float unlockDuration_ = 0.0F;
    std::int64_t startTimestamp_ = 0;
    WorldGambleChestTypeId rolledGambleChestTypeId_ = WorldGambleChestTypeId::Unknown;
    bool isRewardsDropped_ = false;
};

}  // namespace game
