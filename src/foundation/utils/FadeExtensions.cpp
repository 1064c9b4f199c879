/*
 * Fades canvas groups, plays a chained pop and wobble on a rectangle, and stops routines behind
 * guards. Fades and the pop first kill the tweens on their target, so an earlier effect does not
 * compete with the new one. Hide and Show then hand their tween to the caller's group and leave
 * the flags and callback to one shared completion closure. The pop runs its stages from completion
 * callbacks, each starting when the one before has ended.
 */
#include "foundation/utils/FadeExtensions.h"

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/frame/ICoroutineRunner.h"

namespace game::Extensions {
namespace {

constexpr float ZOOM_SCALE = 1.2f;
constexpr float ZOOM_TIME = 0.15f;
constexpr float SHAKE_ANGLE = 4.0f;
constexpr float SHAKE_TIME = 0.15f;
constexpr int SHAKE_LOOPS = 3;
constexpr float SETTLE_TIME = 0.1f;

void KillTweensOn(const engine::Object& target) {
    engine::TweenManager::Current().KillTarget(&target);
}

// The flags and the callback once a fade has ended, unless the group is gone by then.
std::function<void()> Finish(engine::CanvasGroup& canvasGroup, FadeDone onDone, bool interactable,
                             bool blockRaycast) {
    // The closure can outlive this call, so it holds a Ref to the group and looks it up again when
    // it runs.
    return [group = engine::Ref<engine::CanvasGroup>(&canvasGroup), onDone = std::move(onDone),
            interactable, blockRaycast] {
        if (engine::CanvasGroup* live = group.Get()) {
            live->SetInteractable(interactable);
            live->SetBlocksRaycasts(blockRaycast);
        }
        // Runs even when the group is gone, so a caller waiting on the fade still continues. The
        // flags are set before it, so what the callback does to them stands.
        if (onDone) {
            onDone();
        }
    };
}

}  // namespace

void Hide(engine::CanvasGroup& canvasGroup, float time, TweenGroup& tweenGroup, FadeDone onDone,
          bool interactable, bool blockRaycast) {
    KillTweensOn(canvasGroup);
    auto finish = Finish(canvasGroup, std::move(onDone), interactable, blockRaycast);
    // An exact test: a group at 0.01 still fades. At 0 the callback runs before Hide returns, and
    // nothing is added to tweenGroup.
    if (canvasGroup.Alpha() == 0.0f) {
        finish();
        return;
    }
    tweenGroup.Add(engine::DoFade(canvasGroup, 0.0f, time).OnComplete(std::move(finish)));
}

void Show(engine::CanvasGroup& canvasGroup, float time, TweenGroup& tweenGroup, FadeDone onDone,
          bool interactable, bool blockRaycast) {
    KillTweensOn(canvasGroup);
    tweenGroup.Add(
        engine::DoFade(canvasGroup, 1.0f, time)
            .OnComplete(Finish(canvasGroup, std::move(onDone), interactable, blockRaycast)));
}

TweenGroup PlayZoomAndShakeZAnimation(engine::RectTransform& rectTransform) {
    // Shared with the callbacks, which add the wobble once the pop has ended.
    auto group = std::make_shared<TweenGroup>();
    KillTweensOn(rectTransform);
    // A killed tween may have left the rectangle mid-pop or tilted, so scale and rotation restart
    // from rest.
    rectTransform.SetLocalScale(engine::Vector3::one);
    rectTransform.SetRotation(engine::Quaternion::identity);
    engine::RectTransform* rect = &rectTransform;
    const engine::Tween zoom =
        engine::DoScale(rectTransform, ZOOM_SCALE, ZOOM_TIME)
            .SetUpdate(true)
            .OnComplete([rect, group] {
                // The wobble starts at -4 degrees and swings to 4, which centres it on the upright
                // pose.
                rect->SetEulerAngles({0.0f, 0.0f, -SHAKE_ANGLE});
                group->Add(engine::DoRotate(*rect, {0.0f, 0.0f, SHAKE_ANGLE}, SHAKE_TIME)
                               .SetEase(engine::Ease::InOutSine)
                               .SetLoops(SHAKE_LOOPS, engine::LoopType::Yoyo)
                               .SetUpdate(true)
                               .OnComplete([rect] {
                                   // The swing ends away from zero, so the rotation is reset
                                   // before the scale settles from 1.2 back to 1.
                                   rect->SetRotation(engine::Quaternion::identity);
                                   engine::DoScale(*rect, 1.0f, SETTLE_TIME).SetUpdate(true);
                               }));
            });
    group->Add(zoom);
    return *group;
}

engine::Tween DoFloat(float value, float endValue, float duration,
                      std::function<void(float)> onValue) {
    // Getter and setter share this value on the heap because both run after DoFloat has returned.
    auto current = std::make_shared<float>(value);
    return engine::TweenManager::Current().To<float>(
        [current] { return *current; },
        [current, onValue = std::move(onValue)](const float& next) {
            *current = next;
            // The stored value is already updated when onValue hears it; an empty callback is
            // skipped.
            if (onValue) {
                onValue(next);
            }
        },
        endValue, duration);
}

void SetAlpha(engine::Image& image, float value) {
    // Changes a copy of the colour and writes it back, so red, green and blue keep their values.
    engine::Color color = image.GetColor();
    color.a = value;
    image.SetColor(color);
}

void SafeStop(const engine::RoutineHandle& routine, engine::Component* owner) {
    // A null owner or an empty handle makes this a no-op, so callers need not track whether a
    // routine was started.
    if (owner != nullptr && !routine.Empty()) {
        owner->StopRoutine(routine);
    }
}

void SafeStop(const engine::RoutineHandle& routine, ICoroutineRunner* runner) {
    if (runner != nullptr && !routine.Empty()) {
        runner->Stop(routine);
    }
}

}  // namespace game::Extensions
