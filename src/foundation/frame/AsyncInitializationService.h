#pragma once

#include <vector>

#include "engine/di/Declarations.h"
#include "foundation/contracts/debug/IDiagnosisService.h"
#include "foundation/frame/AsyncInitializablePriority.h"
#include "foundation/frame/IAsyncInitializable.h"
#include "foundation/frame/IAsyncInitializationService.h"

namespace game {

// Runs the project's asynchronous initializations strictly one after another: by priority,
// and in binding order among equal priorities. A failing service ends the walk: it is logged
// with its name and the error goes on to the awaiting caller.
class AsyncInitializationService : public IAsyncInitializationService {
public:
    using Deps = engine::Deps<engine::All<IAsyncInitializable>,
                              engine::All<AsyncInitializablePriority>, IDiagnosisService>;
    using Contracts = engine::Contracts<IAsyncInitializationService>;

    struct AsyncInitializableInfo {
        IAsyncInitializable* AsyncInitializable;
        int Priority;
    };

    // Fails (std::invalid_argument) when the pairs give one service two different priorities.
    AsyncInitializationService(const std::vector<IAsyncInitializable*>& services,
                               const std::vector<AsyncInitializablePriority*>& priorities,
                               IDiagnosisService& diagnosisService);

    engine::Task<void> InitializeAsync() override;

    const std::vector<AsyncInitializableInfo>& AsyncInitializables() const {
        return asyncInitializables_;
    }

private:
    std::vector<AsyncInitializableInfo> asyncInitializables_;
    IDiagnosisService& diagnosisService_;
};

}  // namespace game
