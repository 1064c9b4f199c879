/*
 * Answers each start at once or later, as the current answer setting tells. FinishPending ends the
 * starts that were left waiting.
 */
#include "persistence/starter/OnlineServicesStandIn.h"

#include <stdexcept>
#include <utility>

namespace game {
namespace {

std::exception_ptr StartFailure() {
    return std::make_exception_ptr(std::runtime_error("Online services failed to start"));
}

}  // namespace

engine::Task<void> OnlineServicesStandIn::Initialize(OnlineServicesOptions options) {
    environments_.push_back(std::move(options.environmentName));
    engine::TaskCompletionSource<> start;
    switch (answer_) {
        case Answer::Success:
            start.TrySetResult();
            break;
        case Answer::Failure:
            start.TrySetException(StartFailure());
            break;
        case Answer::Pending:
            // The stored copy is the handle by which FinishPending later ends the task returned
            // below.
            pending_.push_back(start);
            break;
    }
    return start.GetTask();
}

void OnlineServicesStandIn::FinishPending(bool succeeded) {
    // The list is emptied before a start ends, so a start made by resumed code joins the new list
    // and is not touched by this loop.
    for (engine::TaskCompletionSource<>& start : std::exchange(pending_, {})) {
        if (succeeded) {
            start.TrySetResult();
        } else {
            start.TrySetException(StartFailure());
        }
    }
}

}  // namespace game
