#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/records/WeaponConfig.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/tasks/TaskScheduler.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/platform/ILevelEventsService.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "objectives/CheckpointService.h"
#include "objectives/Objective.h"
#include "objectives/ObjectiveRegistry.h"
#include "objectives/ObjectiveSystem.h"
#include "objectives/tutorial/ObjectiveLevelEvents.h"
#include "persistence/records/GameSaveDataV2.h"
#include "support/FakeLocalization.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeSceneService.h"
#include "support/JoystickInput.h"
#include "support/QuietCinematics.h"
#include "support/RecordingCompass.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/support/ToolLevelStub.h"

namespace objectives_test {

using namespace game;

// The save service's held records, with the current map's entry as the real one hands it out.
class MapSaves : public test_support::FakeSaveDataService {
public:
    ~MapSaves() override;
    MapSaveData& GetCurrentMapData() override;
    std::vector<std::string>& Completed(MapType map) {
        return LoadData<GameSaveDataV2>()->mapsData[map].completedObjectives;
    }
    std::vector<LevelEvent>& LevelEvents() { return LoadData<GameSaveDataV2>()->levelEvents; }
    MapType currentMap = MapType::CampHub;
};

class FakeTool : public test_support::ToolLevelStub {
public:
    ~FakeTool() override;
    int GetToolLevel() override { return level; }
    bool IsMaxLevel() override { return maxLevel; }
    std::shared_ptr<const WeaponConfig> GetToolsConfig() override { return config; }
    const WeaponUpgradeConfig* GetUpgradeToNextLevel() override;
    int level = 1;
    bool maxLevel = false;
    std::shared_ptr<WeaponConfig> config;
};

// The level reports as "start 2 <context>" and "complete 2 <context>".
class RecordingSdk : public IVantrelWrapper, public ILevelEventsService {
public:
    ~RecordingSdk() override;
    bool Initialized() const override { return true; }
    int GetServerTime() override { return -1; }
    const VantrelInfo* GetVantrelInfo() const override { return nullptr; }
    void LevelStart(int level, const std::string& context) override;
    void LevelComplete(int level, const std::string& context) override;
    void ShowGDPRPopup() override {}
    void ShowRatePopup() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void NoAds() override {}
    bool IsNoAds() const override { return false; }
    bool RewardedAvailable(const std::string&) override { return false; }
    bool InterstitialAvailable(const std::string&) override { return false; }
    void SendEvent(const std::string&, const std::string&) override {}
    void SendCurrentLevelEventStart() override {}
    int GetCurrentEventLevelIndex() override { return currentLevelIndex; }
    std::vector<std::string> reports;
    int currentLevelIndex = 0;
};

// A scene of objectives on the project's objective services and their recording neighbours.
// Objects placed inside Construct are injected while the world is dormant and wake together
// afterwards, as a loaded scene's objects do.
class ObjectiveScene : public ::testing::Test {
protected:
    // `bindMore` adds the bindings of a derived fixture before the container is built.
    explicit ObjectiveScene(const std::function<void(engine::DiContainer&)>& bindMore = {});
    ~ObjectiveScene() override;

    template <typename Place>
    void Construct(Place place) {
        {
            auto dormant = world.Dormant();
            placing_.clear();
            place();
            for (engine::GameObject* object : placing_) {
                container.Instantiator().InjectGameObject(*object);
            }
        }
        for (engine::GameObject* object : placing_) {
            placed_.emplace_back(object);
        }
    }
    // Only inside Construct.
    Objective& AddObjective(const std::string& name, const std::string& id, int level = 0);
    // Only inside Construct: the object is injected with the others.
    void Placing(engine::GameObject& object) { placing_.push_back(&object); }
    ObjectiveRegistry& AddRegistry(const std::vector<Objective*>& objectives);
    // As the objective panel drives the system.
    void Refresh();

    IObjectiveSystem& system();
    test_support::RecordingCompass& compass();

    engine::LogCapture log;
    engine::World world;
    MapSaves saves;
    test_support::FakeSceneService scenes;
    test_support::JoystickInput input;
    test_support::FakeLocalization texts;
    config_test::ServiceRig configs;
    FakeTool tool;
    RecordingSdk sdk;
    engine::DiContainer container{world};

private:
    std::vector<engine::GameObject*> placing_;
    std::vector<engine::Ref<engine::GameObject>> placed_;
};

}  // namespace objectives_test
