/*
 * Gives each test an empty world with the task scheduler and clock reset before and after it.
 * Build turns a drawn map into a scanned grid, and system stays null until it has run. Step then
 * advances that world by one frame.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/World.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "tests/engine/navigation/NavigationTestSupport.h"
#include "tests/support/WorldFrames.h"

namespace engine::navigation_test {

// A world with one navigation system whose walls come from a drawn map.
class NavigationFixture : public ::testing::Test {
protected:
    NavigationFixture() {
        TaskScheduler::Current().Reset();
        Time::ResetForTests();
    }
    ~NavigationFixture() override {
        TaskScheduler::Current().Reset();
        Time::ResetForTests();
    }

    GridGraph& Build(const GridMap& map) {
        // The probe must hold the walls before Scan asks it about the nodes. A later change to
        // probe->obstacles reaches the graph only through another scan or update.
        probe->obstacles = map.Walls();
        system = world.CreateGameObject("Navigation")->AddComponent<NavigationSystem>();
        system->SetWalkabilityProbe(probe);
        GridGraph* graph = system->AddGridGraph(map.settings);
        system->Scan();
        return *graph;
    }

    void Step(float dt) { test_support::StepWorld(world, dt); }

    World world;
    std::shared_ptr<BoxProbe> probe = std::make_shared<BoxProbe>();
    NavigationSystem* system = nullptr;
};

}  // namespace engine::navigation_test
