#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/di/DiContainer.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/World.h"
#include "engine/storage/StoredSettings.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/frame/CoroutineRunner.h"
#include "foundation/graphics/IGraphicsQualityService.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "persistence/save/SaveDataFactory.h"
#include "persistence/save/SaveDataService.h"
#include "support/FakeSceneService.h"
#include "support/FakeTimeService.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/support/ShippedFramerates.h"

namespace game::save_test {

// A clock whose server time arrives when the test says so.
struct FakeTimeService : test_support::FakeTimeService {
    FakeTimeService();
    ~FakeTimeService() override;
};

class FixedGraphicsQuality : public IGraphicsQualityService {
public:
    ~FixedGraphicsQuality() override;
    bool IsWeakCPU() const override { return false; }
    FramerateTypeId Framerate() const override { return FramerateTypeId::Mid; }
    QualityTypeId Quality() const override { return QualityTypeId::Default; }
    void Initialize() override {}
    void SetQuality(QualityTypeId) override {}
    void SetTargetFramerate(FramerateTypeId) override {}
    int GetFramerate(FramerateTypeId framerate) const override;
};

// The shipped configuration, loaded once for every test.
config_test::ServiceRig& Configs();

// The save service as the project composes it, over the given stored settings, with a real
// routine runner stepped by the test.
class SaveRig {
public:
    explicit SaveRig(engine::IStoredSettings& settings,
                     IConfigsService& configs = Configs().service);
    ~SaveRig();
    SaveRig(const SaveRig&) = delete;
    SaveRig& operator=(const SaveRig&) = delete;

    // One frame of the given real seconds.
    void Step(float seconds = 0.1F);

    FakeTimeService time;
    test_support::FakeSceneService scenes;
    FixedGraphicsQuality graphics;
    MapTypeProvider mapTypes;
    engine::World world;
    engine::FrameLoop loop{world};
    engine::DiContainer container{world};
    InstantiatorProvider provider;
    ISaveDataService* service = nullptr;
};

}  // namespace game::save_test
