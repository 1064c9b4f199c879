/*
 * Describes a chest's progress for saving, works out the time left until it unlocks and repairs
 * damaged values. The time left is derived from the stored start and duration at each call, so no
 * countdown has to be saved or updated.
 */
#include "persistence/records/WorldGambleChestModel.h"

#include <algorithm>
#include <cmath>

#include "foundation/utils/DateConversions.h"

namespace game {

void WorldGambleChestModel::Describe(engine::Schema<WorldGambleChestModel>& s) {
    using Model = WorldGambleChestModel;
    s.Field("ID", &Model::id_, engine::FieldFlag::SavedPrivate);
    s.Field("UnlockDuration", &Model::unlockDuration_, engine::FieldFlag::SavedPrivate);
    s.Field("StartTimestamp", &Model::startTimestamp_, engine::FieldFlag::SavedPrivate);
    s.Field("RolledGambleChestTypeId", &Model::rolledGambleChestTypeId_,
            engine::FieldFlag::SavedPrivate);
    s.Field("IsRewardsDropped", &Model::isRewardsDropped_, engine::FieldFlag::SavedPrivate);
}

int WorldGambleChestModel::CalculateSecondsLeft(engine::DateTime now) const {
    // Infinity would pass through max, so it is ruled out first. The result is at least 0, as
    // clamp below needs for its upper bound.
    const double duration =
        std::isfinite(unlockDuration_) ? std::max(0.0, static_cast<double>(unlockDuration_)) : 0.0;
    const std::int64_t start = std::max<std::int64_t>(startTimestamp_, 0);
    const double elapsed = std::max(0.0, (now - Extensions::ToDateTime(start)).TotalSeconds());
    const double remaining = std::clamp(duration - elapsed, 0.0, duration);
    // Part seconds are dropped: 3600 seconds started 100.5 seconds ago leave 3499.5, returned as
    // 3499. During the last second the result is already 0.
    return static_cast<int>(std::trunc(remaining));
}

bool WorldGambleChestModel::DropImpossibleValues() {
    bool changed = false;
    // NaN is not less than 0, so the sign test alone would let it through.
    if (!std::isfinite(unlockDuration_) || unlockDuration_ < 0.0F) {
        unlockDuration_ = 0.0F;
        changed = true;
    }
    if (startTimestamp_ < 0) {
        startTimestamp_ = 0;
        changed = true;
    }
    return changed;
}

}  // namespace game
