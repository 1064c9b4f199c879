/*
 * Times ActorsService::Tick over 16 and 256 actors. The world and its actors are built before the
 * timed loop, a stub scene service fills the service's constructor, and a part that adds up the
 * delta time gives the tick something to call.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "combat/actors/ActorComponent.h"
#include "combat/actors/ActorView.h"
#include "combat/actors/ActorsService.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/states/IProcessable.h"

namespace {

// Answers as a game that is at rest in one scene: no change under way, progress complete, load
// requests ignored. The events are members because the interface hands out references to them;
// nothing here raises them.
class NoScenes final : public game::ISceneService {
public:
    game::Scene* CurrentScene() const override { return nullptr; }
    bool ChangingScene() const override { return false; }
    float NormalizedProgress() const override { return 1.0F; }
    bool AllowSceneActivation() const override { return true; }
    void SetAllowSceneActivation(bool) override {}
    engine::Event<>& OnSceneChangeStarted() override { return started_; }
    engine::Event<>& OnSceneChangeFinished() override { return finished_; }
    std::string GetCurrentSceneName() const override { return "Bench"; }
    void LoadScene(const std::string&, bool, float, engine::SceneLoadMode, bool) override {}
    bool IsBooting() const override { return false; }
    std::string LastChangeError() const override { return {}; }

private:
    engine::Event<> started_;
    engine::Event<> finished_;
};

// Of an actor's three parts this is the one that is IProcessable. The sum gives each call a small
// piece of real work.
class CountingPart final : public game::ActorComponent, public game::IProcessable {
public:
    void Process(float& deltaTime) override { total += deltaTime; }
    float total = 0.0F;
};

// One frame pass of the actors service over `range(0)` actors with three parts each, one of
// which ticks; the pass walks the list by index and copies nothing.
void BM_ActorsFramePass(benchmark::State& state) {
    engine::Time::ResetForTests();
    engine::World world;
    NoScenes scenes;
    game::ActorsService actors(scenes);
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject* object = world.CreateGameObject("actor");
        auto* view = object->AddComponent<game::ActorView>();
        object->AddComponent<game::ActorComponent>();
        object->AddComponent<CountingPart>();
        object->AddComponent<game::ActorComponent>();
        // Comes after the parts are added, so all three are in place when the view gets its
        // service.
        view->Construct(actors);
    }
    // Opened once, outside the loop: each pass sees the same delta of 1/60 s, and opening a frame
    // is not part of the time.
    engine::Time::BeginFrame(1.0F / 60.0F);
    for (auto _ : state) {
        actors.Tick();
    }
    // Items are actors, not passes: 1000 iterations over 256 actors count as 256000, which makes
    // the two sizes comparable.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ActorsFramePass)->Arg(16)->Arg(256);

}  // namespace
