/*
 * Supplies the fakes' factory and the rig that builds a ZonesFacade over them. Start loads the
 * configuration and makes the facade, and the other helpers read or change the save data that
 * facade works on.
 */
#include "tests/expeditions/zones/ZonesFacadeRig.h"

namespace zones_test {

FakeMaps::~FakeMaps() = default;

FakeGarage::~FakeGarage() = default;

FakeTrackerFactory::Tracker::~Tracker() = default;

FakeTrackerFactory::~FakeTrackerFactory() = default;

std::unique_ptr<IEnemyExpeditionTrackerService> FakeTrackerFactory::Create(IZonesQueries& zones) {
    handedOver.push_back(&zones);
    auto tracker = std::make_unique<Tracker>();
    // The plain pointer is taken before ownership leaves with the return value, so a test can
    // compare identities later.
    made = tracker.get();
    return tracker;
}

ZonesRig::ZonesRig() {
    maps.unlockedZones = {ExpeditionZoneName::VacationDistrict, ExpeditionZoneName::ShoppingMall,
                          ExpeditionZoneName::TrainCrash};
}

ZonesRig::~ZonesRig() = default;

ZonesFacade& ZonesRig::Start() {
    // The configuration is read here and not in the constructor, which lets a test edit the data
    // copy first.
    configs = std::make_unique<config_test::ServiceRig>(data.Root());
    configs->service.Load();
    facade = std::make_unique<ZonesFacade>(configs->service, saves, maps, garage, mapType, trackers,
                                           assets);
    return *facade;
}

ExpeditionsSaveData& ZonesRig::Expeditions() {
    return *saves.LoadData<ExpeditionsSaveData>();
}

bool ZonesRig::Saved() const {
    // The document appears once the record has been written, so changes held only in memory do not
    // count.
    return saves.documents.contains(ExpeditionsSaveData::Type().Key());
}

void ZonesRig::CompleteLevels(ExpeditionZoneName zone, int count) {
    for (int level = 0; level < count; ++level) {
        facade->GetZoneLevelSaveData(zone, level).isCompleted = true;
    }
}

}  // namespace zones_test
