/*
 * Pins down how UpdateService walks its list in one Tick: nulls, duplicates, entries that come or
 * go during the pass, and an entry that throws. A table drives the first test: each row registers
 * Probes and sets their hooks, two passes run, and the names the Probes wrote to a shared vector
 * are compared after each pass. The other tests check the log of a throw and how
 * UpdatableGameObject fills and empties the service from an object's hierarchy.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "foundation/frame/UpdatableGameObject.h"
#include "foundation/frame/UpdateService.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The name is written before the hook runs, so an entry that throws or removes itself still counts
// as ticked. The vector is held by reference and must outlive the probe.
struct Probe : IUpdatable {
    Probe(std::string name, std::vector<std::string>& ticks)
        : name(std::move(name)), ticks(ticks) {}
    void Tick() override {
        ticks.push_back(name);
        if (onTick) {
            onTick();
        }
    }
    std::string name;
    std::vector<std::string>& ticks;
    std::function<void()> onTick;
};

struct Case {
    const char* name;
    // Registers a, b, c, d, e (as it likes) and arranges the frame.
    std::function<void(UpdateService&, std::vector<Probe>&)> arrange;
    // Names in the order of their ticks; an empty list means that no probe ran in that pass.
    std::vector<std::string> firstFrame;
    std::vector<std::string> secondFrame;
};

TEST(UpdateService, OnePassPerFrameWithItsEdgeCases) {
    const auto addAll = [](UpdateService& s, std::vector<Probe>& p) {
        for (auto& probe : p) {
            s.Add(&probe);
        }
    };
    const std::vector<Case> cases = {
        {"inactive ticks and drops nothing",
         [](UpdateService& s, std::vector<Probe>& p) {
             s.Add(nullptr);
             s.Add(&p[0]);
             s.SetIsActive(false);
             // This hook would switch the service back on, so a single stray tick in the first
             // frame would show up in the second.
             p[0].onTick = [&s] { s.SetIsActive(true); };
         },
         {},
         {}},
        {"added twice ticks twice and needs two removals",
         [](UpdateService& s, std::vector<Probe>& p) {
             s.Add(&p[0]);
             s.Add(&p[0]);
             // The first call only installs the removing hook; the second call, still in frame
             // one, removes one of the two registrations. One is left for frame two.
             p[0].onTick = [&s, &p] { p[0].onTick = [&s, &p] { s.Remove(&p[0]); }; };
         },
         {"a", "a"},
         {"a"}},
        {"a null first entry is dropped without skipping the next",
         [](UpdateService& s, std::vector<Probe>& p) {
             // The null stands at the front, where dropping it could cost the entry behind it its
             // tick.
             s.Add(nullptr);
             s.Add(&p[0]);
             s.Add(&p[1]);
         },
         {"a", "b"},
         {"a", "b"}},
        {"an entry removing itself makes the next one miss the frame",
         [&](UpdateService& s, std::vector<Probe>& p) {
             addAll(s, p);
             // With b gone from index 1, c moves into its place while the pass goes on to index 2,
             // which is now d. The next frame walks a, c, d, e in full.
             p[1].onTick = [&s, &p] { s.Remove(&p[1]); };
         },
         {"a", "b", "d", "e"},
         {"a", "c", "d", "e"}},
        {"entries added during a pass wait for the next frame",
         [](UpdateService& s, std::vector<Probe>& p) {
             s.Add(&p[0]);
             // The hook clears itself after adding b, so b is registered once and not again in
             // frame two.
             p[0].onTick = [&s, &p] {
                 s.Add(&p[1]);
                 p[0].onTick = nullptr;
             };
         },
         {"a"},
         {"a", "b"}},
        {"a throwing entry ends the pass and stays registered",
         [&](UpdateService& s, std::vector<Probe>& p) {
             addAll(s, p);
             // The throw comes after c has written its name; d and e get no tick. As c stays in
             // the list, the second frame ends at the same place.
             p[2].onTick = [] { throw std::runtime_error("boom"); };
         },
         {"a", "b", "c"},
         {"a", "b", "c"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> ticks;
        std::vector<Probe> probes;
        for (const char* name : {"a", "b", "c", "d", "e"}) {
            probes.emplace_back(name, ticks);
        }
        UpdateService service({});
        // The service receives addresses into the vector, so all five probes are in place before
        // this; growing the vector later could move them.
        row.arrange(service, probes);
        engine::LogCapture log;
        service.Tick();
        EXPECT_THAT(ticks, ElementsAreArray(row.firstFrame));
        ticks.clear();
        service.Tick();
        EXPECT_THAT(ticks, ElementsAreArray(row.secondFrame));
    }
}

TEST(UpdateService, ThrowingEntryLogsIndexCountAndMessage) {
    std::vector<std::string> ticks;
    std::vector<Probe> probes;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        probes.emplace_back(name, ticks);
    }
    probes[2].onTick = [] { throw std::runtime_error("boom"); };
    std::vector<IUpdatable*> bound;
    for (auto& probe : probes) {
        bound.push_back(&probe);
    }
    UpdateService service(bound);  // starts with every bound updatable
    engine::LogCapture log;
    service.Tick();
    ASSERT_GE(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
    // Index 2 is c, counted from zero, and 5 is the size of the whole list, not the number already
    // ticked.
    EXPECT_EQ(log.Entries()[0].message, "UpdateService: index 2, updatable count 5, boom");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "std::runtime_error: boom"));
    EXPECT_THAT(ticks, ElementsAre("a", "b", "c"));
}

struct UpdatableComponent : engine::Component, IUpdatable {
    void Tick() override { ++ticks; }
    int ticks = 0;
};

TEST(UpdatableGameObject, RegistersActiveComponentsWhileEnabledAndDestroyedOnesDrop) {
    engine::World world;
    UpdateService service({});
    engine::GameObject* root = world.CreateGameObject("root");
    engine::GameObject* child = world.CreateGameObject("child", *root->transform());
    engine::GameObject* hidden = world.CreateGameObject("hidden", *root->transform());
    hidden->SetActive(false);
    auto* onRoot = root->AddComponent<UpdatableComponent>();
    auto* onChild = child->AddComponent<UpdatableComponent>();
    hidden->AddComponent<UpdatableComponent>();
    UpdatableGameObject* registrar = nullptr;
    {
        // The registrar needs its service before it can register anything, so it is added and
        // constructed within this scope, and the count is read after the scope has ended.
        auto dormant = world.Dormant();
        registrar = root->AddComponent<UpdatableGameObject>();
        registrar->Construct(service);
    }
    // Three components exist, but the one on the inactive object is left out.
    EXPECT_EQ(service.Count(), 2u);
    service.Tick();
    EXPECT_EQ(onRoot->ticks + onChild->ticks, 2);

    child->Destroy();  // a destroyed component reads as a null entry
    service.Tick();
    EXPECT_EQ(service.Count(), 1u);
    // Disabling takes the remaining entry out at once, without another pass.
    registrar->SetEnabled(false);
    EXPECT_EQ(service.Count(), 0u);
}

}  // namespace
}  // namespace game
