/*
 * Runs a rescue that opens only after a kill objective is complete. Initialise places the
 * encounter, spawns its NPC and calls OnInit, which shows a help bubble and subscribes to the
 * trigger, the objective and the objective system. From then on events drive everything: entering
 * swaps help for a kill counter, leaving brings help back, and a change of displayed objective
 * re-evaluates the trigger. The one kept bubble is shared by all these paths.
 */
#include "hub/npcs/NpcRescueEncounter.h"

#include "config/records/NpcConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/npcs/Npc.h"
#include "hub/npcs/NpcKillCounter.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/kinds/KillSpecificEnemiesObjective.h"
#include "objectives/popups/SpeechBubble.h"
#include "ui/world/WorldSpaceDialog.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace game {

void NpcRescueEncounter::Describe(engine::Schema<NpcRescueEncounter>& s) {
    s.Base<CaptiveNpcEncounter>();
    s.Implements<INpcRescueEncounter>();
    s.Field("helpNotificationTransform", &NpcRescueEncounter::helpNotificationTransform);
    s.Field("killEnemiesObjective", &NpcRescueEncounter::killEnemiesObjective);
}

void NpcRescueEncounter::InjectFrom(engine::IInstantiator& instantiator) {
    // The base class injects its own services first; Construct then adds the ones used here.
    CaptiveNpcEncounter::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &NpcRescueEncounter::Construct);
}

void NpcRescueEncounter::Construct(ISceneService& sceneService,
                                   ILocalizationService& localizationService, INpcService&,
                                   IObjectiveSystem& objectiveSystem, IUIManager& uiManager) {
    sceneService_ = &sceneService;
    localizationService_ = &localizationService;
    objectiveSystem_ = &objectiveSystem;
    uiManager_ = &uiManager;
}

void NpcRescueEncounter::Initialise(const engine::Vector3& position,
                                    const engine::Vector3& savePosition) {
    // When placing fails the setup ends here: no NPC is spawned and no event is subscribed.
    if (!PlaceAt(position)) {
        return;
    }
    // A rescue already in the save is completed before the NPC is spawned. OnInit checks the save
    // again and then skips the bubble and the subscriptions.
    if (SaveCheck()) {
        ForceComplete();
    }
    savePosition_ = savePosition;
    SpawnNpc();
    InitFirstAnimations();
    OnInit();
}

engine::Transform* NpcRescueEncounter::NpcTransform() const {
    Npc* spawned = SpawnedNpc();
    return spawned != nullptr ? spawned->transform() : nullptr;
}

// Bubbles hang on the encounter itself when no separate anchor is set, so the result is always a
// valid transform.
engine::Transform& NpcRescueEncounter::BubbleAnchor() {
    engine::Transform* anchor = helpNotificationTransform.Get();
    return anchor != nullptr ? *anchor : *transform();
}

bool NpcRescueEncounter::KillObjectiveCompleted() const {
    KillSpecificEnemiesObjective* objective = killEnemiesObjective.Get();
    // A missing objective or objective system counts as not completed, which keeps the trigger
    // closed.
    return objective != nullptr && objectiveSystem_ != nullptr &&
           objectiveSystem_->IsObjectiveCompleted(objective->Id());
}

bool NpcRescueEncounter::PlayerInTrigger() const {
    PlayerProximityTrigger* trigger = Trigger();
    return trigger != nullptr && trigger->PlayerInTrigger();
}

void NpcRescueEncounter::OnInit() {
    KillSpecificEnemiesObjective* objective = killEnemiesObjective.Get();
    if (objective == nullptr) {
        engine::log::Error("NpcRescueEncounter " + gameObject()->Name() +
                           " has no kill objective; its trigger stays closed");
    } else {
        // Read at once so that the counter has the right total before the first change of the
        // enemies is reported.
        requiresKills_ = objective->GetPointsRequirement();
    }
    PlayerProximityTrigger* trigger = Trigger();
    if (!SaveCheck()) {
        if (WorldSpaceDialog* layer = NpcBubble::Layer(uiManager_, "NpcRescueEncounter")) {
            const std::string text =
                localizationService_->GetLocalizedString(npcConfig.Get()->helpBubbleText);
            cachedBubble_.Keep(layer->DisplayBubble(text, BubbleAnchor()),
                               distanceToPlayerToDisplay);
        }
        // Dropping all subscriptions as the scene change starts keeps events raised during the
        // change from showing new bubbles.
        subscriptions_.Add(sceneService_->OnSceneChangeStarted(),
                           [this] { subscriptions_.Clear(); });
        if (trigger != nullptr) {
            subscriptions_.Add(trigger->OnEnterTrigger(), [this] { EnterTrigger(); });
            subscriptions_.Add(trigger->OnExitTrigger(), [this] { ExitTrigger(); });
            subscriptions_.Add(trigger->OnTrigger, [this] { OnTrigger(); });
        } else {
            engine::log::Error("NpcRescueEncounter " + gameObject()->Name() +
                               " has no proximity trigger; it cannot be rescued by the player");
        }
        if (objective != nullptr) {
            subscriptions_.Add(objective->OnObjectiveEnemiesChanged(),
                               [this] { EnemiesChanged(); });
        }
        subscriptions_.Add(objectiveSystem_->OnDisplayObjectiveChanged(),
                           [this] { DisplayedObjectiveChanged(); });
    }
    // Done for finished encounters too, so the trigger has its permission set whichever way the
    // setup went.
    RefreshTrigger();
}

void NpcRescueEncounter::RefreshTrigger() {
    if (PlayerProximityTrigger* trigger = Trigger()) {
        trigger->ToggleAllowedToOpen(KillObjectiveCompleted());
    }
}

void NpcRescueEncounter::EnterTrigger() {
    // Stop also forgets the help bubble, so ShowKillCounter finds none kept and asks the layer for
    // a new counter instead of rewriting the old bubble.
    cachedBubble_.Stop();
    if (!KillObjectiveCompleted()) {
        ShowKillCounter();
    }
}

void NpcRescueEncounter::ExitTrigger() {
    // Help returns only when the player has really left and the NPC still needs rescue.
    if (PlayerInTrigger() || SaveCheck()) {
        return;
    }
    ShowHelp();
}

void NpcRescueEncounter::ShowHelp() {
    cachedBubble_.Stop();
    if (WorldSpaceDialog* layer = NpcBubble::Layer(uiManager_, "NpcRescueEncounter")) {
        cachedBubble_.Keep(
            layer->DisplayBubble(localizationService_->GetLocalizedString("HELP"), BubbleAnchor()),
            distanceToPlayerToDisplay);
    }
}

void NpcRescueEncounter::ShowKillCounter() {
    // The number shown is capped for display only: 7 kills of 5 required show as 5 of 5, while
    // currentKillCount_ stays 7.
    const int got = KillsShown(currentKillCount_, requiresKills_);
    if (SpeechBubble* shown = cachedBubble_.Get()) {
        // A kept bubble is updated in place, so kills made inside the trigger change its numbers
        // without a new bubble each time.
        shown->Setup(got, requiresKills_, BubbleAnchor());
        shown->SetDistanceToPlayerToDisplay(distanceToPlayerToDisplay);
    } else if (WorldSpaceDialog* layer = NpcBubble::Layer(uiManager_, "NpcRescueEncounter")) {
        cachedBubble_.Keep(layer->DisplayBubble(got, requiresKills_, BubbleAnchor()),
                           distanceToPlayerToDisplay);
    }
}

void NpcRescueEncounter::EnemiesChanged() {
    KillSpecificEnemiesObjective* objective = killEnemiesObjective.Get();
    if (objective == nullptr) {
        return;
    }
    // The total is read again with the count, so both numbers come from the same moment. They are
    // stored even when the player is outside, ready for the next entry.
    requiresKills_ = objective->GetPointsRequirement();
    currentKillCount_ = objective->PointsCollected();
    if (PlayerInTrigger()) {
        ShowKillCounter();
    }
}

void NpcRescueEncounter::DisplayedObjectiveChanged() {
    // The permission must be refreshed before the trigger is switched off and on below, or the
    // player would be counted in again under the old one.
    RefreshTrigger();
    cachedBubble_.Stop();
    // PlayerInTrigger is true only with a trigger present, so Trigger() can be used here without a
    // null check. The return skips the help bubble, as the player is already at the NPC.
    if (KillObjectiveCompleted() && PlayerInTrigger()) {
        // The trigger counts the player in again now that it may open.
        engine::GameObject* triggerObject = Trigger()->gameObject();
        triggerObject->SetActive(false);
        triggerObject->SetActive(true);
        return;
    }
    // Reached when the kills are unfinished or the player is away. The old bubble is already gone,
    // so a rescued NPC is left with none.
    if (!SaveCheck()) {
        ShowHelp();
    }
}

void NpcRescueEncounter::OnTrigger() {
    // The base class handles the rescue first; the bubble goes only when the kills are complete,
    // so an early call leaves the counter standing.
    CaptiveNpcEncounter::OnTrigger();
    if (KillObjectiveCompleted()) {
        cachedBubble_.Stop();
    }
}

}  // namespace game
