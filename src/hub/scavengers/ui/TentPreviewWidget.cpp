/*
 * Drives the camp preview's camera and decides which camp pieces are visible. Construct stores the
 * camera's resting pose and subscribes to the dialog's opening and to new levels. Opening the
 * dialog starts the camera intro and updates the objects tied to a running scavenge. A new level
 * starts Animate for the matching entry, which pans in, reveals the piece with an effect and a
 * flash, waits and pans back. Both animations move the same camera transform, so the reveal stops
 * the transform's tweens before its own pan.
 */
#include "hub/scavengers/ui/TentPreviewWidget.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/render/ShaderProperty.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersStateService.h"
#include "hub/scavengers/IScavengersUpgradesService.h"
#include "hub/scavengers/ui/ScavengersDialog.h"

namespace game {

namespace {

int FlashProperty() {
    // The static keeps the id, so the name is looked up once and not on every flash step.
    static const int id = engine::ShaderProperty::PropertyToId("_Flash");
    return id;
}

}  // namespace

void TentAnimationData::Describe(engine::Schema<TentAnimationData>& s) {
    s.Field("visuals", &TentAnimationData::visuals);
    s.Field("meshesToFlash", &TentAnimationData::meshesToFlash);
    s.Field("effect", &TentAnimationData::effect);
    s.Field("zoomPosition", &TentAnimationData::zoomPosition);
    s.Field("zoomRotation", &TentAnimationData::zoomRotation);
    s.Field("duration", &TentAnimationData::duration);
    s.Field("visibleOnLevelIndex", &TentAnimationData::visibleOnLevelIndex);
    s.Field("hiddenOnLevelIndex", &TentAnimationData::hiddenOnLevelIndex);
}

// The start level is included and the end level is not: visible 2 and hidden 4 gives levels 2 and
// 3. With a negative hidden index, visible 2 gives level 2 and everything above.
bool TentAnimationData::ShownAt(int levelIndex) const {
    if (hiddenOnLevelIndex < 0) {
        return levelIndex >= visibleOnLevelIndex;
    }
    return visibleOnLevelIndex <= levelIndex && levelIndex < hiddenOnLevelIndex;
}

void TentPreviewWidget::Describe(engine::Schema<TentPreviewWidget>& s) {
    s.Field("dialog", &TentPreviewWidget::dialog);
    s.Field("tentCamera", &TentPreviewWidget::tentCamera);
    s.Field("rotationCurve", &TentPreviewWidget::rotationCurve);
    s.Field("panningCurve", &TentPreviewWidget::panningCurve);
    s.Field("openZoomCurve", &TentPreviewWidget::openZoomCurve);
    s.Field("cameraOpenPosition", &TentPreviewWidget::cameraOpenPosition);
    s.Field("cameraOpenRotation", &TentPreviewWidget::cameraOpenRotation);
    s.Field("cameraOpenZoomTime", &TentPreviewWidget::cameraOpenZoomTime);
    s.Field("idleDuration", &TentPreviewWidget::idleDuration);
    s.Field("delayAfterPanStart", &TentPreviewWidget::delayAfterPanStart);
    s.Field("panStartDelay", &TentPreviewWidget::panStartDelay);
    s.Field("cameraStartFieldOfView", &TentPreviewWidget::cameraStartFieldOfView);
    s.Field("flashEffectCurve", &TentPreviewWidget::flashEffectCurve);
    s.Field("flashDuration", &TentPreviewWidget::flashDuration);
    s.Field("visualsToDisableOnScavenge", &TentPreviewWidget::visualsToDisableOnScavenge);
    s.Field("animationData", &TentPreviewWidget::animationData);
}

void TentPreviewWidget::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &TentPreviewWidget::Construct);
}

void TentPreviewWidget::Construct(IScavengersFacade& scavengers, ISceneService& scenes,
                                  ICoroutineRunner& coroutineRunner) {
    subscriptions_.Clear();
    // Without a camera or dialog the preview turns itself off before storing services or
    // subscribing, so no event reaches handlers that would dereference them.
    if (!tentCamera || !dialog) {
        engine::log::Error("[TentPreviewWidget] " + gameObject()->Name() +
                           " misses its camera or dialog");
        gameObject()->SetActive(false);
        return;
    }
    scavengers_ = &scavengers;
    coroutineRunner_ = &coroutineRunner;
    // Must follow the assignment of scavengers_, which RefreshVisuals reads unchecked.
    RefreshVisuals();
    // This pose is where the intro ends and where each reveal returns, so it has to be read before
    // an animation moves the camera.
    defaultCameraPosition_ = tentCamera->transform()->LocalPosition();
    defaultCameraRotation_ = tentCamera->transform()->LocalEulerAngles();
    materialBlock_ = {};
    subscriptions_.Add(scenes.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
    subscriptions_.Add(scavengers.Upgrades().OnNewLevel(),
                       [this](int levelIndex) { HandleLevelUpgrade(levelIndex); });
    subscriptions_.Add(dialog->OnOpened, [this] { HandleOnOpened(); });
}

void TentPreviewWidget::HandleOnOpened() {
    PlayIntroCameraAnimation();
    UpdateScavengeVisuals();
}

// Only entries that first become visible at exactly this level are animated; one that merely ends
// here is hidden by RefreshVisuals during a reveal. When several entries share the level, each
// start stops the previous one, so the last in the list gets the pan.
void TentPreviewWidget::HandleLevelUpgrade(int levelIndex) {
    for (const TentAnimationData& entry : animationData) {
        if (entry.visibleOnLevelIndex != levelIndex) {
            continue;
        }
        if (!reveal_.Empty()) {
            coroutineRunner_->Stop(reveal_);
        }
        reveal_ = coroutineRunner_->StartCoroutine(Animate(entry), true);
    }
}

void TentPreviewWidget::RefreshVisuals() {
    const int level = scavengers_->Upgrades().GetCurrentLevelIndex();
    for (const TentAnimationData& entry : animationData) {
        if (entry.visuals) {
            entry.visuals->SetActive(entry.ShownAt(level));
        }
    }
}

// Only InProgress hides these objects; before a start and in other states they are shown.
void TentPreviewWidget::UpdateScavengeVisuals() {
    const bool away = scavengers_->State().GetScavengeState() == ScavengeState::InProgress;
    for (const engine::Ref<engine::GameObject>& visual : visualsToDisableOnScavenge) {
        if (visual) {
            visual->SetActive(!away);
        }
    }
}

// The intro consists of three tweens of equal length, cameraOpenZoomTime. Position and rotation
// head for the pose stored by Construct along openZoomCurve; the field of view is given no curve
// here.
void TentPreviewWidget::PlayIntroCameraAnimation() {
    engine::Camera& camera = *tentCamera;
    engine::Transform& pose = *camera.transform();
    engine::TweenManager& tweens = engine::TweenManager::Current();
    const float targetFieldOfView = camera.fieldOfView;
    pose.SetLocalPosition(cameraOpenPosition);
    pose.SetLocalEulerAngles(cameraOpenRotation);
    tweens.KillTarget(&pose, true);
    engine::DoLocalMove(pose, defaultCameraPosition_, cameraOpenZoomTime)
        .SetEase(openZoomCurve)
        .SetUpdate(true);
    engine::DoLocalRotate(pose, defaultCameraRotation_, cameraOpenZoomTime)
        .SetEase(openZoomCurve)
        .SetUpdate(true);
    camera.fieldOfView = cameraStartFieldOfView;
    tweens.KillTarget(&camera, true);
    // The tween's callbacks run after this method has returned, so they hold a Ref and test it
    // instead of keeping a plain reference to the camera.
    const engine::Ref<engine::Camera> target(&camera);
    tweens
        .To<float>([target] { return target ? target->fieldOfView : 0.0F; },
                   [target](const float& value) {
                       if (target) {
                           target.Get()->fieldOfView = value;
                       }
                   },
                   targetFieldOfView, cameraOpenZoomTime)
        .SetTarget(camera)
        .SetUpdate(true);
}

void TentPreviewWidget::PlayMeshFlashAnimation(
    const std::vector<engine::Ref<engine::MeshRenderer>>& renderers) {
    // Stops flashes of an earlier reveal, which would otherwise keep writing to the same material
    // block.
    tweenGroup_.Kill();
    materialBlock_.Clear();
    for (const engine::Ref<engine::MeshRenderer>& renderer : renderers) {
        if (!renderer) {
            continue;
        }
        const engine::Ref<engine::MeshRenderer> target = renderer;
        // Each renderer gets its own progress value, shared by the getter and the setter, which
        // both outlive this loop pass.
        auto flash = std::make_shared<float>(0.0F);
        tweenGroup_.Add(engine::TweenManager::Current()
                            .To<float>([flash] { return *flash; },
                                       [this, flash, target](const float& value) {
                                           *flash = value;
                                           // All renderers share one block, so each step writes
                                           // its own value right before passing the block on;
                                           // otherwise a renderer could receive the value of
                                           // another's tween.
                                           materialBlock_.SetFloat(FlashProperty(), value);
                                           if (target) {
                                               target.Get()->SetPropertyBlock(materialBlock_);
                                           }
                                       },
                                       1.0F, flashDuration)
                            .SetEase(flashEffectCurve)
                            .SetTarget(*renderer)
                            .SetUpdate(true));
    }
}

// Starts both tweens and returns at once; the waiting is left to Animate. Position and rotation
// have separate curves but the same duration.
void TentPreviewWidget::PanCamera(const engine::Vector3& position, const engine::Vector3& rotation,
                                  float duration) {
    engine::Transform& pose = *tentCamera->transform();
    engine::DoLocalMove(pose, position, duration).SetEase(panningCurve).SetUpdate(true);
    engine::DoLocalRotate(pose, rotation, duration).SetEase(rotationCurve).SetUpdate(true);
}

engine::Routine TentPreviewWidget::Animate(TentAnimationData entry) {
    // The runner outlives the preview: each step first checks it is still there.
    const engine::Ref<TentPreviewWidget> self(this);
    // Stops an intro move or an earlier pan that would pull the camera elsewhere. The field of
    // view tween is targeted at the camera, not its transform, so it is not addressed here.
    engine::TweenManager::Current().KillTarget(tentCamera->transform());
    co_await engine::DelayRealtime(panStartDelay);
    if (!self || !tentCamera) {
        co_return;
    }
    PanCamera(entry.zoomPosition, entry.zoomRotation, entry.duration);
    co_await engine::DelayRealtime(delayAfterPanStart);
    if (!self || !tentCamera) {
        co_return;
    }
    if (entry.visuals) {
        entry.visuals->SetActive(true);
    }
    if (entry.effect) {
        entry.effect->Play();
    }
    PlayMeshFlashAnimation(entry.meshesToFlash);
    // Runs only now so that a piece ending at this level stays in view until its successor
    // appears: one hidden from level 3 goes as the one visible from level 3 is revealed.
    RefreshVisuals();
    // This wait starts at the reveal, not at the end of the pan. With delayAfterPanStart shorter
    // than the pan, part of it passes while the camera is still moving.
    co_await engine::DelayRealtime(entry.duration + idleDuration);
    if (!self || !tentCamera) {
        co_return;
    }
    PanCamera(defaultCameraPosition_, defaultCameraRotation_, entry.duration);
}

}  // namespace game
