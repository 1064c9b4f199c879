/*
 * Runs a looping finger demonstration over the dialog's widgets. Show restarts the routine, which
 * waits for widgets to arrive, picks one drag at random and repeats tap, hold, move and release.
 * Hide only hides the holder, while OnDisable also stops the routine. The component must sit on
 * the same object as WireMiniGameDialog, or the routine ends without showing anything.
 */
#include "minigames/games/wire/WireMiniGameTutorial.h"

#include <vector>

#include "engine/animation/AnimationPlayer.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "minigames/games/MiniGameClips.h"
#include "minigames/games/wire/WireConnector.h"
#include "minigames/games/wire/WireMiniGameDialog.h"
#include "minigames/games/wire/WireWidget.h"

namespace game {

void WireMiniGameTutorial::Describe(engine::Schema<WireMiniGameTutorial>& s) {
    s.Field("tutorialHolder", &WireMiniGameTutorial::tutorialHolder);
    s.Field("tutorialFinger", &WireMiniGameTutorial::tutorialFinger);
    s.Field("tutorialFingerAnimator", &WireMiniGameTutorial::tutorialFingerAnimator);
    s.Field("tutorialFingerTapAnimation", &WireMiniGameTutorial::tutorialFingerTapAnimation);
    s.Field("tutorialFingerHoldAnimation", &WireMiniGameTutorial::tutorialFingerHoldAnimation);
    s.Field("tutorialFingerReleaseAnimation",
            &WireMiniGameTutorial::tutorialFingerReleaseAnimation);
}

void WireMiniGameTutorial::Show() {
    // A routine left running would move the same finger as the new one.
    if (!routine_.Empty()) {
        StopRoutine(routine_);
    }
    SetHolderShown(false);
    if (gameObject()->ActiveInHierarchy()) {
        routine_ = StartRoutine(Demonstrate());
    }
}

void WireMiniGameTutorial::Hide() {
    SetHolderShown(false);
}

void WireMiniGameTutorial::OnDisable() {
    if (!routine_.Empty()) {
        StopRoutine(routine_);
    }
    SetHolderShown(false);
}

void WireMiniGameTutorial::SetHolderShown(bool shown) {
    if (engine::GameObject* holder = tutorialHolder.Get()) {
        holder->SetActive(shown);
    }
}

engine::Routine WireMiniGameTutorial::Demonstrate() {
    // Widgets come from the pool asynchronously, so the dialog may have none right after it opens.
    // This wait runs in real time, the later ones in game time.
    co_yield engine::WaitForSecondsRealtime(WidgetsWait);
    const WireMiniGameDialog* dialog = GetComponent<WireMiniGameDialog>();
    if (dialog == nullptr) {
        co_return;
    }
    // Only a Left end with a Right end of its colour can show a drag.
    std::vector<std::pair<WireWidget*, WireWidget*>> drags;
    for (WireWidget* source : dialog->Wires()) {
        const WireConnector* end = source->Connector();
        if (end == nullptr || end->Alignment() != WireAlignment::Left) {
            continue;
        }
        // With Left ends of colours A and B and Right ends of A and C, only the A pair is kept.
        if (WireWidget* target = dialog->GetWireByType(WireAlignment::Right, end->Type())) {
            drags.emplace_back(source, target);
        }
    }
    if (drags.empty()) {
        co_return;
    }
    const auto [source, target] = drags[engine::Random::Range(0, static_cast<int>(drags.size()))];
    // The loop spans many frames; a Ref turns null when its widget is destroyed, where the raw
    // pointer would dangle.
    const engine::Ref<WireWidget> from(source);
    const engine::Ref<WireWidget> to(target);
    SetHolderShown(true);
    engine::Transform* finger = tutorialFinger.Get();
    while (finger != nullptr && from && to) {
        finger->SetPosition(from->ConnectionPoint()->Position());
        PlayClip(tutorialFingerAnimator.Get(), tutorialFingerTapAnimation);
        co_yield engine::WaitForSeconds(ClipLength(tutorialFingerTapAnimation));
        PlayClip(tutorialFingerAnimator.Get(), tutorialFingerHoldAnimation);
        co_yield engine::WaitForSeconds(HoldPause);
        // The target may have gone during the two waits since the loop's own check.
        if (!to) {
            break;
        }
        engine::DoMove(*finger, to->ConnectionPoint()->Position(), MoveDuration);
        // The wait equals the tween's length, so the release plays once the finger has arrived.
        co_yield engine::WaitForSeconds(MoveDuration);
        PlayClip(tutorialFingerAnimator.Get(), tutorialFingerReleaseAnimation);
        co_yield engine::WaitForSeconds(ClipLength(tutorialFingerReleaseAnimation));
    }
}

}  // namespace game
