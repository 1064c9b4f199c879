/*
 * Ties a checkpoint id chosen in the scene to the checkpoint service. Completion and queries are
 * both forwarded with that id and no result is kept here, so components sharing an id share its
 * state. Construct must run before either call, as both use the pointer it stores.
 */
#include "objectives/Checkpoint.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/objectives/ICheckpointService.h"

namespace game {

void CheckpointDropdown::Describe(engine::Schema<CheckpointDropdown>& s) {
    s.Field("cachedValue", &CheckpointDropdown::cachedValue);
    s.Field("cachedVariableName", &CheckpointDropdown::cachedVariableName);
}

void Checkpoint::Describe(engine::Schema<Checkpoint>& s) {
    s.Field("id", &Checkpoint::id);
}

void Checkpoint::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &Checkpoint::Construct);
}

void Checkpoint::Construct(ICheckpointService& checkpointService) {
    checkpointService_ = &checkpointService;
}

void Checkpoint::Complete() {
    checkpointService_->CompleteCheckpoint(id.Value());
}

bool Checkpoint::IsCompleted() {
    return checkpointService_->IsCheckpointCompleted(id.Value());
}

}  // namespace game
