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

class JournalSaves : public test_support::FakeSaveDataService {
public:
    explicit JournalSaves(Journal& journal) : journal_(journal) {}
    void SaveLocalProgress(bool instant) override {
        journal_.push_back(instant ? "local instant" : "local");
    }

private:
    Journal& journal_;
};

class JournalCloud : public test_support::NoCloudRecords {
public:
    explicit JournalCloud(Journal& journal) : journal_(journal) {}
    engine::Task<void> Upload() override {
        journal_.push_back("upload");
        return engine::CompletedTask();
    }

private:
    Journal& journal_;
};

using test_support::FakeStore;

class NoConfigAssets : public IConfigAssets {
public:
    std::shared_ptr<void> LoadAsset(std::string_view, std::type_index) override { return {}; }
    engine::Task<std::shared_ptr<void>> LoadAssetAsync(std::string, std::type_index, std::string,
                                                       engine::CancellationToken) override {
        return engine::Task<std::shared_ptr<void>>::FromResult(nullptr);
    }
};

class FixedRemote : public IRemoteGameConfigSource {
public:
    RemoteGameConfig& CurrentRemoteGameConfig() override { return config; }
    RemoteGameConfig config;
};

// A game clock the test sets; nothing else of it is used.
using SetClock = test_support::FakeTimeService;

class AutoSaveTest : public ::testing::Test {
protected:
    ~AutoSaveTest() override {
        service.Dispose();
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Time::ResetForTests();
    }

    RemoteGameConfig& Remote() { return remote.config; }
    // Real time in whole-second frames, which the timer's waits land on exactly.
    void Advance(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            loop.Step(1.0f);
        }
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }
    // What the scene service does around a scene load.
    void ChangeScene() {
        scene.started.Raise();
        runner->KillRunningCoroutines();
        scene.finished.Raise();
    }

    CoroutineRunner* CreateRunner() {
        engine::Time::ResetForTests();
        return world.CreateGameObject("runner")->AddComponent<CoroutineRunner>();
    }

    engine::World world;
    engine::FrameLoop loop{world};
    CoroutineRunner* runner = CreateRunner();
    Journal journal;
    JournalSaves saves{journal};
    JournalCloud cloud{journal};
    FakeStore store;
    SetClock clock;
    test_support::FakeSceneService scene;
    test_support::FakeSceneService configScene;
    NoConfigAssets assets;
    DiagnosisService diagnosis;
    FixedRemote remote;
    ConfigsService configs{assets, configScene, diagnosis, remote};
    engine::LogCapture log;
    AutoSaveService service{saves, scene, configs, *runner, cloud, clock, store};
};

}  // namespace autosave_test
