/*
 * Loads assets by key through the registry and records one shared handle per key, so repeated and
 * simultaneous requests reuse a single load. Asynchronous loads also list their key under a
 * category once they succeed, and cleaning up a category releases the handles of its keys. Calls
 * that need the catalog read it on the spot if nobody has initialized it. Load outcomes travel
 * through completion callbacks, which check that the service still exists before they touch its
 * records.
 */
#include "assets/Assets.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/tasks/Settled.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace game {
namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

std::string WithoutCloneSuffix(std::string name) {
    // Removes the text wherever it stands, not just at the end: "Crate(Clone)(Clone)" becomes
    // "Crate" and "Box(Clone) 2" becomes "Box 2".
    for (auto at = name.find(kCloneSuffix); at != std::string::npos;
         at = name.find(kCloneSuffix, at)) {
        name.erase(at, kCloneSuffix.size());
    }
    return name;
}

engine::Task<void> InitializeRegistry(engine::AssetRegistry& registry) {
    if (!registry.IsInitialized()) {
        const bool read = co_await registry.InitializeAsync();
        if (!read) {
            // Thrown inside a coroutine, so it becomes the failure of the returned task and
            // reaches whoever awaits it.
            throw engine::AssetLoadError("The asset catalog could not be read");
        }
    }
    engine::log::Info("[Assets] Asset system initialized");
}

}  // namespace

Assets::Assets(InstantiatorProvider& instantiatorProvider, engine::AssetRegistry& registry)
    : instantiatorProvider_(instantiatorProvider), registry_(registry) {}

Assets::~Assets() {
    // A load can settle after this object is gone. Ending the lifetime makes its callback report a
    // cancellation instead of using the destroyed maps.
    lifetime_.End();
}

engine::Task<void> Assets::Initialize() {
    // Every call returns the one task, so callers that overlap share a single catalog read. A
    // failed task is kept too, and later calls receive the same failure.
    if (!initializing_) {
        initializing_ = true;
        initialization_ = InitializeRegistry(registry_);
    }
    return initialization_;
}

void Assets::EnsureCatalog() {
    if (!registry_.IsInitialized()) {
        registry_.Initialize();
    }
}

engine::GameObject* Assets::InstantiateCopy(const engine::Template& prefab,
                                            const Placement& placement) {
    engine::InstantiateOptions options;
    options.parent = placement.parent;
    options.position = placement.at;
    options.rotation = engine::Quaternion::Euler(placement.rotation);
    // The name is cleaned before activation, so components that look at it while waking already
    // see the plain one.
    options.beforeActivation = [](engine::GameObject& root) {
        root.SetName(WithoutCloneSuffix(root.Name()));
    };
    return instantiatorProvider_.Instantiator().InstantiatePrefab(prefab, std::move(options));
}

std::shared_ptr<AssetHandle> Assets::TakeOrStart(const std::string& key) {
    EnsureCatalog();
    // For a new key the index operator inserts an empty slot, and the reference lets the handle
    // below be stored without a second lookup.
    std::shared_ptr<AssetHandle>& handle = assetRequests_[key];
    if (handle == nullptr) {
        handle = std::make_shared<AssetHandle>(registry_, key);
    }
    return handle;
}

// Built from callbacks, not awaited, so a missing, failed or cancelled load reaches the caller
// as its task's outcome and nothing is thrown on the way.
engine::Task<engine::LoadedAsset> Assets::LoadUntypedAsync(std::string key, std::string category,
                                                           engine::CancellationToken token) {
    // Taken or started before any wait, so callers in one frame share one load.
    const std::shared_ptr<AssetHandle> handle = TakeOrStart(key);
    engine::TaskCompletionSource<engine::LoadedAsset> completion;
    engine::WhenSettled(
        handle->Wait(std::move(token)),
        [this, alive = lifetime_.Watch(), completion, handle, key = std::move(key),
         category = std::move(category)](const engine::Task<engine::LoadedAsset>& done) mutable {
            // Must stay the first test, since everything after it may use members of the service.
            if (alive.Expired()) {
                completion.TrySetException(std::make_exception_ptr(
                    engine::OperationCanceledError("The asset service was disposed.")));
                return;
            }
            if (!done.IsCompleted()) {
                // The handle is dropped before the caller hears of the failure, so a retry made in
                // response starts a fresh load instead of meeting the failed one.
                ForgetIfFailed(key, handle);
                completion.TrySetException(done.Exception());
                return;
            }
            // Runs once per successful request, so a key loaded twice is listed twice;
            // CleanUpCategory copes with the repeat.
            AddToCategory(category, key);
            completion.TrySetResult(done.Result());
        });
    return completion.GetTask();
}

void Assets::ForgetIfFailed(const std::string& key, const std::shared_ptr<AssetHandle>& handle) {
    const auto recorded = assetRequests_.find(key);
    // Checks identity as well as failure. A newer load may have taken the key's place by now, and
    // a waiter that merely cancelled while others still wait leaves a healthy handle that must
    // stay.
    if (recorded != assetRequests_.end() && recorded->second == handle && handle->Failed()) {
        assetRequests_.erase(recorded);
    }
}

// Gives an empty asset on failure and records nothing, so the next call tries again. A key loaded
// only this way belongs to no category and stays recorded until CleanUp.
engine::LoadedAsset Assets::LoadUntyped(std::string_view key) {
    EnsureCatalog();
    const auto recorded = assetRequests_.find(key);
    if (recorded != assetRequests_.end() && recorded->second->IsCompleted()) {
        return recorded->second->Result();
    }
    // Still loading, or never asked for: load now; a running load then finds it cached.
    engine::AssetLoadResult loaded = registry_.TryLoad(key);
    if (!loaded.Ok()) {
        return {};
    }
    // A handle already recorded stays in place because its waiters depend on it; only a key
    // without one gets a finished handle.
    if (recorded == assetRequests_.end()) {
        assetRequests_.emplace(std::string(key), std::make_shared<AssetHandle>(
                                                     registry_, std::string(key), loaded.asset));
    }
    return loaded.asset;
}

std::vector<std::string> Assets::GetAssetsAddresses(std::string_view withLabel,
                                                    std::optional<std::type_index> type) {
    EnsureCatalog();
    return type ? registry_.LabelAddresses(withLabel, *type) : registry_.LabelAddresses(withLabel);
}

bool Assets::Contains(std::string_view key) {
    EnsureCatalog();
    return registry_.Contains(key);
}

void Assets::AddToCategory(const std::string& category, const std::string& key) {
    categories_[category].push_back(key);
}

std::vector<std::string> Assets::CategoryKeys(std::string_view category) const {
    const auto found = categories_.find(category);
    return found != categories_.end() ? found->second : std::vector<std::string>();
}

// Releases by key, without regard to other categories: a key listed in two goes with the first one
// cleaned. With "a", "a", "b" listed and both recorded, the count is 2.
void Assets::CleanUpCategory(const std::string& category) {
    int released = 0;
    if (const auto found = categories_.find(category); found != categories_.end()) {
        for (const std::string& key : found->second) {
            const auto recorded = assetRequests_.find(key);
            if (recorded == assetRequests_.end()) {
                continue;  // released before, or listed twice
            }
            recorded->second->Release();
            assetRequests_.erase(recorded);
            ++released;
        }
        categories_.erase(found);
    }
    engine::log::Info("Cleaned up " + std::to_string(released) + " assets from category " +
                      category);
}

std::shared_ptr<void> Assets::LoadAsset(std::string_view address, std::type_index type) {
    return registry_.Cast(LoadUntyped(address), address, type);
}

engine::Task<std::shared_ptr<void>> Assets::LoadAssetAsync(std::string address,
                                                           std::type_index type,
                                                           std::string category,
                                                           engine::CancellationToken token) {
    engine::TaskCompletionSource<std::shared_ptr<void>> completion;
    // The address is copied into this call because the callback below takes the original by move.
    engine::Task<engine::LoadedAsset> load =
        LoadUntypedAsync(address, std::move(category), std::move(token));
    engine::WhenSettled(load, [this, completion, address = std::move(address),
                               type](const engine::Task<engine::LoadedAsset>& done) mutable {
        if (done.IsCompleted()) {
            // Cast may throw inside the callback; catching it here turns the error into the task's
            // outcome, so the caller is not left waiting.
            try {
                completion.TrySetResult(registry_.Cast(done.Result(), address, type));
            } catch (...) {
                completion.TrySetException(std::current_exception());
            }
            return;
        }
        const std::exception_ptr error = done.Exception();
        // A failed load becomes a null asset, while a cancellation or another error is passed on.
        // Callers therefore have to check the result for null.
        if (engine::HoldsError<engine::AssetLoadError>(error)) {
            completion.TrySetResult(nullptr);  // the registry logged why
            return;
        }
        completion.TrySetException(error);
    });
    return completion.GetTask();
}

void Assets::Dispose() {
    CleanUp();
}

void Assets::CleanUp() {
    // Pending callbacks hold their handles by shared pointer, so clearing the map does not destroy
    // a handle that someone still waits on.
    for (auto& [key, handle] : assetRequests_) {
        handle->Release();
    }
    categories_.clear();
    assetRequests_.clear();
}

}  // namespace game
