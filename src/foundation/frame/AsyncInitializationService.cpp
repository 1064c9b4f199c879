/*
 * Gives each service its priority at construction, then awaits the services one by one in sorted
 * order. Each run sits inside a diagnosis block; an exception is held until that block has closed,
 * then logged and rethrown, which skips the services still left.
 */
#include "foundation/frame/AsyncInitializationService.h"

#include <algorithm>
#include <exception>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/di/TypeName.h"

namespace game {
namespace {

int PriorityOf(const IAsyncInitializable& service,
               const std::vector<AsyncInitializablePriority*>& priorities) {
    // A set, so matching pairs that agree count once: 5 and 5 are accepted, 5 and 10 throw. An
    // explicit 0 counts too, so 0 and 5 also conflict.
    std::set<int> matches;
    for (const AsyncInitializablePriority* pair : priorities) {
        if (pair->Matches(service)) {
            matches.insert(pair->Priority);
        }
    }
    if (matches.size() > 1) {
        throw std::invalid_argument(
            "AsyncInitializationService: " + engine::ShortTypeNameOf(service) +
            " has more than one initialization priority");
    }
    return matches.empty() ? 0 : *matches.begin();
}

std::string ErrorText(const std::exception_ptr& failure) {
    try {
        // Rethrowing gives access to the stored exception's type and text. The pointer must not be
        // null, which the caller checks first.
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

AsyncInitializationService::AsyncInitializationService(
    const std::vector<IAsyncInitializable*>& services,
    const std::vector<AsyncInitializablePriority*>& priorities, IDiagnosisService& diagnosisService)
    : diagnosisService_(diagnosisService) {
    for (IAsyncInitializable* service : services) {
        // Resolved here so that conflicting priorities fail before any service has started.
        asyncInitializables_.push_back({service, PriorityOf(*service, priorities)});
    }
}

engine::Task<void> AsyncInitializationService::InitializeAsync() {
    // Services without a pair have 0, so a negative priority such as -10 runs before them and 5
    // runs after.
    std::stable_sort(asyncInitializables_.begin(), asyncInitializables_.end(),
                     [](const auto& a, const auto& b) { return a.Priority < b.Priority; });
    // Walk a copy, so that a second call sorting the list meanwhile cannot disturb this walk.
    const std::vector<AsyncInitializableInfo> order = asyncInitializables_;
    for (const AsyncInitializableInfo& info : order) {
        const std::string name = engine::ShortTypeNameOf(*info.AsyncInitializable);
        std::exception_ptr failure;
        {
            [[maybe_unused]] const DiagnosisBlock scope =
                diagnosisService_.Start("Initializing " + name);
            try {
                co_await info.AsyncInitializable->InitializeAsync();
            } catch (...) {
                failure = std::current_exception();
            }
        }
        if (failure) {
            engine::log::Error("AsyncInitializationService: " + name +
                               " failed to initialize: " + ErrorText(failure));
            std::rethrow_exception(failure);
        }
    }
}

}  // namespace game
