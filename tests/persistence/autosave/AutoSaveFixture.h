/*
 * Provides the world in which an AutoSaveService runs against recording fakes. The service's saves
 * and uploads are written to one shared journal, while the store, clock, scene and remote config
 * are inputs that a test changes directly. Advance steps the frame loop to move the timer, and the
 * tests then compare the journal's content and order.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/ConfigsService.h"
#include "config/IConfigAssets.h"
#include "debug/diagnosis/DiagnosisService.h"
#include "engine/core/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "foundation/frame/CoroutineRunner.h"
#include "foundation/frame/FocusListener.h"
#include "persistence/autosave/AutoSaveService.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeSceneService.h"
#include "support/FakeTimeService.h"
#include "support/NoCloudRecords.h"
#include "tests/support/FakeStore.h"

namespace autosave_test {

using namespace game;

// One journal for every collaborator, so a test sees the order of saves and uploads.
using Journal = std::vector<std::string>;

// Holds a reference to the journal, so the journal has to outlive it. The entry's text keeps the
// instant flag visible to the tests.
class JournalSaves : public test_support::FakeSaveDataService {
public:
    explicit JournalSaves(Journal& journal);
    ~JournalSaves() override;
    void SaveLocalProgress(bool instant) override;

private:
    Journal& journal_;
};

class JournalCloud : public test_support::NoCloudRecords {
public:
    explicit JournalCloud(Journal& journal);
    ~JournalCloud() override;
    engine::Task<void> Upload() override;

private:
    Journal& journal_;
};

using test_support::FakeStore;

// Answers each load with a null asset, so no config asset ever reaches the service under test.
class NoConfigAssets : public IConfigAssets {
public:
    ~NoConfigAssets() override;
    std::shared_ptr<void> LoadAsset(std::string_view, std::type_index) override;
    engine::Task<std::shared_ptr<void>> LoadAssetAsync(std::string, std::type_index, std::string,
                                                       engine::CancellationToken) override;
};

class FixedRemote : public IRemoteGameConfigSource {
public:
    ~FixedRemote() override;
    // Hands out a reference to the public field, so a value changed through Remote() shows at the
    // next read.
    RemoteGameConfig& CurrentRemoteGameConfig() override { return config; }
    RemoteGameConfig config;
};

// A game clock the test sets; nothing else of it is used.
using SetClock = test_support::FakeTimeService;

class AutoSaveTest : public ::testing::Test {
protected:
    AutoSaveTest();
    ~AutoSaveTest() override;

    RemoteGameConfig& Remote();
    // Real time in whole-second frames, which the timer's waits land on exactly.
    void Advance(int seconds);
    int Count(const std::string& entry) const;
    // What the scene service does around a scene load.
    void ChangeScene();

    CoroutineRunner* CreateRunner();

    engine::World world;
    engine::FrameLoop loop{world};
    // This initializer runs during member construction, so the world must be declared above it and
    // the service, which takes the runner, below.
    CoroutineRunner* runner = CreateRunner();
    Journal journal;
    JournalSaves saves{journal};
    JournalCloud cloud{journal};
    FakeStore store;
    SetClock clock;
    test_support::FakeSceneService scene;
    // A scene service of its own for the configs: the events ChangeScene raises go to the
    // auto-save service's scene, not to this one.
    test_support::FakeSceneService configScene;
    NoConfigAssets assets;
    DiagnosisService diagnosis;
    FixedRemote remote;
    ConfigsService configs{assets, configScene, diagnosis, remote};
    engine::LogCapture log;
    // Declared last because it takes references to the members above; it is also destroyed first.
    AutoSaveService service{saves, scene, configs, *runner, cloud, clock, store};
};

}  // namespace autosave_test
