#pragma once

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PropertyValues.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"
#include "foundation/utils/TweenGroup.h"

namespace game {

class ScavengersDialog;
class ICoroutineRunner;
class IScavengersFacade;
class ISceneService;

// One addition to the scavengers' camp: shown from one level on (until another, when set),
// revealed by a camera pan when that level is reached.
struct TentAnimationData {
    engine::Ref<engine::GameObject> visuals;
    std::vector<engine::Ref<engine::MeshRenderer>> meshesToFlash;
    engine::Ref<engine::ParticleSystem> effect;
    engine::Vector3 zoomPosition;
    engine::Vector3 zoomRotation;
    float duration = 1.0F;
    int visibleOnLevelIndex = 0;
    int hiddenOnLevelIndex = -1;  // negative: never hidden again

    static void Describe(engine::Schema<TentAnimationData>& s);
    bool ShownAt(int levelIndex) const;
};

// The camp preview inside the scavengers dialog: a zoom-in when the dialog opens, the camp
// additions of the current level, and a pan-reveal-hold-return when a new level is reached.
// Objects that leave with the pair hide while a scavenge runs.
class TentPreviewWidget final : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<ScavengersDialog> dialog;
    engine::Ref<engine::Camera> tentCamera;
    engine::AnimationCurve rotationCurve = engine::AnimationCurve::Linear(0.0F, 0.0F, 1.0F, 1.0F);
    engine::AnimationCurve panningCurve = engine::AnimationCurve::Linear(0.0F, 0.0F, 1.0F, 1.0F);
    engine::AnimationCurve openZoomCurve = engine::AnimationCurve::Linear(0.0F, 0.0F, 1.0F, 1.0F);
    engine::Vector3 cameraOpenPosition;
    engine::Vector3 cameraOpenRotation;
    float cameraOpenZoomTime = 0.4F;
    float idleDuration = 2.0F;
    float delayAfterPanStart = 1.0F;
    float panStartDelay = 0.5F;
    float cameraStartFieldOfView = 1.0F;
    engine::AnimationCurve flashEffectCurve =
        engine::AnimationCurve::Linear(0.0F, 0.0F, 1.0F, 1.0F);
    float flashDuration = 1.2F;
    std::vector<engine::Ref<engine::GameObject>> visualsToDisableOnScavenge;
    std::vector<TentAnimationData> animationData;

    static void Describe(engine::Schema<TentPreviewWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IScavengersFacade& scavengers, ISceneService& scenes,
                   ICoroutineRunner& coroutineRunner);

    void HandleOnOpened();
    void HandleLevelUpgrade(int levelIndex);
    void RefreshVisuals();
    void UpdateScavengeVisuals();
    void PlayIntroCameraAnimation();
    void PlayMeshFlashAnimation(const std::vector<engine::Ref<engine::MeshRenderer>>& renderers);

    engine::Vector3 DefaultCameraPosition() const { return defaultCameraPosition_; }
    engine::Vector3 DefaultCameraRotation() const { return defaultCameraRotation_; }
    const engine::MaterialPropertyBlock& MaterialBlock() const { return materialBlock_; }

private:
    engine::Routine Animate(TentAnimationData entry);
    void PanCamera(const engine::Vector3& position, const engine::Vector3& rotation,
                   float duration);

    IScavengersFacade* scavengers_ = nullptr;
    ICoroutineRunner* coroutineRunner_ = nullptr;
    engine::Vector3 defaultCameraPosition_;
    engine::Vector3 defaultCameraRotation_;
    engine::MaterialPropertyBlock materialBlock_;
    TweenGroup tweenGroup_;
    engine::RoutineHandle reveal_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
