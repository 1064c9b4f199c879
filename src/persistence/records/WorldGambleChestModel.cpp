#include "persistence/records/WorldGambleChestModel.h"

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

}  // namespace game
