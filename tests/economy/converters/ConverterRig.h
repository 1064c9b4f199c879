#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "economy/converters/ConverterBalance.h"
#include "economy/converters/ConverterFacade.h"
#include "economy/converters/ConverterFactory.h"
#include "economy/converters/IConvertersInfo.h"
#include "economy/converters/ProduceConverter.h"
#include "economy/converters/ResourceConverter.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/shop/IPaidSkipDialogs.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "items/inventory/Inventory.h"
#include "persistence/records/GameSaveDataV2.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeTimeService.h"
#include "support/QuietAnalytics.h"
#include "support/QuietItemsFactory.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/economy/EconomyTestDoubles.h"

namespace game::converters_test {

using economy_test::FirstTool;
using economy_test::QuietCurrencyEvents;

struct FakeCheckpoints : ICheckpointService {
    ~FakeCheckpoints() override;
    engine::Event<const std::string&>& OnCheckpointCompleted() override { return completedEvent; }
    bool IsCheckpointCompleted(const std::string& id) override { return completed.contains(id); }
    void CompleteCheckpoint(const std::string& id) override;
    std::set<std::string> completed;
    engine::Event<const std::string&> completedEvent;
};

struct FakeObjectives : ICompletedObjectives {
    ~FakeObjectives() override;
    bool IsObjectiveCompleted(const std::string& guid) override { return completed.contains(guid); }
    std::set<std::string> completed;
};

// Every resource still needed by the same amount, none unless a test sets it.
struct FixedNeeds : IConvertersInfo {
    int SumCurrentConvertersRequirements(const std::string&) override { return needed; }
    int needed = 0;
};

struct RecordingDialogs : IPaidSkipDialogs {
    ~RecordingDialogs() override;
    void OpenPaidSkipProgress(PaidSkipProgressRequest request) override;
    void OpenPaidGetResource(PaidGetResourceRequest request) override;
    std::vector<PaidSkipProgressRequest> skips;
    std::vector<PaidGetResourceRequest> gets;
};

// The shipped converters over a real inventory, the shipped configuration and a clock the
// test moves; each Scene() is a fresh facade over the same saves, as a scene change makes.
class ConverterRig {
public:
    ConverterRig();
    ~ConverterRig();

    ConverterFacade& Scene();
    ResourceConverter& Wood();
    ProduceConverter& Oil();
    ProduceConverter& Gas();
    template <typename T>
    T* Find(const std::string& identifier) {
        for (IConverter* converter : facade->Converters()) {
            if (converter->Config().Identifier() == identifier) {
                return dynamic_cast<T*>(converter);
            }
        }
        return nullptr;
    }

    void Advance(int seconds);
    void Step();
    int Held(const std::string& key);
    void Hold(const std::string& key, int amount);
    std::vector<ConverterData>& Records();
    ConverterData* Record(const std::string& identifier);
    std::int64_t Now() const;

    engine::LogCapture log;
    config_test::ServiceRig configs;
    test_support::FakeSaveDataService saves;
    test_support::QuietAnalytics analytics;
    QuietCurrencyEvents currencyEvents;
    FirstTool tool;
    test_support::QuietItemsFactory uniqueItems;
    Inventory inventory{saves, configs.service, analytics, currencyEvents, tool, uniqueItems};
    test_support::FakeTimeService time;
    FakeCheckpoints checkpoints;
    FakeObjectives objectives;
    RecordingDialogs dialogs;
    UIManagerProvider uiManagers;
    engine::DiContainer container;
    InstantiatorProvider instantiators{container.Instantiator()};
    ConverterBalance balance{configs.service, inventory, checkpoints};
    FixedNeeds info;
    ConverterFactory factory{instantiators};
    std::unique_ptr<ConverterFacade> facade;
};

}  // namespace game::converters_test
