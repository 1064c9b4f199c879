#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "config/records/ConverterConfig.h"
#include "economy/converters/ConverterBase.h"
#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"

namespace game {

class InstantiatorProvider;
class ProduceAutoProccessor;
class Resource;

// Makes one unit per interval from the saved start, up to the limit; a claim moves the start
// by the units taken, so the unit in production keeps its progress. The record is made when
// the producer is first unlocked with the server time known. Offline nothing counts, is
// claimed or moves.
class ProduceConverter final : public ConverterBase, public engine::IDisposable {
public:
    static constexpr const char* SOURCE = "resource_converter";

    using Deps =
        engine::Deps<IConverterFacade, std::shared_ptr<const ProduceConverterConfig>,
                     std::shared_ptr<IConverterSkipStrategy>, IInventory, ISaveDataService,
                     ITimeService, InstantiatorProvider, UIManagerProvider, ICompletedObjectives>;

    ProduceConverter(IConverterFacade& converterFacade,
                     std::shared_ptr<const ProduceConverterConfig> config,
                     std::shared_ptr<IConverterSkipStrategy> skipStrategy, IInventory& inventory,
                     ISaveDataService& saveDataService, ITimeService& timeService,
                     InstantiatorProvider& instantiatorProvider,
                     UIManagerProvider& uiManagerProvider, ICompletedObjectives& objectiveSystem);
    ~ProduceConverter() override;

    const ConverterConfig& Config() const override { return *config_; }
    const ProduceConverterConfig& ProduceConfig() const { return *config_; }
    bool InProgress() override { return true; }
    // The first query after an objective completes makes the record.
    bool IsUnlocked() override;
    bool IsCompleted() override;
    void Process(float& deltaTime) override;
    void Dispose() override;

    void Init(bool forceInit);
    void Claim();
    void Skip(std::function<void()> onSkip);
    // An unparsable text changes nothing.
    void UpdateStartTime(const std::string& startTime);
    // Leaving the stopped state restarts the unit from now.
    void SetIsStopped(bool newValue);
    bool IsStopped() const { return isStopped_; }

    int GetProducedAmount();
    int CalculateProducedAmount(std::int64_t startTimeUnix);
    int GetSecondsLeft();
    float GetNormalizedProgress();
    int GetProduceInterval();
    int GetProduceLimit();
    bool MaxLimitReached();
    void CheckForMaxLimitReached();
    void ShowCompletedProduceNotification();

private:
    void ProcessCompletion();
    void OnResourceRemoved(Resource& resource, int amount);
    void SetStart(std::int64_t startUnix);

    std::shared_ptr<const ProduceConverterConfig> config_;
    std::unique_ptr<ProduceAutoProccessor> autoProccessor_;
    bool isInitialized_ = false;
    bool isInventoryLimitReached_ = false;
    bool isStopped_ = false;
    engine::ScopedSubscription resourceRemoved_;
};

}  // namespace game
