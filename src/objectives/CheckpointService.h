#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/objectives/ICheckpointService.h"

namespace game {

class ISaveDataService;

// One-time progress flags of the whole game, kept in the main record's completedCheckpoints
// (exact, case-sensitive ids, each once). A new checkpoint saves the record at once; the
// service reads the record on every call and keeps nothing itself.
class CheckpointService final : public ICheckpointService {
public:
    using Deps = engine::Deps<ISaveDataService>;
    using Contracts = engine::Contracts<ICheckpointService>;

    explicit CheckpointService(ISaveDataService& saveDataService)
        : saveDataService_(saveDataService) {}

    engine::Event<const std::string&>& OnCheckpointCompleted() override {
        return checkpointCompleted_;
    }
    bool IsCheckpointCompleted(const std::string& id) override;
    // An empty id is logged and never completes.
    void CompleteCheckpoint(const std::string& id) override;

private:
    ISaveDataService& saveDataService_;
    engine::Event<const std::string&> checkpointCompleted_;
};

}  // namespace game
