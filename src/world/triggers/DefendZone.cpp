/*
 * Runs a capture zone from activation to completion. Construct fetches the panel in the
 * background, and the zone works without it. Once activated, each Update first sweeps for the
 * player, then advances progress, then sets clip speeds, so the later steps use this frame's
 * isPlayerInside_. That flag changes only in TriggerEnter and TriggerExit, which also switch
 * objects and raise events. Progress past the capture time, or AutoComplete, leads to Complete,
 * which hides the panel and deactivates the object.
 */
#include "world/triggers/DefendZone.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/time/Time.h"
#include "foundation/contracts/objectives/IDefendZonePanel.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/utils/SceneObjectHelpers.h"
#include "ui/core/Dialog.h"

namespace game {

void DefendZone::Describe(engine::Schema<DefendZone>& s) {
    s.Implements<IDefendZone>();
    s.Field("captureTime", &DefendZone::captureTime);
    s.Field("dialogLabel", &DefendZone::dialogLabel);
    s.Field("dialogIcon", &DefendZone::dialogIcon);
    s.Field("triggerData", &DefendZone::triggerData);
    s.Field("objectsToEnableOnStart", &DefendZone::objectsToEnableOnStart);
    s.Field("objectsToEnableWhenPlayerInZone", &DefendZone::objectsToEnableWhenPlayerInZone);
    s.Field("objectsToDisableWhenPlayerInZone", &DefendZone::objectsToDisableWhenPlayerInZone);
    s.Field("objectsToEnableWhenCompleted", &DefendZone::objectsToEnableWhenCompleted);
    s.Field("objectsToDisableWhenCompleted", &DefendZone::objectsToDisableWhenCompleted);
    s.Field("progressAnimations", &DefendZone::progressAnimations);
    s.Field("completedAnimations", &DefendZone::completedAnimations);
}

void DefendZone::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &DefendZone::Construct);
}

void DefendZone::Construct(IUIManager& uiManager, IPlayerGameplayFacade& playerGameplayFacade,
                           const DefendZonePanelKind& panelKind) {
    playerGameplayFacade_ = &playerGameplayFacade;
    FetchPanel(engine::Ref<DefendZone>(this), uiManager, panelKind.type).Forget();
}

engine::Task<void> DefendZone::FetchPanel(engine::Ref<DefendZone> self, IUIManager& uiManager,
                                          DialogTypeId type) {
    const std::string name = type.name;
    Dialog* dialog = co_await uiManager.GetDialogAsync(type, {});
    // The zone may be destroyed during the wait, so self is resolved again before any member is
    // touched.
    DefendZone* zone = self.Get();
    if (zone == nullptr) {
        co_return;
    }
    // A null dialog and one of another kind both give null here and end in the same error.
    auto* panel = dynamic_cast<IDefendZonePanel*>(dialog);
    if (panel == nullptr) {
        engine::log::Error("[DefendZone] " + zone->gameObject()->Name() + " has no panel (" + name +
                           "); it runs without one");
        co_return;
    }
    zone->defendZoneDialog_ = panel;
    zone->panelComponent_ = dialog;
}

// The raw interface pointer cannot tell when the panel is destroyed; the Ref to the same object
// can, so the methods here ask again each time instead of keeping the result.
IDefendZonePanel* DefendZone::Panel() const {
    return panelComponent_.Get() != nullptr ? defendZoneDialog_ : nullptr;
}

float DefendZone::CaptureTime() const {
    // Negative or non-finite capture times hold for no time at all.
    return std::isfinite(captureTime) ? std::max(captureTime, 0.0F) : 0.0F;
}

void DefendZone::OnEnable() {
    if (playerGameplayFacade_ != nullptr) {
        respawned_ = engine::ScopedSubscription(playerGameplayFacade_->Combat().OnPlayerRespawn(),
                                                [this] { HandlePlayerRespawn(); });
    }
}

void DefendZone::OnDisable() {
    respawned_.Reset();
}

void DefendZone::Activate() {
    if (isActivated_) {
        return;
    }
    isActivated_ = true;
    if (IDefendZonePanel* panel = Panel()) {
        panel->Setup(this, dialogIcon, dialogLabel);
    }
    Extensions::SetAllActive(objectsToEnableOnStart, true);
    onActivated_.Raise();
}

// captureProgress_ is kept, so a later Activate resumes from where the hold stopped.
void DefendZone::Deactivate() {
    if (!isActivated_) {
        return;
    }
    isActivated_ = false;
    onDeactivated_.Raise();
}

void DefendZone::AutoComplete() {
    Complete();
}

void DefendZone::Update() {
    if (!isActivated_) {
        return;
    }
    CastForPlayer();
    if (IDefendZonePanel* panel = Panel()) {
        panel->SetActiveState(isPlayerInside_);
    }
    UpdateProgress();
    UpdateAnimationSpeed();
}

// Compares this frame's finding with isPlayerInside_ and acts only on a change. Without a centre
// or physics world it returns early and the last state stands.
void DefendZone::CastForPlayer() {
    const engine::Transform* center = triggerData.Center.Get();
    const engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(GetWorld());
    if (center == nullptr || physics == nullptr) {
        if (center == nullptr && !warnedNoCenter_) {
            warnedNoCenter_ = true;
            engine::log::Error("[DefendZone] " + gameObject()->Name() +
                               " has no box centre; it cannot find the player");
        }
        return;
    }
    const engine::Vector3& extents = triggerData.HalfExtents;
    // The swept volume starts with the box itself: a player standing in it counts as found,
    // whatever the sweep makes of shapes it starts inside.
    engine::RaycastHit hit;
    // The box is tested in place, then swept upward by twice the length of the half extents: for
    // (1, 2, 2) that length is 3, so the sweep covers 6 units.
    const bool found =
        physics->CheckBox(center->Position(), extents, engine::Quaternion::identity, kPlayerMask) ||
        physics->BoxCast(center->Position(), extents, engine::Vector3{0, 1, 0}, hit,
                         engine::Quaternion::identity, 2.0F * extents.Magnitude(), kPlayerMask);
    if (!found && isPlayerInside_) {
        TriggerExit();
    } else if (found && !isPlayerInside_) {
        TriggerEnter();
    }
}

void DefendZone::UpdateProgress() {
    if (!isPlayerInside_) {
        return;
    }
    // Tested before adding time, so the frame that passes the limit still updates the panel, and
    // completion follows on the next update with the player inside. With a capture time of 0, the
    // first frame inside tests 0 > 0, which is false, and adds its time; the next one completes if
    // that time was above 0.
    if (IsCompleted()) {
        Complete();
        return;
    }
    captureProgress_ += engine::Time::DeltaTime();
    if (IDefendZonePanel* panel = Panel()) {
        const float time = CaptureTime();
        // At 2.5 of 10 the panel gets 0.25; a zero time sends 1 instead of dividing by zero.
        panel->SetProgress(time > 0.0F ? captureProgress_ / time : 1.0F);
    }
}

void DefendZone::UpdateAnimationSpeed() {
    if (!progressStarted_) {
        return;
    }
    for (const AnimancerClipTuple& tuple : progressAnimations) {
        engine::AnimationPlayer* player = tuple.AnimationPlayer.Get();
        engine::AnimationState* state =
            player != nullptr ? player->GetState(tuple.ClipTransition) : nullptr;
        if (state != nullptr) {
            // Speed 0 holds a clip where it is, and 1 lets it go on from there.
            state->SetSpeed(isPlayerInside_ ? 1.0F : 0.0F);
        }
    }
}

void DefendZone::TriggerEnter() {
    isPlayerInside_ = true;
    Extensions::SetAllActive(objectsToEnableWhenPlayerInZone, true);
    Extensions::SetAllActive(objectsToDisableWhenPlayerInZone, false);
    if (IDefendZonePanel* panel = Panel(); panel != nullptr && !panel->IsPanelOpen()) {
        panel->OpenPanel();
    }
    // The clips start on the first entry only; later entries resume them through
    // UpdateAnimationSpeed.
    if (!progressStarted_) {
        progressStarted_ = true;
        PlayEach(progressAnimations);
    }
    onPlayerEnter_.Raise();
}

void DefendZone::TriggerExit() {
    isPlayerInside_ = false;
    Extensions::SetAllActive(objectsToEnableWhenPlayerInZone, false);
    Extensions::SetAllActive(objectsToDisableWhenPlayerInZone, true);
    onPlayerExit_.Raise();
}

// If the player respawns within the box of an active zone, the next Update finds them again and
// TriggerEnter reopens the panel.
void DefendZone::HandlePlayerRespawn() {
    if (IDefendZonePanel* panel = Panel()) {
        panel->ClosePanel();
        TriggerExit();
    }
}

// Unlike TriggerExit, this turns both in-zone lists off. onDeactivated_ is raised only if the zone
// was active, as AutoComplete may come before Activate, and it precedes onCompleted_. The object
// is switched off last, after both events.
void DefendZone::Complete() {
    Extensions::SetAllActive(objectsToEnableWhenPlayerInZone, false);
    Extensions::SetAllActive(objectsToDisableWhenPlayerInZone, false);
    Extensions::SetAllActive(objectsToEnableWhenCompleted, true);
    Extensions::SetAllActive(objectsToDisableWhenCompleted, false);
    PlayEach(completedAnimations);
    if (isActivated_) {
        isActivated_ = false;
        onDeactivated_.Raise();
    }
    HideUI(engine::Ref<DefendZone>(this)).Forget();
    onCompleted_.Raise();
    gameObject()->SetActive(false);
}

engine::Task<void> DefendZone::HideUI(engine::Ref<DefendZone> self) {
    DefendZone* zone = self.Get();
    IDefendZonePanel* panel = zone != nullptr ? zone->Panel() : nullptr;
    if (panel == nullptr) {
        co_return;
    }
    // The fade can outlast the zone, so the check after the wait uses this local copy and not
    // zone.
    engine::Ref<engine::Component> alive = zone->panelComponent_;
    co_await panel->PlaySmoothFade();
    if (alive.Get() != nullptr) {
        panel->ClosePanel();
    }
}

}  // namespace game
