/*
 * Adds one to the saved count of completed levels when the cinematic completes, loading and saving
 * the record within the same call.
 */
#include "minigames/driving/CompleteLevelAfterCarCinematic.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "minigames/driving/CarCinematicTrigger.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game {

void CompleteLevelAfterCarCinematic::Describe(engine::Schema<CompleteLevelAfterCarCinematic>& s) {
    s.Base<CarCinematicCompanion>();
}

void CompleteLevelAfterCarCinematic::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &CompleteLevelAfterCarCinematic::Construct);
}

void CompleteLevelAfterCarCinematic::Construct(ISaveDataService& saveDataService) {
    saveDataService_ = &saveDataService;
    // Comes after the service is stored, because OnCinematicCompleted uses the pointer without a
    // null check.
    Listen();
}

void CompleteLevelAfterCarCinematic::OnCinematicCompleted() {
    std::shared_ptr<GameSaveDataV2> progress = saveDataService_->LoadData<GameSaveDataV2>();
    // The step is relative: a saved 0 becomes 1, and a second call would make it 2.
    progress->completedLevel += 1;
    saveDataService_->SaveData(progress);
}

}  // namespace game
