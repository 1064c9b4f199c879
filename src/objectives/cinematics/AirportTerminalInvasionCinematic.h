#pragma once

#include <string>
#include <vector>

#include "config/balance/EnemyType.h"
#include "config/records/CameraFollowTargetConfig.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"

namespace engine {
class AnimationPlayer;
class MeshRenderer;
class Transform;
struct Texture;
}  // namespace engine

namespace game {

class ICheckpointService;
class ICinematicsService;
class IConfigsService;
class IEnemyFacade;
class IInputService;
class IObjectiveSystem;
class ISceneService;
class Objective;
class UIManagerProvider;

// The terminal doors burst after its objective completes and zombies pour in: input off, a
// pan to the doors, the burst, walkers then tanks, and the checkpoint that marks it watched.
// A scene loaded with the objective done but the invasion unwatched plays it again with a
// shorter pan delay; once watched, a load only applies the after-state. The run belongs to
// the component: a scene change cuts it and gives input back.
class AirportTerminalInvasionCinematic : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* kCheckpointId = "AIRPORT_ENTRANCE_INVASION_WATCHED";

    // Delays of one run, in milliseconds of game time.
    struct Delays {
        int initial;
        int cameraPan;
        int finishing;
    };

    std::string onObjectiveComplete;
    std::vector<engine::Ref<engine::GameObject>> objectsToDisableAfter;
    std::vector<engine::Ref<engine::GameObject>> objectsToEnableAfter;
    int regularInitialDelay = 300;
    int regularCameraPanDelay = 900;
    int regularFinishingDelay = 2000;
    int onGameStartInitialDelay = 300;
    int onGameStartCameraPanDelay = 450;
    int onGameStartFinishingDelay = 2000;
    engine::Ref<engine::Transform> followTarget;
    engine::AssetRef<CameraFollowTargetConfig> config;
    engine::Ref<engine::GameObject> doors;
    engine::Ref<engine::AnimationPlayer> doorsAnimationPlayer;
    engine::AssetRef<engine::AnimationClip> invasionClip;
    engine::Ref<engine::MeshRenderer> tankRenderer;
    engine::AssetRef<engine::Texture> tankTexture;
    std::vector<engine::Ref<engine::Transform>> walkerSpawnPoints;
    std::vector<engine::Ref<engine::Transform>> tanksSpawnPoints;
    int walkerVariationIndex = 0;
    int walkerVariationTextureIndex = 0;
    int tankVariationIndex = 0;
    int tankVariationTextureIndex = 0;

    static void Describe(engine::Schema<AirportTerminalInvasionCinematic>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& scenes, UIManagerProvider& ui, IObjectiveSystem& objectives,
                   ICinematicsService& cinematics, ICheckpointService& checkpoints,
                   IEnemyFacade& enemies, IConfigsService& configs, IInputService& input);

    bool Running() const { return running_; }
    // The scene's state after the invasion.
    void Finish();

protected:
    void OnEnable() override;
    // A run cut short by deactivation gives the player back; the checkpoint stays open.
    void OnDisable() override;

private:
    void OnObjectiveCompleted(Objective& objective);
    void Run(Delays delays);
    engine::Routine Invasion(Delays delays);
    engine::Routine SpawnZombie(EnemyType type, engine::Ref<engine::Transform> point);
    void BurstDoors();
    void SetUiActive(bool active);
    void OnSceneChangeStarted();
    void EndCutShort();

    ISceneService* scenes_ = nullptr;
    UIManagerProvider* ui_ = nullptr;
    IObjectiveSystem* objectives_ = nullptr;
    ICinematicsService* cinematics_ = nullptr;
    ICheckpointService* checkpoints_ = nullptr;
    IEnemyFacade* enemies_ = nullptr;
    IConfigsService* configs_ = nullptr;
    IInputService* input_ = nullptr;
    bool running_ = false;
    engine::ScopedSubscription completed_;
    engine::ScopedSubscription sceneChangeStarted_;
};

}  // namespace game
