/*
 * Supplies the fixture for the rig and skin tests: real services resolved from a container, with
 * fakes for assets, saves, inventory and diagnosis. A load asked for by a service reaches the fake
 * assets, which note it and answer at once, fail, or wait for a gate. The resulting parts come
 * back through the rig service's events or GetRigParts, where the fixture turns them into names
 * that are easy to compare. No frame passes by itself, so a test has to call NextFrame, or
 * PartsNow, which includes one.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/ConfigsService.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/scenefile/Template.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/TaskScheduler.h"
#include "foundation/contracts/debug/IDiagnosisService.h"
#include "persistence/records/InventorySaveData.h"
#include "player/core/PlayerRigAssetProvider.h"
#include "player/core/PlayerRigService.h"
#include "player/core/PlayerRigStrategyFactory.h"
#include "player/core/PlayerSkinService.h"
#include "support/FakeInventory.h"
#include "support/FakeSaveDataService.h"
#include "support/NoAssets.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/player/core/EquipmentItems.h"

namespace game::core_test {

// Rig-part templates by address, each named after its address; a gated address completes
// only when the test opens its gate. Loads and their categories are written down.
class PartAssets : public test_support::NoAssets {
public:
    engine::Task<engine::LoadedAsset> LoadUntypedAsync(std::string key, std::string category,
                                                       engine::CancellationToken token) override {
        loads.push_back(key + " in " + category);
        // The gate is looked up before the list of parts, so a gated address yields a template
        // once opened even if it is not among the known parts.
        if (const auto gate = gates.find(key); gate != gates.end()) {
            return Gated(gate->second.GetTask(), key);
        }
        if (!parts.contains(key)) {
            return NoAssets::LoadUntypedAsync(key, category, token);
        }
        return engine::Task<engine::LoadedAsset>::FromResult(Loaded(key));
    }
    engine::LoadedAsset LoadUntyped(std::string_view key) override {
        // Noted before the address is checked, so the list holds attempted loads, including those
        // that return an empty asset.
        warmed.emplace_back(key);
        return parts.contains(std::string(key)) ? Loaded(std::string(key)) : engine::LoadedAsset{};
    }
    std::vector<std::string> GetAssetsAddresses(std::string_view label,
                                                std::optional<std::type_index>) override {
        // Other labels give an empty list, so a warm-up that asked for the wrong label would load
        // nothing and fail its count.
        return label == "rig_part" ? std::vector<std::string>(parts.begin(), parts.end())
                                   : std::vector<std::string>{};
    }
    void CleanUpCategory(const std::string& category) override { cleaned.push_back(category); }

    std::set<std::string> parts{"Skin_Default_Head",   "Skin_Default_Shirt", "Skin_Default_Pants",
                                "Skin_Default_Gloves", "Skin_Default_Boots", "RigPart_Shirt"};
    // An address without an entry completes at once; merely indexing the map with it adds a closed
    // gate.
    std::map<std::string, engine::TaskCompletionSource<void>> gates;
    std::vector<std::string> loads;
    std::vector<std::string> warmed;
    std::vector<std::string> cleaned;

private:
    engine::LoadedAsset Loaded(const std::string& key) {
        // The template is created on the first load and then reused, so repeated loads of one
        // address share the same object.
        auto& held = templates[key];
        if (held == nullptr) {
            held = std::make_shared<engine::Template>(key, std::vector<engine::NodeSpec>{});
        }
        return {held, typeid(engine::Template), nullptr, key};
    }
    // Both parameters are taken by value because the coroutine outlives the call; a reference to
    // the key could dangle by the time the gate opens.
    engine::Task<engine::LoadedAsset> Gated(engine::Task<void> gate, std::string key) {
        co_await gate;
        co_return Loaded(key);
    }
    std::map<std::string, std::shared_ptr<engine::Template>> templates;
};

class QuietDiagnosis : public IDiagnosisService {
public:
    DiagnosisBlock Start(std::string_view sampleName) override {
        scopes.emplace_back(sampleName);
        return DiagnosisBlock::Empty();
    }
    void TrackLoadingTime() override {}
    void StopTracking() override {}
    engine::TimeSpan GetLoadingTime() const override { return {}; }
    std::vector<std::string> scopes;
};

// The player core's rig services as the core's container binds them, over the shipped skin
// configurations, a held inventory record and templates named after their addresses.
class RigServicesFixture : public ::testing::Test {
protected:
    RigServicesFixture() {
        // Loaded before the container is built, so the services are created over configurations
        // that are already in place.
        configs.service.Load();
        // The fakes are bound as the fixture's own instances, so what the services do to them can
        // be read straight from the members.
        container.Bind<IAssets>().To<PartAssets>().FromInstance(assets);
        container.Bind<IDiagnosisService>().To<QuietDiagnosis>().FromInstance(diagnosis);
        container.Bind<ISaveDataService>().To<test_support::FakeSaveDataService>().FromInstance(
            saves);
        container.Bind<IInventory>().To<test_support::FakeInventory>().FromInstance(inventory);
        container.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
        container.BindInterfacesTo<PlayerRigService>();
        container.BindInterfacesTo<PlayerSkinService>();
        container.BindInterfacesTo<PlayerRigStrategyFactory>();
        container.BindInterfacesTo<PlayerRigAssetProvider>();
        container.Build();
        rig = &container.Resolve<IPlayerRigService>();
        skins = &container.Resolve<IPlayerSkinService>();
        provider = &container.Resolve<IPlayerRigAssetProvider>();
        // Wear records pieces held in this vector; room for eight keeps their addresses stable
        // while more are added.
        inventory.items.reserve(8);
        rig->OnRigPartChangeRequested().Subscribe(
            [this](const RigPartTemplate& part) { requested.push_back(part->Source()); });
        rig->OnRigRefreshRequested().Subscribe([this] { ++refreshes; });
    }
    // The scheduler is reached through Current() and outlives the fixture, so it is reset before
    // the members go, lest a pending task carry over into the next test.
    ~RigServicesFixture() override { engine::TaskScheduler::Current().Reset(); }

    void NextFrame() { engine::TaskScheduler::Current().RunUpdatePhase(); }
    InventorySaveData& Record() { return *saves.LoadData<InventorySaveData>(); }
    // Holds the piece and wears it, as the equipment service leaves the record.
    void Wear(const std::string& id, const std::shared_ptr<EquipmentConfig>& kind) {
        // The piece is added to the list without raising the inventory's event and the record is
        // changed directly, so no service is notified and a strategy sees the piece when it next
        // reads the record.
        Record().playerEquipmentData.EquipItem(inventory.items.emplace_back(Piece(id, kind)));
    }
    static std::vector<std::string> Names(const std::vector<RigPartTemplate>& parts) {
        std::vector<std::string> names;
        for (const RigPartTemplate& part : parts) {
            names.push_back(part->Source());
        }
        return names;
    }
    // Suits builds whose loads are not held back, since it allows exactly one frame. If the task
    // is still open it marks the test as failed and returns an empty list rather than reading a
    // missing result.
    std::vector<std::string> PartsNow() {
        engine::Task<std::vector<RigPartTemplate>> parts = rig->GetRigParts();
        NextFrame();
        EXPECT_TRUE(parts.IsCompleted());
        return parts.IsCompleted() ? Names(parts.Result()) : std::vector<std::string>{};
    }

    // Declared first, so that it captures messages from the construction of the members below and
    // is the last to be destroyed.
    engine::LogCapture log;
    config_test::ServiceRig configs;
    PartAssets assets;
    QuietDiagnosis diagnosis;
    test_support::FakeSaveDataService saves;
    test_support::FakeInventory inventory;
    // Stands below the instances bound into it, so it is destroyed before them.
    engine::DiContainer container;
    // These point at services resolved from the container, which must outlive their use; the
    // fixture does not delete them.
    IPlayerRigService* rig = nullptr;
    IPlayerSkinService* skins = nullptr;
    IPlayerRigAssetProvider* provider = nullptr;
    std::vector<std::string> requested;
    int refreshes = 0;
};

}  // namespace game::core_test
