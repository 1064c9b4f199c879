/*
 * Turns elapsed time into units of a product and moves them into the inventory. Progress is not
 * counted up: the ready units are worked out from the batch's start time when asked for, so time
 * away from the game counts as well. The batch lives twice, as a record in the save data found by
 * id and as the copy in cached_ that the getters read; StartProducing and SetStartTime write both,
 * while StopProducing removes only the record. Init loads or creates the batch once the scene is
 * ready, and FixedUpdate then drives automatic producers and the limit notice.
 */
#include "economy/producers/Produce.h"

#include <algorithm>

#include "config/IConfigsService.h"
#include "config/remote/RemoteGameConfig.h"
#include "economy/collecting/IResourceCollecting.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/Scene.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/Resource.h"
#include "ui/dialogs/HarvestingDialogs.h"

namespace game {
namespace {

constexpr const char* kSource = "produce";
constexpr const char* kCrudeOil = "CrudeOil";
constexpr const char* kGas = "Gas";

// Falls back to the reference's own key when the config does not resolve, so records and lookups
// still have a key to work with.
std::string KeyOf(const engine::AssetRef<ResourceConfig>& resource) {
    const ResourceConfig* config = resource.Get();
    return config != nullptr ? config->key : resource.Key();
}

}  // namespace

void Produce::Describe(engine::Schema<Produce>& s) {
    s.Field("id", &Produce::id);
    s.Field("toProduce", &Produce::toProduce);
    s.Field("isAutomized", &Produce::isAutomized);
    s.Field("notificationSprite", &Produce::notificationSprite);
    s.Field("notificationTitle", &Produce::notificationTitle);
}

void Produce::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &Produce::Construct);
}

void Produce::Construct(ISaveDataService& saveDataService, IResourceCollecting& resourceCollecting,
                        IInventory& inventory, ITimeService& timeService,
                        ILocalizationService& localizationService,
                        UIManagerProvider& uiManagerProvider, IConfigsService& configsService) {
    saveDataService_ = &saveDataService;
    resourceCollecting_ = &resourceCollecting;
    inventory_ = &inventory;
    timeService_ = &timeService;
    localizationService_ = &localizationService;
    uiManagerProvider_ = &uiManagerProvider;
    configsService_ = &configsService;
    clock_.AttachTimeService(timeService);
    // Init waits for the scene to be ready, and the Ref covers a producer destroyed before that.
    Scene::Ready([self = engine::Ref<Produce>(this)] {
        if (Produce* produce = self.Get()) {
            produce->Init();
        }
    });
}

void Produce::Init() {
    if (!timeService_->HasConnection()) {
        return;
    }
    UpdateProduceFromSaveFile();
    if (!cached_) {
        StartProducing();
    }
}

std::string Produce::FirstProductKey() const {
    return toProduce.empty() ? std::string() : KeyOf(toProduce.front());
}

int Produce::GetProduceInterval() const {
    const RemoteGameConfig& config = configsService_->RemoteGameConfig();
    const std::string key = FirstProductKey();
    return key == kCrudeOil ? config.oilProduceInterval
           : key == kGas    ? config.gasProduceInterval
                            : config.defaultProduceInterval;
}

int Produce::GetProduceLimit() const {
    const RemoteGameConfig& config = configsService_->RemoteGameConfig();
    const std::string key = FirstProductKey();
    return key == kCrudeOil ? config.oilResourceLimit
           : key == kGas    ? config.gasResourceLimit
                            : config.defaultProduceLimit;
}

int Produce::GetInventoryAmount(const ResourceConfig& resource) const {
    const Resource* held = inventory_->GetResource(resource.key);
    return held != nullptr ? held->Amount() : 0;
}

int Produce::GetProducedCount() {
    return cached_ ? GetProducedCount(cached_->startTime.value_or("")) : 0;
}

// Counts whole intervals, capped at the limit: with an interval of 60 and a limit of 5, 200
// seconds give 3 units and 400 seconds give 5 instead of 6. An interval of 0 or less gives no
// units instead of a division by zero.
int Produce::GetProducedCount(const std::string& startTime) {
    const int elapsed = clock_.TimePassedSince(startTime);
    if (elapsed < 0) {
        // A batch cannot have started in the future: it starts now.
        const std::string now = clock_.GetFormattedDateTimeNow();
        SetStartTime(now);
        // SetStartTime leaves the cached copy alone when the saved record is gone, as after
        // StopProducing, so the copy is corrected here too.
        if (cached_) {
            cached_->startTime = now;
        }
        return 0;
    }
    const int interval = GetProduceInterval();
    const int count = interval > 0 ? elapsed / interval : 0;
    return std::min(count, GetProduceLimit());
}

int Produce::GetSecondsLeft() {
    if (!cached_) {
        return 0;
    }
    // The count comes first because it may replace a future start in cached_, which is read again
    // below. With an interval of 60 and 140 seconds passed, 2 units are ready and 60 + 120 - 140 =
    // 40 seconds remain; with a limit of 2 and 200 seconds passed the result is -20.
    const int count = GetProducedCount();
    const int interval = GetProduceInterval();
    return interval + count * interval - clock_.TimePassedSince(cached_->startTime.value_or(""));
}

float Produce::GetProductionProgressNormalized() {
    const int interval = GetProduceInterval();
    if (!cached_ || interval <= 0) {
        return 0.0F;
    }
    // With 40 of 60 seconds left the result is about 0.33. Past the limit the time left is
    // negative and the result exceeds 1, so a caller has to check for the limit itself.
    return 1.0F - static_cast<float>(GetSecondsLeft()) / static_cast<float>(interval);
}

std::string Produce::GetProductionTimeLeft() {
    if (!cached_) {
        return {};
    }
    return clock_.SecondsToFormattedTime(GetSecondsLeft(), *localizationService_, false, true);
}

// An automatic producer is full by the inventory's amount of its first product, a manual one by
// the units waiting in the batch.
bool Produce::IsLimitReached() {
    if (isAutomized) {
        const ResourceConfig* first = toProduce.empty() ? nullptr : toProduce.front().Get();
        return first != nullptr && GetInventoryAmount(*first) >= GetProduceLimit();
    }
    return GetProducedCount() >= GetProduceLimit();
}

// The order matters: StartProducing replaces the batch that CollectReward counts its units from.
void Produce::Claim() {
    CollectReward();
    StartProducing();
}

void Produce::StartProducing() {
    const int carried = GetProducedCount();
    int offset = 0;
    std::vector<ProduceData>& records = Records();
    if (const auto found = FindRecord(); found != records.end()) {
        const std::string savedStart = found->startTime.value_or("");
        records.erase(found);
        // Carries the unfinished unit into the new batch: with an interval of 60 and 140 seconds
        // passed, 2 * 60 - 140 = -20 starts it 20 seconds ago. FixedUpdate restarts automatic
        // batches step after step, so without this offset they would keep starting their unit
        // over. At the limit the surplus time is dropped and the batch starts now.
        offset = IsLimitReached()
                     ? 0
                     : carried * GetProduceInterval() - clock_.TimePassedSince(savedStart);
    }
    ProduceData batch;
    batch.id = id;
    batch.produceResourcesKeys = ProductKeys();
    batch.startTime = clock_.ToFormattedDateTime(timeService_->Now().AddSeconds(offset));
    records.push_back(batch);
    cached_ = std::move(batch);
    notificationShowed_ = false;
}

void Produce::StopProducing() {
    std::vector<ProduceData>& records = Records();
    if (const auto found = FindRecord(); found != records.end()) {
        records.erase(found);
    }
}

// Pays the ready units but leaves the batch as it is, so StartProducing has to follow or the same
// units would be paid again. The count applies in full to each product and is not shared between
// them.
void Produce::CollectReward() {
    const int count = GetProducedCount();
    if (!cached_ || count == 0) {
        return;
    }
    const int limit = GetProduceLimit();
    for (const engine::AssetRef<ResourceConfig>& product : toProduce) {
        const std::string key = KeyOf(product);
        Resource* resource = inventory_->GetResource(key);
        for (int unit = 0; unit < count; ++unit) {
            if (!isAutomized) {
                const engine::Vector3 from =
                    transform()->Position() + engine::Vector3(engine::Random::Range(0.0F, 1.0F),
                                                              engine::Random::Range(0.0F, 1.0F),
                                                              0.0F);
                resourceCollecting_->CollectWithUi(key, 1, from, kSource, 1.0F, 0.5F, {},
                                                   ResourceCollectMethod::Inventory);
            } else if (resource != nullptr && resource->Amount() < limit) {
                // The amount is checked before each unit: holding 8 with a limit of 10, a count of
                // 5 adds 2 and the other 3 are not added.
                resource->Add(1, kSource);
            }
        }
    }
}

// This is the list inside the save data, not a copy. Callers compare and erase FindRecord's
// iterator with a list from their own call, which needs both calls to reach the same vector.
std::vector<ProduceData>& Produce::Records() {
    return saveDataService_->LoadData<GameSaveDataV2>()->produceInProgress;
}

std::vector<ProduceData>::iterator Produce::FindRecord() {
    std::vector<ProduceData>& records = Records();
    return std::find_if(records.begin(), records.end(),
                        [this](const ProduceData& record) { return record.id == id; });
}

// The pointer goes into the saved list and is valid only until that list changes;
// UpdateProduceFromSaveFile therefore keeps a copy.
const ProduceData* Produce::GetProduceData() {
    std::vector<ProduceData>& records = Records();
    const auto found = FindRecord();
    if (found == records.end()) {
        return nullptr;
    }
    if (!found->produceResourcesKeys || found->produceResourcesKeys->empty()) {
        // An old record without products: this producer starts a new batch, the others keep
        // theirs.
        engine::log::Error("Producer \"" + id +
                           "\" dropped its saved batch without products; a new batch starts");
        records.erase(found);
        return nullptr;
    }
    return &*found;
}

const ProduceData* Produce::UpdateProduceFromSaveFile() {
    const ProduceData* saved = GetProduceData();
    if (saved != nullptr) {
        cached_ = *saved;
    }
    return saved;
}

void Produce::SetStartTime(const std::string& startTime) {
    std::vector<ProduceData>& records = Records();
    const auto found = FindRecord();
    if (found == records.end()) {
        return;
    }
    found->produceResourcesKeys = ProductKeys();
    found->startTime = startTime;
    cached_ = *found;
}

std::vector<std::string> Produce::ProductKeys() const {
    std::vector<std::string> keys;
    keys.reserve(toProduce.size());
    for (const engine::AssetRef<ResourceConfig>& product : toProduce) {
        keys.push_back(KeyOf(product));
    }
    return keys;
}

// One full product is enough to pause an automatic producer, whereas IsLimitReached looks only at
// the first.
bool Produce::AnyProductAtLimit() const {
    const int limit = GetProduceLimit();
    return std::any_of(toProduce.begin(), toProduce.end(),
                       [this, limit](const engine::AssetRef<ResourceConfig>& product) {
                           const Resource* held = inventory_->GetResource(KeyOf(product));
                           return held != nullptr && held->Amount() >= limit;
                       });
}

bool Produce::Produces(const std::string& resourceKey) const {
    return std::any_of(toProduce.begin(), toProduce.end(),
                       [&](const engine::AssetRef<ResourceConfig>& resource) {
                           return KeyOf(resource) == resourceKey;
                       });
}

void Produce::FixedUpdate() {
    if (timeService_ == nullptr || !timeService_->HasConnection() || !cached_) {
        return;
    }
    if (isAutomized) {
        if (AnyProductAtLimit()) {
            // The cached batch keeps counting; the units made meanwhile come in once there is
            // room again.
            StopProducing();
        } else {
            CollectReward();
            StartProducing();
        }
    }
    if (!notificationShowed_ && IsLimitReached()) {
        ShowLimitNotification();
    }
}

// Without a UI manager or toast dialog the flag stays unset, so FixedUpdate tries again in a later
// step. Once shown, the notice stays quiet until StartProducing clears the flag.
void Produce::ShowLimitNotification() {
    IUIManager* ui = uiManagerProvider_->UIManager;
    auto* toasts = ui != nullptr ? ui->GetDialog<ActionCompletedNotificationDialog>() : nullptr;
    if (toasts == nullptr) {
        return;
    }
    toasts->EnqueueNotification({notificationSprite, notificationTitle, "LIMIT_REACHED"});
    notificationShowed_ = true;
}

}  // namespace game
