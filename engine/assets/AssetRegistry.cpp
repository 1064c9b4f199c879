/*
 * Loads catalog assets on demand and caches each in the slot that matches its catalog entry.
 * Initialize reads the catalog and sizes the cache; direct, asynchronous and reference loads then
 * meet in LoadEntry, which checks the cache, forced failures and cycles before ReadEntry reads the
 * file. Records and trees are read with this registry as their asset source, so a reference inside
 * them can start a nested load through ResolveAsset. Callers of LoadAsync for one address share a
 * Pending, which RunSharedLoad settles after the latency frames.
 */
#include "engine/assets/AssetRegistry.h"

#include <optional>

#include "engine/assets/FileText.h"
#include "engine/assets/NamedAsset.h"
#include "engine/core/KeptUntilExit.h"
#include "engine/core/Log.h"
#include "engine/scenefile/Template.h"
#include "engine/tasks/Settled.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Waits.h"

namespace engine {

// One asynchronous load shared by every caller of the same asset. When every caller has
// cancelled, the load stops at its next frame and caches nothing.
struct AssetRegistry::Pending {
    TaskCompletionSource<LoadedAsset> completion;
    // Must stay below completion: members are initialised in declaration order, and this one calls
    // it.
    Task<LoadedAsset> load = completion.GetTask();
    // Callers that have not cancelled. RunSharedLoad gives up when it finds none left after a
    // frame.
    int waiters = 0;
};

namespace {

// One caller's own task, separate from the shared load so that the caller can cancel alone. The
// continuation set in Forward owns it until the shared load settles.
struct Waiter {
    TaskCompletionSource<LoadedAsset> completion;
    CancellationRegistration registration;
};

// Hands the shared load's outcome to one caller; a failure is passed on, not raised.
void Forward(const Task<LoadedAsset>& load, std::shared_ptr<Waiter> waiter) {
    WhenSettled(load, [waiter = std::move(waiter)](const Task<LoadedAsset>& done) {
        if (done.IsCompleted()) {
            // The Try form matters here: a caller that cancelled has a settled task already, and
            // the late outcome must leave it alone.
            waiter->completion.TrySetResult(done.Result());
        } else {
            waiter->completion.TrySetException(done.Exception());
        }
    });
}

struct LabelLoad {
    TaskCompletionSource<std::vector<LoadedAsset>> completion;
    std::vector<Task<LoadedAsset>> loads;
    std::vector<LoadedAsset> assets;
};

// Takes the loads' assets in order; the first failure in that order fails the whole.
void GatherFrom(const std::shared_ptr<LabelLoad>& label, std::size_t next) {
    // Also the path of a label without assets, which completes at once with an empty list.
    if (next == label->loads.size()) {
        label->completion.TrySetResult(std::move(label->assets));
        return;
    }
    // Waits for one load at a time, so the assets keep the order of loads whatever order they
    // finish in. If load 2 fails first and load 0 fails later, the error of load 0 is the one
    // reported.
    WhenSettled(label->loads[next], [label, next](const Task<LoadedAsset>& done) {
        if (!done.IsCompleted()) {
            label->completion.TrySetException(done.Exception());
            return;
        }
        label->assets.push_back(done.Result());
        GatherFrom(label, next + 1);
    });
}

// Marks an address as being read for the lifetime of the guard.
class LoadingGuard {
public:
    // Keeps references to both arguments, so the set and the address text must outlive the guard.
    LoadingGuard(std::set<std::string, std::less<>>& loading, const std::string& address)
        : loading_(loading), address_(address) {
        loading_.insert(address_);
    }
    ~LoadingGuard() { loading_.erase(address_); }
    LoadingGuard(const LoadingGuard&) = delete;
    LoadingGuard& operator=(const LoadingGuard&) = delete;

private:
    std::set<std::string, std::less<>>& loading_;
    const std::string& address_;
};

// One level deeper for the lifetime of the guard.
class NestingGuard {
public:
    explicit NestingGuard(std::size_t& depth) : depth_(depth) { ++depth_; }
    ~NestingGuard() { --depth_; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    std::size_t& depth_;
};

// The entry's file, joined as the folder's path would join it: the catalog holds relative
// paths only, and a join of texts builds no path parts for each of a boot's loads.
std::string FileIn(const std::filesystem::path& folder, const CatalogEntry& entry) {
    // Needs a platform whose native path text is made of char, as on POSIX. "data" and
    // "configs/Database.json" give "data/configs/Database.json", and a folder that ends in '/'
    // gets no second one.
    std::string file = folder.native();
    if (!file.empty() && file.back() != '/') {
        file += '/';
    }
    file += entry.path;
    return file;
}

}  // namespace

AssetRegistry::AssetRegistry(std::filesystem::path dataFolder, std::string catalogFile,
                             const TypeRegistry* types)
    : dataFolder_(std::move(dataFolder)),
      catalogFile_(std::move(catalogFile)),
      types_(types != nullptr ? *types : TypeRegistry::Global()) {}

// Clears the old state before reading, so a failure leaves an empty, uninitialised registry rather
// than the previous catalog. Calling it again therefore drops the cache as well.
bool AssetRegistry::Initialize() {
    loaded_.clear();
    catalog_ = {};
    initialized_ = false;
    const std::filesystem::path path = dataFolder_ / catalogFile_;
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) {
        log::Error("[Assets] Cannot read the catalog " + path.string());
        return false;
    }
    CatalogParseResult parsed = AssetCatalog::Parse(*text, path.string());
    if (!parsed.Ok()) {
        log::Error("[Assets] " + parsed.error);
        return false;
    }
    catalog_ = std::move(parsed.catalog);
    // One empty slot for each entry, in the same order; SlotOf depends on the two staying the same
    // size.
    loaded_.resize(catalog_.Entries().size());
    initialized_ = true;
    return true;
}

// Waits the latency frames and then does the same blocking read as Initialize.
Task<bool> AssetRegistry::InitializeAsync() {
    for (int frame = 0; frame < latencyFrames_; ++frame) {
        co_await NextFrame();
    }
    co_return Initialize();
}

std::string AssetRegistry::AddressOf(std::string_view key) const {
    const CatalogEntry* entry = catalog_.Find(key);
    return entry != nullptr ? entry->address : std::string();
}

const CatalogEntry* AssetRegistry::Entry(std::string_view key, std::string& error) const {
    const CatalogEntry* entry = catalog_.Find(key);
    if (entry == nullptr) {
        error = "No asset \"" + std::string(key) + "\" in the catalog";
    }
    return entry;
}

AssetLoadResult AssetRegistry::TryLoad(std::string_view key) {
    AssetLoadResult result;
    const CatalogEntry* entry = Entry(key, result.error);
    if (entry == nullptr) {
        // Logged here because an unknown key never reaches LoadEntry, which logs its own failures.
        log::Error("[Assets] " + result.error);
        return result;
    }
    return LoadEntry(*entry);
}

std::shared_ptr<void> AssetRegistry::Load(std::string_view key, std::type_index type) {
    return Cast(Load(key), key, type);
}

// Derives the index from the entry's position in memory, so the argument must be a reference into
// the catalog's own list. A copied entry would give a meaningless slot.
std::size_t AssetRegistry::SlotOf(const CatalogEntry& entry) const {
    return static_cast<std::size_t>(&entry - catalog_.Entries().data());
}

// The cache is asked first, so a forced failure has no effect on an asset that is still cached.
// Failures are not cached, and the next call tries again.
AssetLoadResult AssetRegistry::LoadEntry(const CatalogEntry& entry) {
    if (const LoadedAsset& cached = loaded_[SlotOf(entry)]) {
        return {cached, {}};
    }
    AssetLoadResult result;
    if (const auto forced = forcedFailures_.find(entry.address); forced != forcedFailures_.end()) {
        result.error = forced->second;
    } else if (loading_.contains(entry.address)) {
        // If A refers to B and B back to A, the inner load of A finds its address in loading_ and
        // ends here instead of recursing without end.
        result.error = "it refers back to itself through its references";
    } else {
        const std::string address = entry.address;  // entry may move while nested loads run
        // The guard refers to address, which is declared before it and so is destroyed after it.
        LoadingGuard guard(loading_, address);
        result = ReadEntry(entry);
        if (result.Ok()) {
            result.asset.address = address;
            loaded_[SlotOf(entry)] = result.asset;
            // Counts successful reads; an answer from the cache returned earlier and is not
            // counted.
            ++loadCounts_[address];
            ++totalLoads_;
            return result;
        }
    }
    result.error = "Cannot load \"" + entry.address + "\" (" + entry.path + "): " + result.error;
    result.asset = {};
    log::Error("[Assets] " + result.error);
    return result;
}

AssetLoadResult AssetRegistry::ReadEntry(const CatalogEntry& entry) {
    // Each nesting depth has its own buffer, because the outer text is still being viewed while
    // the assets it refers to are read. The buffers are kept for later loads.
    if (readBuffers_.size() == readDepth_) {
        readBuffers_.emplace_back();
    }
    const std::optional<std::string_view> read =
        ReadWholeFileInto(FileIn(dataFolder_, entry).c_str(), readBuffers_[readDepth_]);
    // Raised after this load has used its index and before the text is parsed. An outer load reads
    // into buffer 0, the depth becomes 1, and a nested load takes buffer 1; the guard brings the
    // depth back on every return.
    const NestingGuard nested(readDepth_);
    if (!read) {
        return {{}, "the file cannot be read"};
    }
    const std::string_view text = *read;
    switch (entry.Kind()) {
        case AssetKind::Record:
            return ReadRecord(entry, text);
        case AssetKind::Template:
        case AssetKind::Scene:
            return ReadTree(entry, text);
        case AssetKind::Text:
            // The text is copied into a string of its own, since the next load at this depth
            // overwrites the buffer.
            return {{std::make_shared<std::string>(text), typeid(std::string), nullptr, {}}, {}};
    }
    return {{}, "unknown kind"};
}

AssetLoadResult AssetRegistry::ReadRecord(const CatalogEntry& entry, std::string_view text) {
    const TypeEntry* type = types_.Find(entry.type);
    if (type == nullptr || !type->create) {
        return {{}, "\"" + entry.type + "\" is not a registered record type"};
    }
    const JsonParseResult parsed = ParseJson(text);
    if (!parsed.Ok()) {
        return {{}, parsed.error};
    }
    std::shared_ptr<void> object = type->create();
    ReadContext context(ReadOptions{.source = entry.path});
    // Lets references in the record resolve through this registry, which can start nested loads
    // before ReadObject returns.
    context.SetAssets(this);
    const RecordSchema& schema = type->schema();
    if (!schema.ReadObject(parsed.value, object.get(), context)) {
        return {{}, context.Error()};
    }
    if (schema.IsA(typeid(NamedAsset))) {
        // The cast goes through the schema because the object is held as void, and a base part
        // need not start at the object's own address.
        auto* named = static_cast<NamedAsset*>(schema.CastTo(object.get(), typeid(NamedAsset)));
        // A name given in the file is kept; the address fills in only for an empty one.
        if (named->name.empty()) {
            named->name = entry.address;
        }
    }
    return {{std::move(object), type->type, &schema, {}}, {}};
}

AssetLoadResult AssetRegistry::ReadTree(const CatalogEntry& entry, std::string_view text) {
    const SceneFileEnvironment environment{&types_, this};
    TemplateParseResult parsed = entry.Kind() == AssetKind::Scene
                                     ? ParseSceneFile(text, entry.path, environment)
                                     : ParseTemplate(text, entry.path, environment);
    // Remembers a refusal for content by address, for RefusedForItsContent to report. A later read
    // that is not refused in this way clears the mark, even if it fails for another reason.
    if (parsed.refusedForContent) {
        refusedForContent_.insert(entry.address);
    } else {
        refusedForContent_.erase(entry.address);
    }
    if (!parsed.Ok()) {
        return {{}, parsed.error};
    }
    // The constness is cast away because a pointer to const cannot convert to the shared_ptr<void>
    // that a loaded asset holds.
    return {{std::const_pointer_cast<Template>(parsed.value), typeid(Template), nullptr, {}}, {}};
}

Task<LoadedAsset> AssetRegistry::LoadAsync(std::string key, CancellationToken token) {
    std::string error;
    const CatalogEntry* entry = Entry(key, error);
    if (entry == nullptr) {
        log::Error("[Assets] " + error);
        return Task<LoadedAsset>::FromException(std::make_exception_ptr(AssetLoadError(error)));
    }
    // Checked before the cache, so a cancelled token gives a cancelled task even for a loaded
    // asset. An asset in the cache is then returned without any latency frames.
    if (token.IsCancellationRequested()) {
        return Task<LoadedAsset>::FromException(std::make_exception_ptr(OperationCanceledError()));
    }
    if (const LoadedAsset& cached = loaded_[SlotOf(*entry)]) {
        return Task<LoadedAsset>::FromResult(cached);
    }
    std::shared_ptr<Pending>& pending = pending_[entry->address];
    const bool starts = pending == nullptr;
    if (starts) {
        pending = std::make_shared<Pending>();
    }
    // Takes its own copy because pending refers to the map's element, and RunSharedLoad erases
    // that element. With no latency frames this can happen before the call below returns.
    std::shared_ptr<Pending> shared = pending;
    ++shared->waiters;
    if (starts) {
        RunSharedLoad(entry->address, shared).Forget();
    }
    auto waiter = std::make_shared<Waiter>();
    Task<LoadedAsset> mine = waiter->completion.GetTask();
    // The callback holds the waiter weakly, so a long-lived token does not keep finished callers
    // alive.
    waiter->registration = token.Register([weak = std::weak_ptr<Waiter>(waiter), shared] {
        // The count drops only if this call settled the task, so a cancellation after the outcome
        // has arrived changes nothing.
        if (auto alive = weak.lock(); alive && alive->completion.TrySetCancelled()) {
            --shared->waiters;
        }
    });
    // The waiter is given away here, which is why its task was taken into mine beforehand.
    Forward(shared->load, std::move(waiter));
    return mine;
}

// Takes its arguments by value because the coroutine can outlive the call that started it, and the
// catalog entry the address came from.
Task<void> AssetRegistry::RunSharedLoad(std::string address, std::shared_ptr<Pending> pending) {
    bool abandoned = false;
    for (int frame = 0; frame < latencyFrames_ && !abandoned; ++frame) {
        co_await NextFrame();
        // Tested after each frame and not at the moment of cancelling, so a new caller that joins
        // before the test keeps the load going. With no latency frames the load is never
        // abandoned.
        abandoned = pending->waiters <= 0;
    }
    // Removed before the task settles, so a continuation that asks for the address again does not
    // join a finished load. The comparison leaves a different load under the same address in
    // place.
    if (const auto it = pending_.find(address); it != pending_.end() && it->second == pending) {
        pending_.erase(it);
    }
    if (abandoned) {
        pending->completion.TrySetException(std::make_exception_ptr(
            OperationCanceledError("The load of \"" + address + "\" was cancelled.")));
        co_return;
    }
    std::string error;
    // Looked up afresh, since Initialize may have replaced the catalog during the frames waited.
    const CatalogEntry* entry = Entry(address, error);
    AssetLoadResult result = entry != nullptr ? LoadEntry(*entry) : AssetLoadResult{{}, error};
    if (!result.Ok()) {
        pending->completion.TrySetException(std::make_exception_ptr(AssetLoadError(result.error)));
        co_return;
    }
    pending->completion.TrySetResult(std::move(result.asset));
}

std::vector<std::string> AssetRegistry::LabelAddresses(std::string_view label) const {
    return catalog_.AddressesWithLabel(label);
}

// Decides from the catalog and the registered types alone, without loading anything. A record
// whose type is not registered is left out, and scenes count as templates.
std::vector<std::string> AssetRegistry::LabelAddresses(std::string_view label,
                                                       std::type_index type) const {
    std::vector<std::string> addresses;
    for (const CatalogEntry& entry : catalog_.Entries()) {
        if (!entry.HasLabel(label)) {
            continue;
        }
        bool fits = false;
        switch (entry.Kind()) {
            case AssetKind::Record: {
                const TypeEntry* registered = types_.Find(entry.type);
                fits = registered != nullptr && registered->schema().IsA(type);
                break;
            }
            case AssetKind::Template:
            case AssetKind::Scene:
                fits = type == typeid(Template);
                break;
            case AssetKind::Text:
                fits = type == typeid(std::string);
                break;
        }
        if (fits) {
            addresses.push_back(entry.address);
        }
    }
    return addresses;
}

Task<std::vector<LoadedAsset>> AssetRegistry::LoadLabelAsync(std::string label,
                                                             CancellationToken token) {
    auto gather = std::make_shared<LabelLoad>();
    for (const std::string& address : LabelAddresses(label)) {
        // Every load is started before the first is waited for, so their latency frames overlap
        // instead of adding up. The shared token cancels them together.
        gather->loads.push_back(LoadAsync(address, token));
    }
    gather->assets.reserve(gather->loads.size());
    Task<std::vector<LoadedAsset>> all = gather->completion.GetTask();
    GatherFrom(gather, 0);
    return all;
}

// Gives up only the registry's own reference: holders of the asset keep their object, and the next
// load reads the file into a new one. False means that nothing was cached, and the release is not
// counted.
bool AssetRegistry::Release(std::string_view key) {
    const CatalogEntry* entry = catalog_.Find(key);
    if (entry == nullptr) {
        return false;
    }
    LoadedAsset& cached = loaded_[SlotOf(*entry)];
    if (!cached) {
        return false;
    }
    cached = {};
    ++releaseCounts_[entry->address];
    return true;
}

bool AssetRegistry::IsLoaded(std::string_view key) const {
    const CatalogEntry* entry = catalog_.Find(key);
    return entry != nullptr && loaded_[SlotOf(*entry)];
}

void AssetRegistry::KeepLoadedUntilExit() {
    const std::size_t slots = loaded_.size();
    KeepUntilExit(std::make_shared<const decltype(loaded_)>(std::move(loaded_)));
    // A moved-from container has no guaranteed contents, so it is cleared before it gets its empty
    // slots back. The slot count must still match the catalog, and later loads read their files
    // again.
    loaded_.clear();
    loaded_.resize(slots);
}

std::shared_ptr<const void> AssetRegistry::ResolveAsset(std::string_view key,
                                                        std::type_index type) {
    const CatalogEntry* entry = catalog_.Find(key);
    if (entry == nullptr) {
        return nullptr;
    }
    // Most references name an asset loaded already: it is cast where it is kept, not copied.
    if (const LoadedAsset& cached = loaded_[SlotOf(*entry)]) {
        return Cast(cached, key, type);
    }
    // After a failed load the asset is empty and Cast returns null without a second message, as
    // LoadEntry has logged the reason.
    return Cast(LoadEntry(*entry).asset, key, type);
}

bool AssetRegistry::RefusedForItsContent(std::string_view key) {
    const CatalogEntry* entry = catalog_.Find(key);
    return entry != nullptr && refusedForContent_.contains(entry->address);
}

// Stored under the address when the key is known, because LoadEntry looks there; forcing by GUID
// thus works too. An unknown key is kept as given.
void AssetRegistry::ForceFailure(std::string_view key, std::string message) {
    const CatalogEntry* entry = catalog_.Find(key);
    forcedFailures_[entry != nullptr ? entry->address : std::string(key)] = std::move(message);
}

// Counts are kept by address, so a GUID gives the same number as its address. Initialize does not
// reset them.
int AssetRegistry::LoadCount(std::string_view key) const {
    const auto it = loadCounts_.find(AddressOf(key));
    return it == loadCounts_.end() ? 0 : it->second;
}

int AssetRegistry::ReleaseCount(std::string_view key) const {
    const auto it = releaseCounts_.find(AddressOf(key));
    return it == releaseCounts_.end() ? 0 : it->second;
}

std::string AssetRegistry::TypeName(std::type_index type) const {
    if (const TypeEntry* entry = types_.Find(type)) {
        return entry->name;
    }
    if (type == typeid(Template)) {
        return "Template";
    }
    if (type == typeid(std::string)) {
        return "text";
    }
    // The last resort is the compiler's own name for the type, which differs between compilers and
    // is fit for messages only.
    return type.name();
}

// An empty asset passes through as null in silence, while a loaded one of the wrong type is logged
// with both type names. The caller sees null in either case.
std::shared_ptr<void> AssetRegistry::Cast(const LoadedAsset& asset, std::string_view key,
                                          std::type_index type) const {
    if (!asset) {
        return nullptr;
    }
    std::shared_ptr<void> typed = asset.As(type);
    if (!typed) {
        log::Error("[Assets] \"" + std::string(key) + "\" is a " + TypeName(asset.type) +
                   ", not a " + TypeName(type));
    }
    return typed;
}

}  // namespace engine
