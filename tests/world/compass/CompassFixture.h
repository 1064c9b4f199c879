#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/StandingPlayer.h"
#include "tests/world/destructibles/ResourceFixture.h"
#include "world/compass/CompassArrow.h"
#include "world/compass/CompassModel.h"
#include "world/compass/CompassTracker.h"
#include "world/compass/ICompassFactory.h"
#include "world/navigation/PathSeeker.h"

namespace game::compass_test {

// Hands out arrows and trackers made on the spot, parks returned ones, and counts both.
class ArrowStock : public ICompassFactory {
public:
    explicit ArrowStock(engine::World& world, IPlayerGameplayFacade& player)
        : world_(world), player_(player) {}
    ~ArrowStock() override;

    engine::Task<std::shared_ptr<CompassModel>> CreateCompass(engine::Vector3 position) override;
    engine::Task<CompassArrow*> TakeCompassArrow() override;
    void Put(CompassTracker* tracker) override;
    void Put(CompassArrow* arrow) override;
    void Put(std::vector<CompassArrow*>& arrows) override;

    // Taken and not put back.
    int ArrowsOut() const { return taken - put; }

    int taken = 0;
    int put = 0;
    int compasses = 0;
    std::vector<CompassArrow*> shown;  // every arrow taken, in order
    std::vector<CompassTracker*> trackers;
    std::vector<std::weak_ptr<CompassModel>> models;

private:
    engine::World& world_;
    IPlayerGameplayFacade& player_;
    std::vector<CompassArrow*> free_;
};

// The scene's path-finding grid: 41 x 41 open cells of one unit around the origin.
class OpenNavigation : public INavigationService {
public:
    explicit OpenNavigation(engine::World& world);
    ~OpenNavigation() override;
    void RequestLocalRescan(engine::Vector3, float) override {}
    engine::Task<void> GlobalRescan() override { return engine::CompletedTask(); }
    void SetGraphBounds(const engine::Bounds&) override {}
    engine::NavigationSystem* AstarPath() const override { return system_; }
    void SetAstarPath(engine::NavigationSystem* system) override { system_ = system; }

private:
    engine::NavigationSystem* system_ = nullptr;
};

// A player with a path seeker on that grid.
class CompassFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0F / 60.0F;

    CompassFixture();
    ~CompassFixture() override;

    // The world's frame, the tweens, the main-loop tasks and the compasses' ticks (the
    // service's), for this many seconds.
    void Run(float seconds);
    std::shared_ptr<CompassModel> Compass(engine::Vector3 target);

    engine::LogCapture log;
    engine::World world;
    OpenNavigation navigation{world};
    engine::GameObject* playerObject = nullptr;
    PathSeeker* seeker = nullptr;
    std::unique_ptr<test_support::StandingPlayer> player;
    test_support::PlayerOnlyGameplay gameplay;
    ArrowStock stock{world, gameplay};
};

}  // namespace game::compass_test
