#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "objectives/IObjectiveSystem.h"
#include "objectives/reactions/ResourceInteractionObjectiveRequirement.h"
#include "support/FakeSceneService.h"
#include "world/destructibles/ResourceFixture.h"

namespace game::health_test {
namespace {

constexpr const char* kClearing = "7e2a9c41-5b3d-4e8f-a1c2-3d4e5f607182";

// Only what the resource members ask: which objectives are done, and the display changes.
class CompletedObjectives : public IObjectiveSystem {
public:
    bool IsObjectiveCompleted(const std::string& guid) override { return done.count(guid) > 0; }
    void CompleteSceneObjectives(const std::string&) override {}
    engine::Event<>& OnDisplayObjectiveChanged() override { return displayChanged; }
    const std::vector<engine::Ref<Objective>>& Objectives() const override { return none_; }
    bool Initialized() const override { return true; }
    bool IsObjectivesRegistered() const override { return true; }
    engine::Event<Objective&>& OnObjectiveProgressUpdated() override { return progress_; }
    engine::Event<Objective&>& OnObjectiveCompleted() override { return completed_; }
    engine::Event<Objective&>& OnObjectiveStarted() override { return started_; }
    engine::Event<>& OnInitialized() override { return initialized_; }
    void OnProgressUpdated(Objective&) override {}
    void UpdateObjective() override {}
    void RegisterObjectives(std::vector<engine::Ref<Objective>>) override {}
    bool IsFirstObjectiveOnScene() override { return false; }
    void CompleteObjective(Objective&) override {}
    void CompleteObjective(const std::string&) override {}
    Objective* GetCurrentObjective() override { return nullptr; }
    Objective* GetDisplayObjective() override { return nullptr; }
    Objective* GetFirstNotCompletedObjective() override { return nullptr; }
    void StartCurrentObjective() override {}

    std::set<std::string> done;
    engine::Event<> displayChanged;

private:
    std::vector<engine::Ref<Objective>> none_;
    engine::Event<Objective&> progress_;
    engine::Event<Objective&> completed_;
    engine::Event<Objective&> started_;
    engine::Event<> initialized_;
};

// Resources as their templates make them, with the requirement that watches them.
class ResourceMembers : public ResourceFixture {
protected:
    ResourceMembers()
        : ResourceFixture([this](engine::DiContainer& c) {
              c.Bind<IObjectiveSystem>().To<CompletedObjectives>().FromInstance(objectives);
              c.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
          }) {}

    // The requirement joins the resource's object as a scene would have it there.
    ResourceInteractionObjectiveRequirement& Require(ResourceBehaviour& resource) {
        auto* requirement =
            resource.gameObject()->AddComponent<ResourceInteractionObjectiveRequirement>();
        requirement->objective = kClearing;
        requirement->InjectFrom(container.Instantiator());
        return *requirement;
    }

    CompletedObjectives objectives;
    test_support::FakeSceneService scenes;
};

TEST_F(ResourceMembers, AResourceCanBeDamagedOnlyOnceItsObjectiveIsDoneAndThenIsLeftAlone) {
    ResourceBehaviour& resource = MakeResource({});
    Require(resource);
    EXPECT_FALSE(resource.CanBeDamaged()) << "locked while the objective is open";
    objectives.displayChanged.Raise();
    EXPECT_FALSE(resource.CanBeDamaged());
    objectives.done.insert(kClearing);
    objectives.displayChanged.Raise();
    EXPECT_TRUE(resource.CanBeDamaged());
    resource.SetLocked(true);  // another piece locks it again
    objectives.displayChanged.Raise();
    EXPECT_FALSE(resource.CanBeDamaged()) << "it stopped listening once unlocked";

    ResourceSpec loaded;
    loaded.id = "3c1d2e4f-0000-4000-8000-000000000002";
    ResourceBehaviour& later = MakeResource(loaded);
    Require(later);
    EXPECT_TRUE(later.CanBeDamaged()) << "a load after the objective starts unlocked";
}

}  // namespace
}  // namespace game::health_test
