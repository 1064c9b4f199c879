#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/records/ResourceConfigs.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/economy/IProduceSource.h"
#include "foundation/utils/TimeHelper.h"
#include "persistence/records/HubActionRecords.h"

namespace game {

class IConfigsService;
class IInventory;
class ILocalizationService;
class IResourceCollecting;
class ISaveDataService;
class ITimeService;
class UIManagerProvider;

// A hub building that makes its products over time: one saved batch whose start decides how
// many units are ready, one per interval up to a limit. A manual producer holds them until a
// claim; an automatic one puts them into the inventory while it holds less than the limit.
// Nothing advances without the server-time connection.
class Produce final : public engine::Component, public IProduceSource, public engine::IInjectable {
public:
    std::string id;                                           // set in the scene
    std::vector<engine::AssetRef<ResourceConfig>> toProduce;  // set in the scene
    bool isAutomized = false;
    std::string notificationSprite;
    std::string notificationTitle;

    static void Describe(engine::Schema<Produce>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISaveDataService& saveDataService, IResourceCollecting& resourceCollecting,
                   IInventory& inventory, ITimeService& timeService,
                   ILocalizationService& localizationService, UIManagerProvider& uiManagerProvider,
                   IConfigsService& configsService);

    // Units ready in the cached batch; 0 without one.
    int GetProducedCount();
    // Units ready for a batch started then; a start in the future is pulled back to now.
    int GetProducedCount(const std::string& startTime);
    // To the next unit; falls below 0 once the limit is reached.
    int GetSecondsLeft();
    float GetProductionProgressNormalized();
    std::string GetProductionTimeLeft();
    bool IsLimitReached();

    void Claim();
    void StartProducing();
    void StopProducing();
    void CollectReward();

    // The saved batch of this producer, if any.
    const ProduceData* GetProduceData();
    const ProduceData* UpdateProduceFromSaveFile();
    // Replaces the saved batch's start; without a saved batch nothing happens.
    void SetStartTime(const std::string& startTime);

    int GetProduceInterval() const;
    int GetProduceLimit() const;
    int GetInventoryAmount(const ResourceConfig& resource) const;
    // The key of the first product, which decides interval, limit and dialog.
    std::string FirstProductKey() const;
    const std::optional<ProduceData>& CachedProduceData() const { return cached_; }
    bool NotificationShowed() const { return notificationShowed_; }

    bool Produces(const std::string& resourceKey) const override;
    engine::Transform& ProduceTransform() override { return *transform(); }

protected:
    void FixedUpdate() override;

private:
    void Init();
    std::vector<ProduceData>& Records();
    std::vector<ProduceData>::iterator FindRecord();
    std::vector<std::string> ProductKeys() const;
    bool AnyProductAtLimit() const;
    void ShowLimitNotification();

    ISaveDataService* saveDataService_ = nullptr;
    IResourceCollecting* resourceCollecting_ = nullptr;
    IInventory* inventory_ = nullptr;
    ITimeService* timeService_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    UIManagerProvider* uiManagerProvider_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    TimeHelper clock_;
    std::optional<ProduceData> cached_;
    bool notificationShowed_ = false;
};

}  // namespace game
