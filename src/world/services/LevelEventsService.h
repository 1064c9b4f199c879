#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/platform/ILevelEventsService.h"

namespace game {

class ISaveDataService;
class IVantrelWrapper;

// The current level is the first of the progress record's level events not completed yet,
// read from the record on every call, so a level event completed in between counts at once.
class LevelEventsService final : public ILevelEventsService {
public:
    using Deps = engine::Deps<ISaveDataService, IVantrelWrapper>;
    using Contracts = engine::Contracts<ILevelEventsService>;

    LevelEventsService(ISaveDataService& saveDataService, IVantrelWrapper& vantrel);

    // Reports the current level's start to the maker's SDK, as every level load does.
    void SendCurrentLevelEventStart() override;
    int GetCurrentEventLevelIndex() override;
    bool IsLevelEventCompleted(int eventIndex) override;

private:
    ISaveDataService& saveDataService_;
    IVantrelWrapper& vantrel_;
};

}  // namespace game
