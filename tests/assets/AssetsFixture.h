/*
 * Builds a small asset world for each test: a folder of JSON files, a registry over it, an
 * injecting container and the asset service on top. The probe components remember which service
 * they were injected with, so a test can tell which container made a copy. Routines, tasks and
 * time are reached through static calls and outlive a fixture, so they are reset before and after
 * each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "assets/AssetTypes.h"
#include "assets/Assets.h"
#include "assets/pools/IPoolable.h"
#include "config/ConfigRecords.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/World.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "tests/engine/assets/AssetTestData.h"

namespace assets_test {

// What injected copies receive; named so a test can tell the project's from a scene's.
struct ProbeService {
    std::string name;
};

// Keeps the address of the ProbeService that the injecting container supplies, without owning it;
// the pointer stays null on a copy that was never injected.
class CrateProbe : public engine::Component, public engine::IInjectable {
public:
    void InjectFrom(engine::IInstantiator& from) override {
        from.InjectMethod(*this, &CrateProbe::Construct);
    }
    void Construct(ProbeService& service) { injectedFrom = &service; }
    ProbeService* injectedFrom = nullptr;
    static void Describe(engine::Schema<CrateProbe>&) {}
};

class Spark : public CrateProbe, public game::IPoolable {
public:
    static void Describe(engine::Schema<Spark>& s) { s.Base<CrateProbe>(); }
};
class BigSpark final : public Spark {
public:
    static void Describe(engine::Schema<BigSpark>& s) { s.Base<Spark>(); }
};
// None of the templates written below carries a Coin, so asking a copy for one is the
// missing-component case.
class Coin final : public engine::Component, public game::IPoolable {
public:
    static void Describe(engine::Schema<Coin>&) {}
};

inline constexpr const char* kSparkGuid = "5b1c3a8e-2f4d-4c6a-9e7b-0d1f2a3b4c5d";

// A data folder with records, templates and a configuration collection; the project
// container, whose copies get the "project" probe service; and the asset service over them.
class AssetsFixture : public ::testing::Test {
protected:
    using Binder = std::function<void(engine::DiContainer&)>;

    // `bind` adds the services the copies of a suite's templates need.
    explicit AssetsFixture(const Binder& bind = {}) {
        ResetLoop();
        RegisterTestTypes(engine::TypeRegistry::Global());
        engine::TypeRegistry::Global().Register<CrateProbe>("CrateProbe");
        engine::TypeRegistry::Global().Register<Spark>("Spark");
        engine::TypeRegistry::Global().Register<BigSpark>("BigSpark");
        engine::TypeRegistry::Global().Register<Coin>("Coin");
        game::RegisterConfigTypes();
        game::RegisterAssetTypes();
        // registry_ was constructed from the folder's path before this body ran, so the files
        // exist only for reads made later. The literal is split to splice in kSparkGuid, which
        // makes Spark reachable by address or guid.
        data_.Write("catalog.json", std::string(R"({"assets":[
            {"address":"Engine","path":"engine.json","type":"Part","labels":["parts"]},
            {"address":"Wheel","path":"wheel.json","type":"Wheel","labels":["parts"]},
            {"address":"Spare","path":"spare.json","type":"Wheel"},
            {"address":"Collection","path":"collection.json","type":"AssetCollectionConfig"},
            {"address":"Crate","path":"crate.json","kind":"template"},
            {"address":"OddCrate","path":"oddcrate.json","kind":"template"},
            {"address":"Spark","guid":")") +
                                        kSparkGuid + R"(","path":"spark.json","kind":"template",
             "labels":["effects"]}
        ]})");
        data_.Write("engine.json", R"({"weight":300})");
        data_.Write("wheel.json", R"({"weight":12})");
        data_.Write("spare.json", R"({"weight":10})");
        data_.Write("collection.json", R"({"Configs":[
            {"Key":"wheels","Value":["Wheel","Engine","Spare"]}]})");
        // The rotation is (0, sin 22.5°, 0, cos 22.5°), a 45 degree turn about y, so a kept
        // rotation differs visibly from a reset one.
        data_.Write("crate.json", R"({"objects":[{"name":"Crate",
            "transform":{"position":{"x":1,"y":2,"z":3},
                         "rotation":{"x":0,"y":0.3826834,"z":0,"w":0.9238795}},
            "components":[{"type":"CrateProbe"}]}]})");
        // The json delimiter is needed because the name ends in a parenthesis and a quote, which
        // would close a plain raw literal early.
        data_.Write("oddcrate.json", R"json({"objects":[{"name":"Crate(Clone)",
            "components":[{"type":"CrateProbe"}]}]})json");
        data_.Write("spark.json", R"({"objects":[{"name":"Spark",
            "components":[{"type":"Spark"}]}]})");
        project_.Bind<ProbeService>().FromInstance(projectProbe_);
        project_.Bind<game::InstantiatorProvider>().FromInstance(provider_);
        // Calling an empty std::function throws, so the default argument is skipped.
        if (bind) {
            bind(project_);
        }
        project_.Build();
    }
    // This body runs before the members are destroyed, so routines and tasks stop while the world
    // and container still exist.
    ~AssetsFixture() override { ResetLoop(); }

    static void ResetLoop() {
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Time::ResetForTests();
    }

    void Frames(int count) { loop_.RunFrames(count, 0.1f); }

    // The result of a task, after stepping frames until it is done.
    template <typename T>
    T Finish(const engine::Task<T>& task, int maxFrames = 10) {
        loop_.RunUntil([&] { return task.IsDone(); }, maxFrames, 0.1f);
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }

    std::shared_ptr<const engine::Template> Prefab(const std::string& address) {
        return assets_.Load<const engine::Template>(address);
    }

    // Members are constructed in this order: the container and loop take world_, registry_ takes
    // the folder's root, provider_ takes the container's instantiator, and assets_ takes the last
    // two. Destruction runs in reverse, so the folder goes last.
    DataFolder data_;
    ProbeService projectProbe_{"project"};
    engine::World world_;
    engine::DiContainer project_{world_};
    engine::FrameLoop loop_{world_};
    engine::AssetRegistry registry_{data_.Root()};
    game::InstantiatorProvider provider_{project_.Instantiator()};
    game::Assets assets_{provider_, registry_};
};

}  // namespace assets_test
