#pragma once

#include <string>
#include <vector>

#include "engine/di/Declarations.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "persistence/starter/IOnlineServices.h"

namespace game {

// The platform where the vendor's online services do not exist: a start records its
// environment name and ends as it is set to, or waits until the test finishes it.
class OnlineServicesStandIn final : public IOnlineServices {
public:
    using Contracts = engine::Contracts<IOnlineServices>;

    enum class Answer { Success, Failure, Pending };

    void SetAnswer(Answer answer) { answer_ = answer; }
    // Ends every pending start.
    void FinishPending(bool succeeded);
    const std::vector<std::string>& StartedEnvironments() const { return environments_; }

    engine::Task<void> Initialize(OnlineServicesOptions options) override;

private:
    Answer answer_ = Answer::Success;
    std::vector<std::string> environments_;
    std::vector<engine::TaskCompletionSource<>> pending_;
};

}  // namespace game
