/*
 * Supplies the world that the compass tests run in: a factory that builds trackers and recycles
 * arrows, an open navigation grid, and a player with a path seeker. The factory's tasks are
 * finished when they are returned, so a test can read their results at once. Time moves only
 * through Run, which steps the world, then the tweens, then each living compass.
 */
#include "tests/world/compass/CompassFixture.h"

#include "engine/navigation/GridGraphSettings.h"
#include "engine/navigation/WalkabilityProbe.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "support/WorldFrames.h"
#include "world/compass/CompassSettings.h"

namespace game::compass_test {

namespace {

struct OpenGround final : engine::IWalkabilityProbe {
    bool IsBlocked(const engine::CellVolume&, std::uint32_t) const override { return false; }
};

}  // namespace

ArrowStock::~ArrowStock() = default;

// The tracker gets its model before the first UpdatePath, so it is already attached when the path
// is worked out. The stock keeps only a weak pointer; the returned shared pointer is moved out
// last, after every other use of the model.
engine::Task<std::shared_ptr<CompassModel>> ArrowStock::CreateCompass(engine::Vector3 position) {
    ++compasses;
    auto model = std::make_shared<CompassModel>(position, CompassSettings{}, player_);
    engine::GameObject* object = world_.CreateGameObject("Compass_Tracker");
    auto* tracker = object->AddComponent<CompassTracker>();
    tracker->Construct(*this);
    trackers.push_back(tracker);
    models.push_back(model);
    tracker->AssignModel(model);
    model->UpdatePath();
    return engine::Task<std::shared_ptr<CompassModel>>::FromResult(std::move(model));
}

// The arrow put back last is reused first, so one arrow can appear in shown more than once.
// Taking, putting back and taking again gives taken 2, put 1, one arrow out and a single object
// made.
engine::Task<CompassArrow*> ArrowStock::TakeCompassArrow() {
    ++taken;
    CompassArrow* arrow = nullptr;
    if (!free_.empty()) {
        arrow = free_.back();
        free_.pop_back();
        arrow->gameObject()->SetActive(true);
    } else {
        engine::GameObject* object = world_.CreateGameObject("Compass_Arrow");
        engine::GameObject* visual = world_.CreateGameObject("Visual");
        visual->transform()->SetParent(object->transform(), false);
        arrow = object->AddComponent<CompassArrow>();
        arrow->compassArrow = visual->transform();
    }
    shown.push_back(arrow);
    return engine::Task<CompassArrow*>::FromResult(arrow);
}

// A returned tracker is deactivated but not reused, and it keeps its place in trackers, where a
// test can look up its state.
void ArrowStock::Put(CompassTracker* tracker) {
    tracker->gameObject()->SetActive(false);
}

void ArrowStock::Put(CompassArrow* arrow) {
    ++put;
    arrow->gameObject()->SetActive(false);
    free_.push_back(arrow);
}

// The caller's list is emptied as well, so the same arrows are not handed back a second time
// through it.
void ArrowStock::Put(std::vector<CompassArrow*>& arrows) {
    for (CompassArrow* arrow : arrows) {
        Put(arrow);
    }
    arrows.clear();
}

// The probe and the grid are both in place before Scan, which reads them to work out the walkable
// cells.
OpenNavigation::OpenNavigation(engine::World& world) {
    system_ = world.CreateGameObject("Navigation")->AddComponent<engine::NavigationSystem>();
    system_->SetWalkabilityProbe(std::make_shared<OpenGround>());
    engine::GridGraphSettings settings;
    settings.width = 41;
    settings.depth = 41;
    system_->AddGridGraph(settings);
    system_->Scan();
}

OpenNavigation::~OpenNavigation() = default;

CompassFixture::CompassFixture() {
    engine::Time::ResetForTests();
    playerObject = world.CreateGameObject("Player");
    seeker = playerObject->AddComponent<PathSeeker>();
    seeker->Construct(navigation);
    player = std::make_unique<test_support::StandingPlayer>(*playerObject);
    // The stock was given a reference to gameplay before this body ran; filling in the player here
    // is early enough because no compass exists yet.
    gameplay.player = player.get();
}

// Objects are destroyed first, while the navigation, the player and the stock they may refer to
// are still alive. The tween manager and the clock are shared between tests, so they are cleared
// too.
CompassFixture::~CompassFixture() {
    test_support::DestroyAllObjects(world);
    engine::TweenManager::Current().KillAll();
    engine::Time::ResetForTests();
}

void CompassFixture::Run(float seconds) {
    // The small tolerance keeps rounding from adding a frame: 0.3 s gives 18 steps, as frame 18
    // stands at 0.3 and is no longer below 0.2999.
    for (int frame = 0; frame * kFrame < seconds - 1e-4F; ++frame) {
        test_support::StepWorld(world, kFrame);
        engine::TweenManager::Current().Update(kFrame, kFrame);
        // Compasses that no one holds any more are skipped, and lock keeps the others alive during
        // their tick. A tick must not create a compass, because that would grow this list while it
        // is being walked.
        for (const std::weak_ptr<CompassModel>& model : stock.models) {
            if (const std::shared_ptr<CompassModel> ticked = model.lock()) {
                ticked->Tick(kFrame);
            }
        }
    }
}

std::shared_ptr<CompassModel> CompassFixture::Compass(engine::Vector3 target) {
    return stock.CreateCompass(target).Result();
}

}  // namespace game::compass_test
