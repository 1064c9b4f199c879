#include "assets/AssetHandle.h"

#include <exception>
#include <utility>

#include "engine/tasks/TaskCompletionSource.h"

namespace game {
namespace {

engine::Task<void> Forward(engine::Task<engine::LoadedAsset> load,
                           engine::TaskCompletionSource<engine::LoadedAsset> completion) {
    std::exception_ptr error;
    try {
        completion.TrySetResult(co_await load);
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        completion.TrySetException(error);
    }
}

}  // namespace

AssetHandle::AssetHandle(engine::AssetRegistry& registry, std::string key)
    : registry_(registry),
      key_(std::move(key)),
      load_(registry_.LoadAsync(key_, abandon_.Token())) {}

AssetHandle::AssetHandle(engine::AssetRegistry& registry, std::string key,
                         engine::LoadedAsset asset)
    : registry_(registry),
      key_(std::move(key)),
      load_(engine::Task<engine::LoadedAsset>::FromResult(std::move(asset))) {}

engine::Task<engine::LoadedAsset> AssetHandle::Wait(engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (load_.IsDone()) {
        co_return co_await load_;
    }
    engine::TaskCompletionSource<engine::LoadedAsset> completion;
    const engine::CancellationRegistration registration =
        token.Register([completion]() mutable { completion.TrySetCancelled(); });
    Forward(load_, completion).Forget();
    ++waiters_;
    std::exception_ptr error;
    engine::LoadedAsset asset;
    try {
        asset = co_await completion.GetTask();
    } catch (...) {
        error = std::current_exception();
    }
    --waiters_;
    if (error) {
        if (engine::IsCancellation(error) && waiters_ == 0 && load_.IsPending()) {
            abandoned_ = true;
            abandon_.Cancel();
        }
        std::rethrow_exception(error);
    }
    co_return asset;
}

void AssetHandle::Release() {
    registry_.Release(key_);
}

}  // namespace game
