/*
 * Runs one treasure hole from approach to completed dig. The player's entry shows the indicator;
 * the button click swaps it for the dug model and starts the effect and the animation; the end of
 * that animation reports the dig. Awake caches the sibling components, and OnEnable and OnDisable
 * bracket each use, since the same object is reused from a pool. Missing parts are tolerated, and
 * without a playable clip the dig completes immediately.
 */
#include "world/treasure/TreasureHole.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/contracts/audiofx/IParticleEffect.h"
#include "foundation/contracts/objectives/ITreasureDigs.h"
#include "ui/core/Button.h"
#include "ui/popups/ModularPopupBridge.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace game {

void TreasureHole::Describe(engine::Schema<TreasureHole>& s) {
    s.Field("model", &TreasureHole::model);
    s.Field("modelMeshFilter", &TreasureHole::modelMeshFilter);
    s.Field("indicator", &TreasureHole::indicator);
    s.Field("digAnimation", &TreasureHole::digAnimation);
    s.Field("digVFX", &TreasureHole::digVFX);
}

void TreasureHole::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &TreasureHole::Construct);
}

void TreasureHole::Construct(ITreasureDigs& treasureDigs) {
    treasureDigs_ = &treasureDigs;
}

// Has to run before OnEnable, which subscribes only if the button was found here.
void TreasureHole::Awake() {
    boxCollider_ = GetComponent<engine::BoxCollider>();
    animationPlayer_ = GetComponent<engine::AnimationPlayer>();
    modularPopupBridge_ = GetComponent<ModularPopupBridge>();
    playerProximityTrigger_ = GetComponent<PlayerProximityTrigger>();
    primaryButton_ =
        modularPopupBridge_ != nullptr ? modularPopupBridge_->GetPrimaryButton() : nullptr;
}

void TreasureHole::SetModelMesh(std::shared_ptr<const engine::Mesh> mesh) {
    if (engine::MeshRenderer* renderer = modelMeshFilter.Get()) {
        renderer->SetSharedMesh(std::move(mesh));
    }
}

void TreasureHole::OnEnable() {
    for (const engine::Ref<engine::GameObject>& part : {model, indicator}) {
        if (engine::GameObject* object = part.Get()) {
            object->SetActive(false);
        }
    }
    if (primaryButton_ != nullptr) {
        // Held only while enabled and dropped in OnDisable, so a reused hole does not answer one
        // click several times.
        clicked_ =
            engine::ScopedSubscription(primaryButton_->OnClick, [this] { OnButtonClicked(); });
    }
}

// A hole goes back to its pool as a fresh one: the next hunt's hole is not already dug.
void TreasureHole::OnDisable() {
    if (boxCollider_ != nullptr) {
        boxCollider_->SetEnabled(true);
    }
    if (playerProximityTrigger_ != nullptr) {
        playerProximityTrigger_->SetEnabled(true);
    }
    if (engine::GameObject* dug = model.Get()) {
        dug->SetActive(false);
    }
    clicked_.Reset();
}

void TreasureHole::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* shown = indicator.Get();
    // Other colliders can enter the trigger too; only those on the player's layer reveal the
    // indicator.
    if (shown != nullptr && other.gameObject()->Layer() == kPlayerLayer) {
        shown->SetActive(true);
    }
}

void TreasureHole::OnButtonClicked() {
    // Switched off so that walking back into this box does not bring the indicator up again over a
    // dug hole; OnDisable switches it on for the next use.
    if (boxCollider_ != nullptr) {
        boxCollider_->SetEnabled(false);
    }
    if (engine::GameObject* dug = model.Get()) {
        dug->SetActive(true);
    }
    if (engine::GameObject* shown = indicator.Get()) {
        shown->SetActive(false);
    }
    if (IParticleEffect* effect = digVFX.Get()) {
        effect->PlayUntilDisabled();
    }
    engine::AnimationState* digging =
        animationPlayer_ != nullptr && digAnimation.clip.Get() != nullptr
            ? animationPlayer_->Play(digAnimation)
            : nullptr;
    if (digging == nullptr) {
        engine::log::Error("TreasureHole " + gameObject()->Name() +
                           " has no dig clip to play; it is dug at once");
        // The objective would otherwise wait for an end event that no animation is going to send.
        CompleteObjective();
        return;
    }
    // The hole can be destroyed before the clip ends, so the callback holds a checked reference
    // instead of a bare this.
    digging->SetEndEvent([self = engine::Ref<TreasureHole>(this)] {
        if (self) {
            self->CompleteObjective();
        }
    });
}

void TreasureHole::CompleteObjective() {
    // Comes before OnDig on purpose: if that call puts the hole back into the pool, OnDisable
    // turns the trigger on again, and the reverse order would then leave the pooled hole with its
    // trigger off.
    if (playerProximityTrigger_ != nullptr) {
        playerProximityTrigger_->SetEnabled(false);
    }
    if (treasureDigs_ != nullptr) {
        treasureDigs_->OnDig();
    }
}

}  // namespace game
