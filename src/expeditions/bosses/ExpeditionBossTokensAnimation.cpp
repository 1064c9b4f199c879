/*
 * Runs the first boss's introduction as a chain in which each step starts the next: Play, a wait,
 * the token clip, the map scroll, another wait, then the node's opening and looping clips.
 * Introduce turns input off, and the chain's later steps turn it on again through GiveInputBack,
 * either when the zone opens or when the map or node can't be reached. plays_ numbers the runs, so
 * that a callback or wait belonging to an earlier run stops once Play has been called again.
 */
#include "expeditions/bosses/ExpeditionBossTokensAnimation.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationState.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Waits.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "expeditions/map/ExpeditionMapZoneWidget.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/ui/IUIManager.h"

namespace game {

void ExpeditionBossTokensAnimation::Describe(engine::Schema<ExpeditionBossTokensAnimation>& s) {
    s.Field("tokenAppearAnimation", &ExpeditionBossTokensAnimation::tokenAppearAnimation);
    s.Field("widgetBossAnimationPrep", &ExpeditionBossTokensAnimation::widgetBossAnimationPrep);
    s.Field("widgetBossAnimationOpen", &ExpeditionBossTokensAnimation::widgetBossAnimationOpen);
    s.Field("widgetBossAnimationLoop", &ExpeditionBossTokensAnimation::widgetBossAnimationLoop);
    s.Field("expeditionMapDialog", &ExpeditionBossTokensAnimation::expeditionMapDialog);
    s.Field("canvasGroup", &ExpeditionBossTokensAnimation::canvasGroup);
}

void ExpeditionBossTokensAnimation::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ExpeditionBossTokensAnimation::Construct);
}

void ExpeditionBossTokensAnimation::Construct(ICheckpointService& checkpoints) {
    checkpoints_ = &checkpoints;
}

void ExpeditionBossTokensAnimation::PlayClip(engine::GameObject* object,
                                             const engine::ClipTransition& clip,
                                             std::function<void()> onEnd) {
    // A missing object, player or clip, or a Play that returns no state, all lead to the same
    // immediate callback. The introduction relies on this: without its token clip it still goes on
    // to the scroll and does not stall with input off.
    auto* player = object != nullptr ? object->GetComponent<engine::AnimationPlayer>() : nullptr;
    engine::AnimationState* state =
        player != nullptr && clip.clip.Get() != nullptr ? player->Play(clip) : nullptr;
    if (state == nullptr) {
        if (onEnd) {
            onEnd();
        }
        return;
    }
    state->SetEndEvent(std::move(onEnd));
}

void ExpeditionBossTokensAnimation::Play() {
    if (!gameObject()->ActiveSelf()) {
        gameObject()->SetActive(true);
    }
    Introduce().Forget();
}

engine::Task<void> ExpeditionBossTokensAnimation::Introduce() {
    const engine::LifetimeWatch alive = Watch();
    const int play = ++plays_;
    IUIManager* ui = GetUIManager();
    if (ui != nullptr) {
        ui->SetUiInteractable(false);
    }
    // The counter stays invisible through the first wait and becomes visible just before its
    // appearing clip starts.
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(0.0F);
    }
    co_await engine::DelayRealtime(kWaitSeconds);
    if (alive.Expired() || play != plays_) {
        co_return;
    }
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(1.0F);
    }
    ExpeditionMapDialog* map = expeditionMapDialog.Get();
    ExpeditionMapZoneWidget* node =
        map != nullptr ? map->GetZoneWidget(EXPEDITION_ZONE_NAME) : nullptr;
    // The node's preparing clip has no callback; the token clip started next is the one that
    // carries the chain forward.
    PlayClip(node != nullptr ? node->gameObject() : nullptr, widgetBossAnimationPrep, {});
    PlayClip(gameObject(), tokenAppearAnimation, [this, alive, play] {
        // The clip's end may come after this widget is destroyed or Play has started again, so the
        // captured watch is tested before any member is touched.
        if (alive.Expired() || play != plays_) {
            return;
        }
        ExpeditionMapDialog* scrolled = expeditionMapDialog.Get();
        // With no map there is nothing to scroll to and no later step would run, so input is
        // returned here.
        if (scrolled == nullptr) {
            GiveInputBack();
            return;
        }
        scrolled->ScrollTo(EXPEDITION_ZONE_NAME,
                           [this, alive, play](ExpeditionMapZoneWidget* zone) {
                               if (alive.Expired() || play != plays_) {
                                   return;
                               }
                               if (zone == nullptr) {
                                   // The node could not be reached: the introduction ends here, and
                                   // replays at the next opening since its checkpoint stays open.
                                   GiveInputBack();
                                   return;
                               }
                               OpenZone(*zone).Forget();
                           });
    });
}

engine::Task<void> ExpeditionBossTokensAnimation::OpenZone(ExpeditionMapZoneWidget& node) {
    const engine::LifetimeWatch alive = Watch();
    // The node may be destroyed during the wait, so a Ref is kept across it and asked again
    // afterwards instead of using the reference.
    const engine::Ref<ExpeditionMapZoneWidget> zone(&node);
    co_await engine::DelayRealtime(kWaitSeconds);
    if (alive.Expired()) {
        co_return;
    }
    // The checkpoint completes after the wait, whether or not the node still exists and before its
    // clips play, so the introduction counts as done from here.
    checkpoints_->CompleteCheckpoint(kFirstBossOpen);
    if (ExpeditionMapZoneWidget* opened = zone.Get()) {
        // The loop clip is copied so that the callback captures nothing of this widget; PlayClip
        // is static, so the node can go on to its loop without it.
        const engine::ClipTransition loop = widgetBossAnimationLoop;
        PlayClip(opened->gameObject(), widgetBossAnimationOpen, [zone, loop] {
            if (ExpeditionMapZoneWidget* looping = zone.Get()) {
                PlayClip(looping->gameObject(), loop, {});
            }
        });
    }
    // Input comes back without waiting for the opening clip to end.
    GiveInputBack();
}

void ExpeditionBossTokensAnimation::GiveInputBack() {
    if (IUIManager* ui = GetUIManager()) {
        ui->SetUiInteractable(true);
    }
}

}  // namespace game
