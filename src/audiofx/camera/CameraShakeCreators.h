#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/audiofx/CameraShakeConfig.h"

namespace game {

class AnimationEvents;
class IDamageable;
class ISceneService;
class IShakeHandlerService;

// One timed shake of a creator's list; a delay of -1 marks it fired.
struct CameraShakeRequest {
    static constexpr float kFired = -1.0f;

    float delay = 0.0f;
    engine::AssetRef<CameraShakeConfig> config;

    static void Describe(engine::Schema<CameraShakeRequest>& s);
    CameraShakeRequest Clone() const { return *this; }
};

// Plays its list of timed shakes, on game time from each enabling, one per frame at most. It
// is their activator: disabling it ends the shakes it started.
class CameraShakeCommandCreator : public engine::Component, public engine::IInjectable {
public:
    std::vector<CameraShakeRequest> shakeRequests;

    static void Describe(engine::Schema<CameraShakeCommandCreator>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IShakeHandlerService& handlerService);

    // For scene wiring: a shake with `configAsset` here, without activator.
    void ShakeCamera(const CameraShakeConfig* configAsset);

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::vector<CameraShakeRequest> bakedShakes_;
    double startTime_ = 0.0;
    bool isInitialized_ = false;
    IShakeHandlerService* handlerService_ = nullptr;
};

// Shakes the camera where its object's first damageable (its own or a child's) dies.
class CameraShakeOnDeath : public engine::Component, public engine::IInjectable {
public:
    engine::AssetRef<CameraShakeConfig> config;

    static void Describe(engine::Schema<CameraShakeOnDeath>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IShakeHandlerService& shakeHandlerService);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The damageable component, held weakly.
    engine::Ref<engine::Component> damageable_;
    engine::ScopedSubscription death_;
    IShakeHandlerService* shakeHandlerService_ = nullptr;
};

// Shakes the camera on its object's animation event named `animationKey`, until the scene
// changes.
class ShakeAnimationEventCreator : public engine::Component, public engine::IInjectable {
public:
    engine::AssetRef<CameraShakeConfig> config;
    std::string animationKey = "Shake";

    static void Describe(engine::Schema<ShakeAnimationEventCreator>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IShakeHandlerService& shakeHandlerService, ISceneService& sceneService);

private:
    void OnAnimationEvent(const std::string& eventName);

    engine::ScopedSubscription events_;
    engine::ScopedSubscription sceneChange_;
    IShakeHandlerService* shakeHandlerService_ = nullptr;
};

}  // namespace game
