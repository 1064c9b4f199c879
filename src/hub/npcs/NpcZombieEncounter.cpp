/*
 * Ties the level's kill count, the proximity trigger and one speech bubble together. OnInit reads
 * the kill target, shows the first help text, subscribes to the trigger and to enemy deaths, and
 * keeps the trigger from opening. After that, entering switches the bubble to the kill counter,
 * leaving brings the help text back, and a death refreshes the counter or, at the target, lets the
 * trigger open. These paths share cachedBubble_ and reuse a bubble that is still shown. Construct
 * must run before OnInit, which uses the injected services.
 */
#include "hub/npcs/NpcZombieEncounter.h"

#include "combat/enemies/IEnemyFacade.h"
#include "config/records/ExpeditionConfigs.h"
#include "config/records/NpcConfig.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/progress/IExpeditionProgress.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/Constants.h"
#include "hub/npcs/NpcKillCounter.h"
#include "objectives/popups/SpeechBubble.h"
#include "ui/world/WorldSpaceDialog.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace game {

void NpcZombieEncounter::Describe(engine::Schema<NpcZombieEncounter>& s) {
    s.Base<CaptiveNpcEncounter>();
    s.Field("helpNotificationTransform", &NpcZombieEncounter::helpNotificationTransform);
}

void NpcZombieEncounter::InjectFrom(engine::IInstantiator& instantiator) {
    CaptiveNpcEncounter::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &NpcZombieEncounter::Construct);
}

void NpcZombieEncounter::Construct(ISceneService& sceneService, IZonesFacade& zonesFacade,
                                   ILocalizationService& localizationService,
                                   IExpeditionProgress& expeditionProgress, IUIManager& uiManager,
                                   IEnemyFacade& enemyFacade) {
    sceneService_ = &sceneService;
    zonesFacade_ = &zonesFacade;
    localizationService_ = &localizationService;
    expeditionProgress_ = &expeditionProgress;
    uiManager_ = &uiManager;
    enemyFacade_ = &enemyFacade;
}

bool NpcZombieEncounter::IsScavenger() const {
    return NpcGuid() == Constants::SCAVENGER_NPC_ID;
}

const char* NpcZombieEncounter::HelpKey() const {
    return IsScavenger() ? "SCAVENGER_HELP_INFO" : "HELP";
}

// Without an anchor set in the scene the bubble sits on the encounter's own transform, so callers
// always get a valid reference.
engine::Transform& NpcZombieEncounter::BubbleAnchor() {
    engine::Transform* anchor = helpNotificationTransform.Get();
    return anchor != nullptr ? *anchor : *transform();
}

// Meeting the target is enough: with a target of 10, 9 kills give false and 10 or 11 give true.
// Before Construct there is no progress to read and the answer is false.
bool NpcZombieEncounter::AllEnemiesKilled() const {
    return expeditionProgress_ != nullptr && expeditionProgress_->KilledEnemies() >= requiresKills_;
}

void NpcZombieEncounter::OnInit() {
    CaptiveNpcEncounter::OnInit();
    const ExpeditionLevelConfigEditor* level =
        zonesFacade_ != nullptr ? zonesFacade_->GetCurrentZoneLevelConfig() : nullptr;
    // Without a level configuration the target stays at kDefaultRequiredKills, which is 10.
    if (level != nullptr) {
        requiresKills_ = level->enemyKillsCount;
    }
    // Comes before the trigger check, so an encounter without a trigger still asks for help.
    ShowFirstHelp();
    PlayerProximityTrigger* trigger = Trigger();
    if (trigger == nullptr) {
        return;  // logged by the base
    }
    subscriptions_.Add(trigger->OnEnterTrigger(), [this] { EnterTrigger(); });
    subscriptions_.Add(trigger->OnExitTrigger(), [this] { ExitTrigger(); });
    subscriptions_.Add(enemyFacade_->Combat().OnEnemyDeath(), [this](IEnemy&) { OnEnemyDeath(); });
    // A scene change ends the trigger and death callbacks together, as all of them sit in the same
    // bag.
    subscriptions_.Add(sceneService_->OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
    trigger->ToggleAllowedToOpen(false);
}

// Shows the help text at once if the layer exists or there is no routine runner to wait with;
// otherwise it waits for the layer.
void NpcZombieEncounter::ShowFirstHelp() {
    const auto show = [this] {
        ShowHelp(localizationService_->GetLocalizedString(npcConfig.Get()->helpBubbleText), true);
    };
    if (NpcBubble::Layer(uiManager_, "NpcZombieEncounter", false) != nullptr ||
        Routines() == nullptr) {
        show();
        return;
    }
    // The run's chunks start before its HUD's layers exist.
    Routines()->WaitUntil(
        [ui = uiManager_] { return NpcBubble::Layer(ui, "NpcZombieEncounter", false) != nullptr; },
        [self = engine::Ref<NpcZombieEncounter>(this), show] {
            // The wait can outlast this encounter, and show holds a plain this, so self has to be
            // tested before anything else. A bubble shown in the meantime, such as the kill
            // counter, is left alone, and SaveCheck keeps the help text away as well.
            if (self && self->cachedBubble_.Get() == nullptr && !self->SaveCheck()) {
                show();
            }
        });
}

void NpcZombieEncounter::ShowHelp(const std::string& text, bool withDistance) {
    // A bubble that is still shown gets the new text in place instead of a second bubble being
    // opened.
    if (SpeechBubble* shown = cachedBubble_.Get()) {
        shown->Setup(text, BubbleAnchor(), IsScavenger());
        return;
    }
    WorldSpaceDialog* layer = NpcBubble::Layer(uiManager_, "NpcZombieEncounter");
    if (layer == nullptr) {
        return;
    }
    ISpeechBubble* bubble = IsScavenger() ? layer->DisplayBubble(text, BubbleAnchor(), true)
                                          : layer->DisplayBubble(text, BubbleAnchor());
    cachedBubble_.Keep(bubble, withDistance ? distanceToPlayerToDisplay : 0.0F);
}

// Also called from OnEnemyDeath to refresh the counter while the player stands inside.
void NpcZombieEncounter::EnterTrigger() {
    PlayerProximityTrigger* trigger = Trigger();
    if (trigger != nullptr && !trigger->Triggered() && !AllEnemiesKilled()) {
        const int gotKills = KillsShown(expeditionProgress_->KilledEnemies(), requiresKills_);
        if (SpeechBubble* shown = cachedBubble_.Get()) {
            shown->Setup(gotKills, requiresKills_, BubbleAnchor());
            shown->SetDistanceToPlayerToDisplay(distanceToPlayerToDisplay);
        } else if (WorldSpaceDialog* layer = NpcBubble::Layer(uiManager_, "NpcZombieEncounter")) {
            cachedBubble_.Keep(layer->DisplayBubble(gotKills, requiresKills_, BubbleAnchor()),
                               distanceToPlayerToDisplay);
        }
        return;
    }
    // Reached when the target is met, the trigger has already fired or there is no trigger: the
    // counter has no more to tell, so the bubble goes and an existing trigger may open.
    cachedBubble_.Stop();
    if (trigger != nullptr) {
        trigger->ToggleAllowedToOpen(true);
    }
}

void NpcZombieEncounter::ExitTrigger() {
    PlayerProximityTrigger* trigger = Trigger();
    // Once the trigger has fired the NPC needs no more help, so leaving removes the bubble instead
    // of asking again.
    if (trigger != nullptr && trigger->Triggered()) {
        cachedBubble_.Stop();
        return;
    }
    ShowHelp(localizationService_->GetLocalizedString(HelpKey()), false);
}

// With a target of 10 and the player inside, the ninth kill only refreshes the counter. The tenth
// makes EnterTrigger stop the bubble and allow opening, and the block below then sets the trigger
// off. With the player outside, the tenth kill only allows opening. Later kills return early,
// since the trigger is already allowed to open.
void NpcZombieEncounter::OnEnemyDeath() {
    PlayerProximityTrigger* trigger = Trigger();
    // The level counts each kill before this hears of it: the kill that meets the target
    // must still open the trigger.
    if (trigger == nullptr || trigger->AllowedToOpen()) {
        return;
    }
    if (trigger->PlayerInTrigger()) {
        EnterTrigger();
    }
    if (AllEnemiesKilled()) {
        trigger->ToggleAllowedToOpen(true);
        if (trigger->PlayerInTrigger()) {
            trigger->SetTriggered();  // the player waiting inside need not step out and back
        }
    }
}

void NpcZombieEncounter::OnTrigger() {
    CaptiveNpcEncounter::OnTrigger();
    cachedBubble_.Stop();
}

}  // namespace game
