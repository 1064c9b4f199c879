#include "tests/economy/converters/ConverterRig.h"

namespace game::converters_test {

FakeCheckpoints::~FakeCheckpoints() = default;

void FakeCheckpoints::CompleteCheckpoint(const std::string& id) {
    if (completed.insert(id).second) {
        completedEvent.Raise(id);
    }
}

FakeObjectives::~FakeObjectives() = default;

RecordingDialogs::~RecordingDialogs() = default;

void RecordingDialogs::OpenPaidSkipProgress(PaidSkipProgressRequest request) {
    skips.push_back(std::move(request));
}

void RecordingDialogs::OpenPaidGetResource(PaidGetResourceRequest request) {
    gets.push_back(std::move(request));
}

ConverterRig::ConverterRig() {
    configs.service.Load();
    inventory.InitializeAsync().Forget();
    container.Bind<IInventory>().To<Inventory>().FromInstance(inventory);
    container.Bind<ISaveDataService>().To<test_support::FakeSaveDataService>().FromInstance(saves);
    container.Bind<ITimeService>().To<test_support::FakeTimeService>().FromInstance(time);
    container.Bind<ICompletedObjectives>().To<FakeObjectives>().FromInstance(objectives);
    container.Bind<ICheckpointService>().To<FakeCheckpoints>().FromInstance(checkpoints);
    container.Bind<UIManagerProvider>().FromInstance(uiManagers);
    container.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
    container.Bind<IPaidSkipDialogs>().To<RecordingDialogs>().FromInstance(dialogs);
    container.Bind<InstantiatorProvider>().FromInstance(instantiators);
    container.Build();
}

ConverterRig::~ConverterRig() = default;

ConverterFacade& ConverterRig::Scene() {
    facade.reset();
    facade = std::make_unique<ConverterFacade>(factory, configs.service, balance, info);
    return *facade;
}

ResourceConverter& ConverterRig::Wood() {
    return *Find<ResourceConverter>("Wood");
}

ProduceConverter& ConverterRig::Oil() {
    return *Find<ProduceConverter>("CrudeOil");
}

ProduceConverter& ConverterRig::Gas() {
    return *Find<ProduceConverter>("Gas");
}

void ConverterRig::Advance(int seconds) {
    time.now = time.now.AddSeconds(seconds);
}

void ConverterRig::Step() {
    float delta = 1.0F / 60.0F;
    for (IConverter* converter : facade->Converters()) {
        converter->Process(delta);
    }
}

int ConverterRig::Held(const std::string& key) {
    return inventory.GetResource(key)->Amount();
}

void ConverterRig::Hold(const std::string& key, int amount) {
    Resource& resource = *inventory.GetResource(key);
    resource.TrySpend(resource.Amount(), "test");
    resource.Add(amount, "test");
}

std::vector<ConverterData>& ConverterRig::Records() {
    return saves.LoadData<GameSaveDataV2>()->convertersData;
}

ConverterData* ConverterRig::Record(const std::string& identifier) {
    for (ConverterData& record : Records()) {
        if (record.identifier == identifier) {
            return &record;
        }
    }
    return nullptr;
}

std::int64_t ConverterRig::Now() const {
    return time.now.ToUnixSeconds();
}

}  // namespace game::converters_test
