#pragma once

#include "engine/schema/Schema.h"
#include "minigames/driving/CarCinematicCompanion.h"

namespace game {

class ISaveDataService;

// Counts the drive as a completed opening level and saves at once, so a run killed before the
// next save does not replay the drive.
class CompleteLevelAfterCarCinematic : public CarCinematicCompanion {
public:
    static void Describe(engine::Schema<CompleteLevelAfterCarCinematic>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(ISaveDataService& saveDataService);

protected:
    void OnCinematicCompleted() override;

private:
    ISaveDataService* saveDataService_ = nullptr;
};

}  // namespace game
