#pragma once

#include <string>

#include "config/balance/EnemyType.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"

namespace engine::behaviour {
class BehaviourTreeComponent;
}  // namespace engine::behaviour

namespace engine {
class GameObject;
class IInstantiator;
class Transform;
}  // namespace engine

namespace game {

class ActorEnemy;
class ExpeditionReferences;
class IEnemyFacade;
class IInputService;
class IUIManager;
class IZonesFacade;

// A short scripted scene that shows a new enemy kind when the player arrives in a train-crash
// level not completed yet: input and the HUD's camera-pan button stay off until it finishes,
// then it removes its camera-pan trigger and itself. Nothing of it is saved, so it plays on
// every attempt until the level's completion is recorded.
class NewEnemyIntroduction : public engine::Component, public engine::IInjectable {
public:
    // The level's camera-pan trigger for this scene (its object), removed at the end.
    engine::Ref<engine::GameObject> trigger;

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IZonesFacade& zonesFacade, ExpeditionReferences& expeditionReferences,
                   IEnemyFacade& enemyFacade, IUIManager& uiManager, IInputService& input,
                   engine::IInstantiator& instantiator);

    // The train-crash zone's record at the current level index, whichever zone is played.
    bool IsLevelCompleted() const;
    ActorEnemy* CinematicEnemy() const { return cinematicEnemy_.Get(); }

    static void Describe(engine::Schema<NewEnemyIntroduction>& s);

protected:
    // Not waited for; without the expedition HUD nothing changes.
    void SetPanOnTapEnabled(bool enabled);
    // The pooled enemy at the spawn point, named, acting on the scripted tree, held under the
    // introduction; none (logged) when the pool gives none.
    engine::Task<ActorEnemy*> SetupCinematicEnemy(
        EnemyType type, const engine::Transform& at, const std::string& name,
        engine::AssetRef<engine::behaviour::BehaviourTree> scripted);
    // The cinematic enemy back on the tree it had in the pool.
    void SetupPreviousBehavior();
    // The introduction starts once the arrival truck has put the player down.
    void WaitForPlayerSpawn();
    virtual engine::Task<void> Introduction() = 0;
    // Pan button and input back, the kind's own parts released, the trigger and the
    // introduction removed. Runs also after an error in the scene, logged.
    void Finish();
    virtual void ReleaseSceneParts() {}
    // Hands the scripted tree its shared values before it starts.
    virtual void PrepareScriptedTree(engine::behaviour::BehaviourTreeComponent& tree) {
        (void)tree;
    }
    void LogError(const std::string& what) const;

    IEnemyFacade& Enemies() const { return *enemyFacade_; }
    IUIManager& Ui() const { return *uiManager_; }
    IInputService& Input() const { return *input_; }
    bool Constructed() const { return zonesFacade_ != nullptr; }
    bool Finished() const { return finished_; }
    void DetachCinematicEnemy();

private:
    void SetupEnemyBehaviorTree(ActorEnemy& enemy,
                                engine::AssetRef<engine::behaviour::BehaviourTree> scripted);

    IZonesFacade* zonesFacade_ = nullptr;
    ExpeditionReferences* expeditionReferences_ = nullptr;
    IEnemyFacade* enemyFacade_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    IInputService* input_ = nullptr;
    engine::IInstantiator* instantiator_ = nullptr;
    engine::Ref<ActorEnemy> cinematicEnemy_;
    engine::AssetRef<engine::behaviour::BehaviourTree> previousBehavior_;
    // The pooled body's own name, back with its own tree: the pool hands the body out again.
    std::string previousName_;
    bool finished_ = false;
    engine::ScopedSubscription playerSpawned_;
};

}  // namespace game
