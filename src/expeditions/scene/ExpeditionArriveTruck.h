#pragma once

#include "config/records/CameraFollowTargetConfig.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/hub/IVehicleVisualsChanger.h"

namespace game {

class IEnemyFacade;
class IInputService;
class INavigationService;
class IPlayerGameplayFacade;
class ISounds;

// The truck that brings the player into a level: the camera follows it while its arrival
// plays with the joystick off; then the player is put down at the appear point, the enemies
// fight again a frame later and the joystick comes back.
class ExpeditionArriveTruck final : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<IVehicleVisualsChanger> carVisualsChanger;
    engine::Ref<engine::Transform> truckTransform;
    engine::Ref<engine::Transform> playerAppearTransform;
    engine::AssetRef<CameraFollowTargetConfig> cameraFollowTargetConfig;

    static void Describe(engine::Schema<ExpeditionArriveTruck>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(INavigationService& navigation, IEnemyFacade& enemyFacade, IInputService& input,
                   ISounds& sounds, IPlayerGameplayFacade& playerGameplay);

    // Once; a second call does nothing.
    void StartAnimation();
    // The appear point, or the truck's own position without one.
    engine::Vector3 PlayerAppearPosition() const;
    engine::Event<>& OnPlayerSpawn() { return onPlayerSpawn_; }

private:
    void PutPlayerIn();
    static engine::Task<void> ResumeEnemiesNextFrame(engine::Ref<ExpeditionArriveTruck> self);
    void FollowWithCamera(engine::Transform& target) const;

    INavigationService* navigation_ = nullptr;
    IEnemyFacade* enemyFacade_ = nullptr;
    IInputService* input_ = nullptr;
    ISounds* sounds_ = nullptr;
    IPlayerGameplayFacade* playerGameplay_ = nullptr;
    bool started_ = false;
    engine::Event<> onPlayerSpawn_;
};

}  // namespace game
