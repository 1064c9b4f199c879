#include "assets/AssetHandle.h"

#include <exception>
#include <memory>
#include <utility>

#include "engine/tasks/Settled.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace game {

AssetHandle::AssetHandle(engine::AssetRegistry& registry, std::string key)
    : registry_(registry),
      key_(std::move(key)),
      load_(registry_.LoadAsync(key_, abandon_.Token())) {}

AssetHandle::AssetHandle(engine::AssetRegistry& registry, std::string key,
                         engine::LoadedAsset asset)
    : registry_(registry),
      key_(std::move(key)),
      load_(engine::Task<engine::LoadedAsset>::FromResult(std::move(asset))) {}

// Built from callbacks, not awaited, so a cancelled wait or a failed load passes to the
// waiter as the task's outcome and nothing is thrown on the way.
engine::Task<engine::LoadedAsset> AssetHandle::Wait(engine::CancellationToken token) {
    engine::TaskCompletionSource<engine::LoadedAsset> completion;
    if (token.IsCancellationRequested()) {
        completion.TrySetCancelled();
        return completion.GetTask();
    }
    if (load_.IsDone()) {
        return load_;
    }
    // Waiters leave a load under way only by cancelling; once it ends the count has no use.
    ++waiters_;
    auto registration = std::make_shared<engine::CancellationRegistration>();
    *registration = token.Register([this, completion]() mutable {
        if (completion.TrySetCancelled() && --waiters_ == 0 && load_.IsPending()) {
            abandoned_ = true;
            abandon_.Cancel();
        }
    });
    engine::WhenSettled(
        load_, [completion, registration](const engine::Task<engine::LoadedAsset>& done) mutable {
            registration->Dispose();
            if (done.IsCompleted()) {
                completion.TrySetResult(done.Result());
            } else {
                completion.TrySetException(done.Exception());
            }
        });
    return completion.GetTask();
}

void AssetHandle::Release() {
    registry_.Release(key_);
}

}  // namespace game
