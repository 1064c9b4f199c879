#pragma once

#include <functional>
#include <memory>
#include <string>

#include "config/records/ConverterConfig.h"
#include "economy/converters/ConverterBase.h"
#include "economy/converters/ConverterState.h"
#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/scene/Ref.h"
#include "foundation/contracts/hub/BuildingBehaviour.h"

namespace game {

class ICheckpointService;

// Turns a batch of one resource into fewer units of another over server time. The job is the
// converter's saved record: its input amount and start, settled once claimed or cancelled. A
// record with no input is idle. Every change needs the server-time connection, since offline
// the clock is the device's and can be moved; queries always answer.
class ResourceConverter final : public ConverterBase {
public:
    static constexpr const char* SOURCE = "resource_converter";

    using Deps =
        engine::Deps<IConverterFacade, std::shared_ptr<const ResourceConverterConfig>,
                     std::shared_ptr<IConverterSkipStrategy>, IInventory, ISaveDataService,
                     ITimeService, ICompletedObjectives, ICheckpointService, UIManagerProvider>;

    ResourceConverter(IConverterFacade& converterFacade,
                      std::shared_ptr<const ResourceConverterConfig> config,
                      std::shared_ptr<IConverterSkipStrategy> skipStrategy, IInventory& inventory,
                      ISaveDataService& saveDataService, ITimeService& timeService,
                      ICompletedObjectives& objectiveSystem, ICheckpointService& checkpointService,
                      UIManagerProvider& uiManagerProvider);

    const ConverterConfig& Config() const override { return *config_; }
    const ResourceConverterConfig& ResourceConfig() const { return *config_; }
    bool InProgress() override;
    bool IsUnlocked() override;
    bool IsCompleted() override;
    // Reports a finished batch once per scene: facade event, then toast.
    void Process(float& deltaTime) override;

    BuildingBehaviour* Building() const { return building_.Get(); }
    void AssignBuilding(BuildingBehaviour& building) { building_ = &building; }
    engine::Event<ConverterState>& OnStateChanged() { return onStateChanged_; }

    void Init();
    // Starts a batch sized by the slider value, unless one is unsettled.
    void Convert(float normalizedValue);
    // Takes a finished batch's output.
    void Claim();
    // Settles an unsettled batch: the units made and the input worth the rest come back.
    void Cancel();
    // Each skip the strategy applies moves the start, then runs onSkip.
    void Skip(std::function<void()> onSkip);
    // An unparsable text changes nothing.
    void UpdateStartTime(const std::string& startTime);

    double GetSecondsLeft();
    float GetNormalizedProgress();
    int GetProducedAmount();
    int GetTotalAmount();
    int GetAmountToProduce();

    int GetConversionFromAmount(float normalizedValue);
    int GetConversionToAmount(int convertFromAmount);
    int GetConversionFromAmount(int convertToAmount);
    void ShowCompletedConvertNotification();

private:
    // The record of a batch with input, settled or not; null when idle.
    ConverterData* Job(bool forceUpdate);
    int Duration(const ConverterData& job);
    int Ratio();
    void SaveBoth();

    std::shared_ptr<const ResourceConverterConfig> config_;
    ICheckpointService& checkpointService_;
    engine::Ref<BuildingBehaviour> building_;
    engine::Event<ConverterState> onStateChanged_;
};

}  // namespace game
